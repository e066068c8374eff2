/*
 * Parses the small part of XML the document tests need into a tree of nodes, strictly enough that
 * malformed output fails a test. ParseXmlDocument runs a Reader, a recursive descent parser in
 * which all methods advance one shared position over UTF-16 text. An error is thrown as ParseError
 * from any depth and turned into the document's error text in Run, so callers see a result and not
 * that exception. Namespaces are resolved during parsing through a stack of scopes, one per open
 * element. Comments, processing instructions and DOCTYPE are not accepted. Two converters between
 * UTF-8 and UTF-16 complete the set.
 */
#include "orvmedia/tests/document_xml_reader.h"

#include <map>
#include <stdexcept>

namespace {

// These limits bound recursion and memory, so faulty output ends in an error and not in an
// exhausted stack.
constexpr size_t kMaxDepth = 64;
constexpr size_t kMaxNodes = 10000;
constexpr size_t kMaxText = 1 << 20;

// A type of its own, so Run catches syntax errors and lets other exceptions through.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsXmlChar(char32_t c) {
    // The gap from 0xD800 to 0xDFFF excludes surrogates, which is how a lone low surrogate gets
    // rejected.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// ASCII names only. The colon is included, so a prefixed name is read in one piece and split
// later.
bool IsNameChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u':' || c == u'-' || c == u'.';
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

void AppendCodePoint(std::u16string& out, char32_t c) {
    if (c >= 0x10000) {
        // Beyond 16 bits the code point becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
        // whose upper bits 0x3D give 0xD83D and whose lower bits 0x200 give 0xDC00 + 0x200 =
        // 0xDE00.
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
}

class Reader {
public:
    explicit Reader(std::u16string_view text) : text_(text) {}

    XmlDocument Run() {
        XmlDocument doc;
        try {
            // Tested before any space is skipped, since XML allows the declaration at the very
            // start alone. After leading space it would be read as an element and fail on its
            // name.
            if (StartsWith(u"<?xml")) {
                ReadDeclaration();
                doc.hasDeclaration = true;
            }
            SkipSpace();
            // The outermost scope predefines the xml prefix, which documents may use without
            // declaring it.
            std::vector<std::map<std::u16string, std::u16string>> scopes{
                {{u"xml", u"http://www.w3.org/XML/1998/namespace"}}};
            doc.root = ReadElement(scopes, 0);
            SkipSpace();
            if (pos_ != text_.size()) {
                Fail("content after the root element");
            }
            doc.ok = true;
        } catch (const ParseError& e) {
            doc.error = std::string(e.what()) + " at unit " + std::to_string(pos_);
        }
        return doc;
    }

private:
    [[noreturn]] void Fail(const std::string& what) { throw ParseError(what); }

    // The position does not pass the end of the text, so substr stays valid; near the end it
    // returns a shorter view, which compares unequal.
    bool StartsWith(std::u16string_view s) const { return text_.substr(pos_, s.size()) == s; }

    void Expect(std::u16string_view s) {
        if (!StartsWith(s)) {
            Fail("expected '" + ToUtf8(s) + "'");
        }
        pos_ += s.size();
    }

    // Throws at the end of the text, which is how loops without a length check of their own stop
    // on a truncated document.
    char16_t Peek() const {
        if (pos_ >= text_.size()) {
            throw ParseError("unexpected end of document");
        }
        return text_[pos_];
    }

    // Reads one character, checking it is allowed in XML.
    char32_t NextChar() {
        char16_t c = Peek();
        ++pos_;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (pos_ >= text_.size() || text_[pos_] < 0xDC00 || text_[pos_] > 0xDFFF) {
                Fail("unpaired surrogate");
            }
            // Joins the pair again: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // result needs no further check, as the whole range above 0xFFFF is allowed.
            char32_t full = 0x10000 + ((c - 0xD800) << 10) + (text_[pos_] - 0xDC00);
            ++pos_;
            return full;
        }
        if (!IsXmlChar(c)) {
            Fail("character not allowed in XML: " + std::to_string(c));
        }
        return c;
    }

    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            ++pos_;
        }
    }

    void ReadDeclaration() {
        Expect(u"<?xml");
        const size_t end = text_.find(u"?>", pos_);
        if (end == std::u16string_view::npos) {
            Fail("unterminated declaration");
        }
        const std::u16string_view body = text_.substr(pos_, end - pos_);
        if (body.find(u"version=\"1.0\"") == std::u16string_view::npos &&
            body.find(u"version='1.0'") == std::u16string_view::npos) {
            Fail("declaration without version 1.0");
        }
        // Steps over the two units of the closing mark; other attributes of the declaration, such
        // as the encoding, are not examined.
        pos_ = end + 2;
    }

    std::u16string ReadName() {
        const size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) {
            ++pos_;
        }
        // The empty case is tested first, which keeps text_[start] within bounds when the name
        // would begin at the end of the text.
        if (pos_ == start || (text_[start] >= u'0' && text_[start] <= u'9') || text_[start] == u'-' ||
            text_[start] == u'.') {
            Fail("bad name");
        }
        return std::u16string(text_.substr(start, pos_ - start));
    }

    void ReadReference(std::u16string& out) {
        Expect(u"&");
        const size_t end = text_.find(u';', pos_);
        // Ten units are enough for the longest normal form, "#x10FFFF" with eight, and the limit
        // stops a stray ampersand from pairing with a distant semicolon.
        if (end == std::u16string_view::npos || end - pos_ > 10) {
            Fail("unterminated reference");
        }
        const std::u16string_view name = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        static const std::pair<std::u16string_view, char16_t> kEntities[] = {
            {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
        for (const auto& [entity, c] : kEntities) {
            if (name == entity) {
                out.push_back(c);
                return;
            }
        }
        // A size of at least 2 makes the read of name[1] below valid.
        if (name.size() < 2 || name[0] != u'#') {
            Fail("unknown entity " + ToUtf8(name));
        }
        // Only a lowercase x marks hexadecimal, as XML requires; "#X41" fails on its first digit.
        const bool hex = name[1] == u'x';
        const std::u16string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) {
            Fail("empty character reference");
        }
        char32_t value = 0;
        for (char16_t d : digits) {
            int v = -1;
            if (d >= u'0' && d <= u'9') {
                v = d - u'0';
            } else if (hex && d >= u'a' && d <= u'f') {
                v = d - u'a' + 10;
            } else if (hex && d >= u'A' && d <= u'F') {
                v = d - u'A' + 10;
            }
            if (v < 0) {
                Fail("bad character reference");
            }
            value = value * (hex ? 16 : 10) + v;
            // Checked after each digit, so the value is at most 0x10FFFF before the next
            // multiplication and cannot overflow 32 bits.
            if (value > 0x10FFFF) {
                Fail("character reference out of range");
            }
        }
        // A reference cannot smuggle in a character that is forbidden literally: "&#1;" fails
        // here.
        if (!IsXmlChar(value)) {
            Fail("character reference to a character XML does not allow");
        }
        AppendCodePoint(out, value);
    }

    std::u16string ReadAttributeValue() {
        const char16_t quote = Peek();
        if (quote != u'"' && quote != u'\'') {
            Fail("unquoted attribute value");
        }
        ++pos_;
        std::u16string value;
        // The other kind of quote is ordinary text, and a quote written as a reference does not
        // end the value, because ReadReference consumes it whole.
        while (Peek() != quote) {
            if (Peek() == u'<') {
                Fail("'<' in an attribute value");
            }
            if (Peek() == u'&') {
                ReadReference(value);
            } else {
                AppendCodePoint(value, NextChar());
            }
        }
        ++pos_;
        return value;
    }

    static void SplitName(const std::u16string& qname, std::u16string& prefix, std::u16string& local) {
        // "MsChapV2:Password" gives prefix "MsChapV2" and local name "Password"; without a colon
        // the prefix is empty, which is also the key of the default namespace.
        const size_t colon = qname.find(u':');
        if (colon == std::u16string::npos) {
            prefix.clear();
            local = qname;
        } else {
            prefix = qname.substr(0, colon);
            local = qname.substr(colon + 1);
        }
    }

    static const std::u16string* Lookup(const std::vector<std::map<std::u16string, std::u16string>>& scopes,
                                        const std::u16string& prefix) {
        // Searches from the innermost scope outwards, so a nearer declaration hides an outer one
        // for the same prefix.
        for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
            auto found = it->find(prefix);
            if (found != it->end()) {
                return &found->second;
            }
        }
        return nullptr;
    }

    XmlNode ReadElement(std::vector<std::map<std::u16string, std::u16string>>& scopes, size_t depth) {
        // The root has depth 0, so 65 nested levels pass and the next one fails.
        if (depth > kMaxDepth || ++nodes_ > kMaxNodes) {
            Fail("document too deep or too large");
        }
        Expect(u"<");
        const std::u16string qname = ReadName();
        XmlNode node;
        SplitName(qname, node.prefix, node.local);
        std::map<std::u16string, std::u16string> scope;
        bool empty = false;
        for (;;) {
            // Remembers where the last token ended, so the check below can tell whether space came
            // before the next attribute. Tag ends are tested first, as they need none.
            const size_t before = pos_;
            SkipSpace();
            if (StartsWith(u"/>")) {
                pos_ += 2;
                empty = true;
                break;
            }
            if (StartsWith(u">")) {
                ++pos_;
                break;
            }
            if (pos_ == before) {
                Fail("expected space before an attribute");
            }
            const std::u16string name = ReadName();
            SkipSpace();
            Expect(u"=");
            SkipSpace();
            std::u16string value = ReadAttributeValue();
            for (const auto& attribute : node.attributes) {
                if (attribute.first == name) {
                    Fail("duplicate attribute " + ToUtf8(name));
                }
            }
            if (name == u"xmlns") {
                // An empty value is accepted here and takes the element out of an inherited
                // default namespace.
                scope[u""] = value;
            } else if (name.rfind(u"xmlns:", 0) == 0) {
                if (value.empty()) {
                    Fail("empty namespace for a prefix");
                }
                scope[name.substr(6)] = value;
            }
            node.attributes.emplace_back(name, std::move(value));
        }
        // Pushed after all attributes are read and before the prefix is looked up, because an
        // element may use a prefix that its own tag declares.
        scopes.push_back(std::move(scope));
        const std::u16string* ns = Lookup(scopes, node.prefix);
        if (ns == nullptr && !node.prefix.empty()) {
            Fail("undeclared prefix " + ToUtf8(node.prefix));
        }
        // Copied into the node, as the scope holding the string is popped when the element ends.
        // No default declaration means an empty namespace.
        node.ns = ns ? *ns : std::u16string();
        for (const auto& attribute : node.attributes) {
            std::u16string prefix, local;
            SplitName(attribute.first, prefix, local);
            // Prefixes named xmlns are declarations themselves and are not looked up.
            if (!prefix.empty() && prefix != u"xmlns" && Lookup(scopes, prefix) == nullptr) {
                Fail("undeclared attribute prefix " + ToUtf8(prefix));
            }
        }
        if (!empty) {
            ReadContent(node, scopes, depth);
            Expect(u"</");
            // Compares the full name with its prefix, so a different prefix fails even when bound
            // to the same namespace.
            if (ReadName() != qname) {
                Fail("end tag does not match " + ToUtf8(qname));
            }
            SkipSpace();
            Expect(u">");
        }
        scopes.pop_back();
        return node;
    }

    void ReadContent(XmlNode& node, std::vector<std::map<std::u16string, std::u16string>>& scopes,
                     size_t depth) {
        for (;;) {
            if (node.text.size() > kMaxText) {
                Fail("text too long");
            }
            // Left unread for ReadElement, which checks the end tag. The longer markers must be
            // tested before the plain "<", or they would be taken for child elements.
            if (StartsWith(u"</")) {
                return;
            }
            if (StartsWith(u"<![CDATA[")) {
                pos_ += 9;
                const size_t end = text_.find(u"]]>", pos_);
                if (end == std::u16string_view::npos) {
                    Fail("unterminated CDATA");
                }
                // Characters are still validated one by one, but "&" and "<" are kept as plain
                // text.
                while (pos_ < end) {
                    AppendCodePoint(node.text, NextChar());
                }
                pos_ = end + 3;
            } else if (StartsWith(u"<")) {
                node.children.push_back(ReadElement(scopes, depth + 1));
            } else if (StartsWith(u"&")) {
                ReadReference(node.text);
            } else if (StartsWith(u"]]>")) {
                Fail("']]>' in character data");
            } else {
                // Text from before, between and after child elements is joined into one string. At
                // the end of the document this call throws, which reports an unclosed element.
                AppendCodePoint(node.text, NextChar());
            }
        }
    }

    std::u16string_view text_;
    size_t pos_ = 0;
    size_t nodes_ = 0;
};

} // namespace

// Matches the local name whatever the namespace and returns the first hit among direct children.
// The pointer refers into this node, which must outlive it.
const XmlNode* XmlNode::Child(std::u16string_view localName) const {
    for (const XmlNode& child : children) {
        if (child.local == localName) {
            return &child;
        }
    }
    return nullptr;
}

// Follows one child per name and returns null at the first gap; an empty list gives the node
// itself.
const XmlNode* XmlNode::Path(std::initializer_list<std::u16string_view> localNames) const {
    const XmlNode* node = this;
    for (std::u16string_view name : localNames) {
        node = node->Child(name);
        if (node == nullptr) {
            return nullptr;
        }
    }
    return node;
}

std::string XmlNode::ChildNames() const {
    std::string names;
    for (const XmlNode& child : children) {
        if (!names.empty()) {
            names.push_back(' ');
        }
        names += ToUtf8(child.local);
    }
    return names;
}

XmlDocument ParseXmlDocument(std::u16string_view text) {
    return Reader(text).Run();
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            // The index moves on inside the expression, so the second half of the pair is not
            // converted again.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Three bytes for the rest of the 16-bit range: 0x20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    // No increment in the loop header, because the body advances by the length of each sequence.
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t c = b;
        size_t extra = 0;
        // The lead byte decides how many bytes follow and which of its bits count. E2 82 AC starts
        // with 2 and two more bytes, then grows to 0x82 and to 0x20AC.
        if (b >= 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else if (b >= 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if (b >= 0xC0) {
            c = b & 0x1F;
            extra = 1;
        }
        ++i;
        // Also bounded by the text, so a sequence cut off at the end does not read past it.
        for (size_t k = 0; k < extra && i < text.size(); ++k, ++i) {
            c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        AppendCodePoint(out, c);
    }
    return out;
}
