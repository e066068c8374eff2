/*
 * Builds XML as UTF-16 text by appending to a caller's buffer. AppendEscaped and
 * RemoveNonXmlCharacters share one test for which characters XML allows, so both drop the same
 * ones. The element writers join a start tag, content and an end tag but insert the content as it
 * is, so text has to be escaped or wrapped in CDATA beforehand. This also lets finished elements
 * be nested through WriteContainer.
 */
#include "orvmedia/xml_text.h"

#include "common/hex_text.h"

void WipeText(XmlText& text) {
    if (!text.empty()) {
        // Overwrites before clearing, because clear only resets the length and leaves the
        // characters in memory. The size is in bytes, two per unit.
        WipeSecretBytes(&text[0], text.size() * sizeof(char16_t));
    }
    text.clear();
}

namespace {

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Length of the XML character starting at text[i]: 1 or 2 units, or 0 when XML 1.0 does not
// allow it.
size_t XmlCharLength(std::u16string_view text, size_t i) {
    const char16_t c = text[i];
    if (c < 0x20) {
        return (c == 0x09 || c == 0x0A || c == 0x0D) ? 1 : 0;
    }
    if (IsHighSurrogate(c)) {
        // A high surrogate counts only together with the low one after it: D83D DE00 gives 2,
        // while D800 before an x, or at the end of the text, gives 0.
        return (i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ? 2 : 0;
    }
    // Callers step over a valid pair as a whole, so a low surrogate met here has no partner.
    if (IsLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
        return 0;
    }
    return 1;
}

// Whitespace is written as numeric references because XML readers may alter it otherwise: a
// literal carriage return is read as a line feed, and tabs and line breaks in attributes become
// spaces. Null means the character can stand as it is.
const char* EntityFor(char16_t c) {
    switch (c) {
    case u'&':
        return "&amp;";
    case u' ':
        return "&#32;";
    case u'<':
        return "&lt;";
    case u'>':
        return "&gt;";
    case u'"':
        return "&quot;";
    case u'\'':
        return "&apos;";
    case u'\t':
        return "&#9;";
    case u'\n':
        return "&#10;";
    case u'\r':
        return "&#13;";
    default:
        return nullptr;
    }
}

// Digit by digit into `out`, with no text copy of the bytes on the way (they may be key material).
void AppendHex(XmlText& out, const uint8_t* bytes, size_t count, bool lowerCase) {
    for (size_t i = 0; i < count; ++i) {
        out.push_back(static_cast<char16_t>(HexDigit(bytes[i] >> 4, lowerCase)));
        // Passes the whole byte, so HexDigit has to look at the low four bits only: 0xAB gives a
        // from the shifted value and b from this one.
        out.push_back(static_cast<char16_t>(HexDigit(bytes[i], lowerCase)));
    }
}

void WriteElement(XmlText& out, std::string_view tag, std::u16string_view text, std::string_view attributes) {
    OpenElement(out, tag, attributes);
    out.append(text.data(), text.size());
    CloseElement(out, tag);
}

// Widens each char to one unit without decoding, which is correct for ASCII only.
std::u16string AsciiToUtf16(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace

void AppendEscaped(XmlText& out, std::u16string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = XmlCharLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        // For a pair this looks at the high surrogate, which has no entity, so both units are
        // copied together below.
        if (const char* entity = EntityFor(text[i])) {
            AppendAscii(out, entity);
        } else {
            out.append(text.data() + i, length);
        }
        i += length;
    }
}

void RemoveNonXmlCharacters(XmlText& text) {
    size_t kept = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = XmlCharLength(View(text), i);
        if (length == 0) {
            ++i;
            continue;
        }
        for (size_t k = 0; k < length; ++k) {
            // Compacts in place: kept never passes i, so no unread unit is overwritten. In a,
            // 0x01, b the b moves from index 2 to 1 and the text ends with length 2.
            text[kept++] = text[i + k];
        }
        i += length;
    }
    text.resize(kept);
}

void AppendCdata(XmlText& out, std::u16string_view text) {
    static constexpr std::u16string_view kEnd = u"]]>";
    AppendAscii(out, "<![CDATA[");
    size_t start = 0;
    // For a]]>b the marker is found at 1. The first section gets a]], start moves to 3, and the
    // second section gets >b, so the end marker never appears inside either.
    for (size_t end = text.find(kEnd); end != std::u16string_view::npos; end = text.find(kEnd, start)) {
        // Close the section between "]]" and ">", reopen it for the ">".
        out.append(text.data() + start, end + 2 - start);
        AppendAscii(out, "]]><![CDATA[");
        start = end + 2;
    }
    out.append(text.data() + start, text.size() - start);
    AppendAscii(out, "]]>");
}

void AppendHexLower(XmlText& out, const uint8_t* bytes, size_t count) {
    AppendHex(out, bytes, count, true);
}

void AppendHexUpper(XmlText& out, const uint8_t* bytes, size_t count) {
    AppendHex(out, bytes, count, false);
}

void AppendAscii(XmlText& out, std::string_view ascii) {
    for (char c : ascii) {
        // The step through unsigned char prevents sign extension where char is signed: byte 0xE9
        // becomes 0x00E9, not 0xFFE9.
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    }
}

void WriteXmlElement(XmlText& out, std::string_view tag, std::u16string_view text,
                     std::string_view attributes) {
    // Leaves the element out entirely when there is no text, attributes included.
    if (!text.empty()) {
        WriteElement(out, tag, text, attributes);
    }
}

void WriteXmlElementAlways(XmlText& out, std::string_view tag, std::u16string_view text,
                           std::string_view attributes) {
    WriteElement(out, tag, text, attributes);
}

void WriteXmlElement(XmlText& out, std::string_view tag, std::string_view asciiText,
                     std::string_view attributes) {
    // The converted text selects the UTF-16 overload, which makes the check for empty text.
    WriteXmlElement(out, tag, AsciiToUtf16(asciiText), attributes);
}

void WriteXmlElementAlways(XmlText& out, std::string_view tag, std::string_view asciiText,
                           std::string_view attributes) {
    WriteElement(out, tag, AsciiToUtf16(asciiText), attributes);
}

void WriteContainer(XmlText& out, std::string_view tag, const XmlText& content, std::string_view attributes) {
    if (!content.empty()) {
        WriteElement(out, tag, View(content), attributes);
    }
}

void OpenElement(XmlText& out, std::string_view tag, std::string_view attributes) {
    out.push_back(u'<');
    AppendAscii(out, tag);
    // Attributes follow the tag name directly, so a non-empty string must begin with a space.
    AppendAscii(out, attributes);
    out.push_back(u'>');
}

void CloseElement(XmlText& out, std::string_view tag) {
    AppendAscii(out, "</");
    AppendAscii(out, tag);
    out.push_back(u'>');
}

std::string NamespaceAttribute(std::string_view prefix, std::string_view uri) {
    // Begins with the space OpenElement relies on. An empty prefix declares the default namespace.
    // The uri is inserted unescaped, so it must not contain a quote.
    std::string attribute = prefix.empty() ? " xmlns=\"" : " xmlns:" + std::string(prefix) + "=\"";
    attribute.append(uri);
    attribute.push_back('"');
    return attribute;
}
