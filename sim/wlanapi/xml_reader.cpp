/*
 * Turns bounded XML text into a tree of XmlElement in one left-to-right pass. ParseXml builds a
 * Reader, whose Run skips the prolog, descends recursively through ParseElement and then insists
 * that nothing but whitespace, comments and processing instructions follows the root. The parsing
 * methods advance the shared cursor pos_ and report trouble by returning false through Fail, so a
 * caller only passes the false upward. Namespace scopes travel down the recursion as copies, while
 * the element count and first error stay in the Reader, which therefore serves a single parse.
 */
#include "sim/wlanapi/xml_reader.h"

#include <map>

namespace {

using Scope = std::map<std::string, std::string>; // prefix ("" default) -> URI

class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    // The tree is built directly in result.root, so after a failure it may hold the part read so
    // far; only ok tells whether it is complete.
    XmlParseResult Run() {
        XmlParseResult result;
        if (s_.size() > kXmlMaxInput) {
            result.error = "document too large";
            return result;
        }
        if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            pos_ = 3;
        }
        if (!SkipMisc()) {
            result.error = error_;
            return result;
        }
        if (!At('<')) {
            result.error = "no root element";
            return result;
        }
        Scope scope;
        if (!ParseElement(result.root, scope, 0) || !SkipMisc()) {
            result.error = error_;
            return result;
        }
        // SkipMisc stops at the first thing it does not skip, so with two top-level elements the
        // cursor rests on the second one, which is refused here.
        if (pos_ != s_.size()) {
            result.error = "content after the root element";
            return result;
        }
        result.ok = true;
        return result;
    }

private:
    // Keeps the first message only. ParseElement may call Fail again after Text has met an unknown
    // entity in an attribute, and the earlier, more exact cause must survive.
    bool Fail(const std::string& message) {
        if (error_.empty()) {
            error_ = message + " at byte " + std::to_string(pos_);
        }
        return false;
    }
    bool At(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    bool Starts(const char* text) const {
        return s_.compare(pos_, std::char_traits<char>::length(text), text) == 0;
    }
    static bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void SkipSpace() {
        while (pos_ < s_.size() && Space(s_[pos_])) {
            ++pos_;
        }
    }
    // Wider than the XML name rules: a digit or '-' may come first, and every byte from 0x80 up
    // counts, so multi-byte names pass undecoded. The colon is included and left for Resolve to
    // split.
    static bool NameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
    }
    bool Name(std::string& out) {
        const size_t start = pos_;
        while (pos_ < s_.size() && NameChar(s_[pos_])) {
            ++pos_;
        }
        if (pos_ == start) {
            return Fail("name expected");
        }
        out = s_.substr(start, pos_ - start);
        return true;
    }
    bool SkipPast(const char* end) {
        const size_t found = s_.find(end, pos_);
        if (found == std::string::npos) {
            return Fail(std::string("unterminated, missing ") + end);
        }
        pos_ = found + std::char_traits<char>::length(end);
        return true;
    }
    // Whitespace, comments and processing instructions outside the root.
    bool SkipMisc() {
        for (;;) {
            SkipSpace();
            if (Starts("<?")) {
                if (!SkipPast("?>")) {
                    return false;
                }
            } else if (Starts("<!--")) {
                if (!SkipPast("-->")) {
                    return false;
                }
            } else if (Starts("<!")) {
                // Must come after the comment test, because a comment starts with the same two
                // characters. A DOCTYPE ends the parse here, so a document cannot define entities
                // of its own.
                return Fail("declarations are not accepted");
            } else {
                return true;
            }
        }
    }

    // The leading byte carries the top bits and each following byte six more: 0x20AC becomes E2 82
    // AC. Text has already refused values above 0x10FFFF, so four bytes are enough.
    static void AppendUtf8(std::string& out, unsigned long cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Character data up to `stop`, entities resolved.
    bool Text(char stop, std::string& out) {
        // Running out of input also ends the loop with true, so a caller that needs the delimiter
        // must check for it, as ParseElement does with At(quote).
        while (pos_ < s_.size() && s_[pos_] != stop) {
            const char c = s_[pos_];
            if (c == '<') {
                return Fail("'<' in an attribute value");
            }
            if (c != '&') {
                out += c;
                ++pos_;
                continue;
            }
            const size_t end = s_.find(';', pos_);
            // The distance counts the '&', so at most 11 characters fit before the ';'. This keeps
            // a stray '&' from pairing with a semicolon far away.
            if (end == std::string::npos || end - pos_ > 12) {
                return Fail("bad entity");
            }
            const std::string entity = s_.substr(pos_ + 1, end - pos_ - 1);
            static const std::map<std::string, char> kNamed = {
                {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
            auto named = kNamed.find(entity);
            if (named != kNamed.end()) {
                out += named->second;
            } else if (entity.size() > 1 && entity[0] == '#') {
                const bool hex = entity[1] == 'x';
                const std::string digits = entity.substr(hex ? 2 : 1);
                // stoul alone would accept leading blanks, a sign or trailing junk, so the digits
                // are checked first. "&#x;" fails here as empty.
                if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF"
                                                                   : "0123456789") != std::string::npos) {
                    return Fail("bad character reference");
                }
                const unsigned long cp = std::stoul(digits, nullptr, hex ? 16 : 10);
                if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                    return Fail("character reference out of range");
                }
                AppendUtf8(out, cp);
            } else {
                return Fail("unknown entity &" + entity + ";");
            }
            pos_ = end + 1;
        }
        return true;
    }

    bool Resolve(const std::string& qname, const Scope& scope, bool attribute, std::string& ns,
                 std::string& local) {
        // An unprefixed element name without a default namespace gets an empty URI, whereas an
        // undeclared prefix is an error. A default namespace does not reach unprefixed attributes.
        const size_t colon = qname.find(':');
        const std::string prefix = colon == std::string::npos ? "" : qname.substr(0, colon);
        local = colon == std::string::npos ? qname : qname.substr(colon + 1);
        if (prefix.empty() && attribute) {
            ns.clear();
            return true;
        }
        auto it = scope.find(prefix);
        if (it == scope.end()) {
            if (prefix.empty()) {
                ns.clear();
                return true;
            }
            return Fail("undeclared prefix " + prefix);
        }
        ns = it->second;
        return true;
    }

    // Expects the cursor on '<' and leaves it just past the element's end. The depth test bounds
    // the recursion, and thus the stack: the root has depth 0, so 32 levels pass and the 33rd
    // fails. elements_ counts over the whole tree, which limits wide documents too. Attributes are
    // checked for syntax, but only namespace declarations have an effect; the values are not kept
    // in the element.
    bool ParseElement(XmlElement& element, const Scope& outer, size_t depth) {
        if (depth >= kXmlMaxDepth) {
            return Fail("elements nested too deep");
        }
        if (++elements_ > kXmlMaxElements) {
            return Fail("too many elements");
        }
        ++pos_; // '<'
        std::string qname;
        if (!Name(qname)) {
            return false;
        }
        // Working on a copy keeps declarations made here from leaking to siblings, while children
        // still inherit them.
        Scope scope = outer;
        for (;;) {
            SkipSpace();
            if (At('/') || At('>')) {
                break;
            }
            std::string attribute;
            if (!Name(attribute)) {
                return false;
            }
            SkipSpace();
            if (!At('=')) {
                return Fail("'=' expected");
            }
            ++pos_;
            SkipSpace();
            if (!At('"') && !At('\'')) {
                return Fail("quoted value expected");
            }
            const char quote = s_[pos_++];
            std::string value;
            if (!Text(quote, value) || !At(quote)) {
                return Fail("unterminated attribute value");
            }
            ++pos_;
            if (attribute == "xmlns") {
                scope[""] = value;
            } else if (attribute.compare(0, 6, "xmlns:") == 0) {
                scope[attribute.substr(6)] = value;
            }
        }
        // Waits until the attributes are read, because an element's own xmlns declarations apply
        // to its own name, although they stand after it.
        if (!Resolve(qname, scope, false, element.ns, element.name)) {
            return false;
        }
        if (Starts("/>")) {
            pos_ += 2;
            return true;
        }
        if (!At('>')) {
            return Fail("'>' expected");
        }
        ++pos_;
        for (;;) {
            if (pos_ >= s_.size()) {
                return Fail("unterminated element " + qname);
            }
            if (Starts("</")) {
                pos_ += 2;
                std::string closing;
                if (!Name(closing)) {
                    return false;
                }
                SkipSpace();
                // The raw names are compared, prefix included, so two prefixes bound to the same
                // URI do not match.
                if (closing != qname || !At('>')) {
                    return Fail("mismatched end tag " + closing);
                }
                ++pos_;
                return true;
            }
            if (Starts("<![CDATA[")) {
                pos_ += 9;
                const size_t end = s_.find("]]>", pos_);
                if (end == std::string::npos) {
                    return Fail("unterminated CDATA");
                }
                // CDATA goes in untouched, so "&amp;" keeps its five characters. Pieces are
                // appended in document order: "a", a child, then "b" gives the text "ab".
                element.text += s_.substr(pos_, end - pos_);
                pos_ = end + 3;
            } else if (Starts("<!--")) {
                if (!SkipPast("-->")) {
                    return false;
                }
            } else if (Starts("<?")) {
                if (!SkipPast("?>")) {
                    return false;
                }
            } else if (At('<')) {
                // The reference to back() stays valid during the recursion, which adds to the
                // child's own vector and not to this one.
                element.children.emplace_back();
                if (!ParseElement(element.children.back(), scope, depth + 1)) {
                    return false;
                }
            } else {
                const size_t start = pos_;
                const size_t end = s_.find('<', pos_);
                if (end == std::string::npos) {
                    return Fail("unterminated element " + qname);
                }
                std::string chunk;
                const std::string raw = s_.substr(start, end - start);
                // Reader keeps a reference, so raw must be a named string that outlives inner. The
                // separate Reader confines the entity search to this chunk, so an '&' cannot pair
                // with a ';' behind the next tag.
                Reader inner(raw);
                if (!inner.Text('\0', chunk)) {
                    pos_ = start + inner.pos_;
                    return Fail(inner.error_);
                }
                element.text += chunk;
                pos_ = end;
            }
        }
    }

    const std::string& s_;
    size_t pos_ = 0;
    size_t elements_ = 0;
    std::string error_;
};

} // namespace

// Searches direct children only. The pointer leads into children, so it must not be used after
// that vector changes.
const XmlElement* XmlElement::Child(const std::string& childNs, const std::string& childName) const {
    for (const XmlElement& child : children) {
        if (child.ns == childNs && child.name == childName) {
            return &child;
        }
    }
    return nullptr;
}

// A child that is present but empty yields an empty string; fallback is for a missing child only.
std::string XmlElement::ChildText(const std::string& childNs, const std::string& childName,
                                  const std::string& fallback) const {
    const XmlElement* child = Child(childNs, childName);
    return child != nullptr ? child->text : fallback;
}

XmlParseResult ParseXml(const std::string& text) {
    return Reader(text).Run();
}
