// UTF-16 text for the WLAN profile and EAP documents: a string whose buffers are wiped when
// they are freed (documents carry passwords and keys), escaping, hex, and element writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/secure_wipe.h"

// Allocator that overwrites every buffer before it returns it, so a growing document leaves
// no copy of a secret behind in freed memory.
template <class T> struct WipingAllocator {
    using value_type = T;
    WipingAllocator() = default;
    template <class U> WipingAllocator(const WipingAllocator<U>&) {}
    T* allocate(size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* data, size_t count) {
        WipeSecretBytes(data, count * sizeof(T));
        std::allocator<T>().deallocate(data, count);
    }
    template <class U> bool operator==(const WipingAllocator<U>&) const { return true; }
    template <class U> bool operator!=(const WipingAllocator<U>&) const { return false; }
};

using XmlText = std::basic_string<char16_t, std::char_traits<char16_t>, WipingAllocator<char16_t>>;

// Overwrites the text's characters, then empties it.
void WipeText(XmlText& text);

// Converts ANSI bytes to UTF-16 in the ANSI code page of the system (Win32 glue) or of a test.
class AnsiDecoder {
public:
    virtual ~AnsiDecoder() = default;
    virtual void AppendUtf16(std::string_view ansi, XmlText& out) const = 0;
};

// Appends `text` escaped for element content: "&" "&amp;", space "&#32;", "<" "&lt;", ">" "&gt;",
// double quote "&quot;", apostrophe "&apos;"; tab, line feed and carriage return as character
// references so they survive a parser's normalisation. Characters that XML 1.0 does not allow
// at all (other C0 controls, U+FFFE, U+FFFF, unpaired surrogates) are left out.
void AppendEscaped(XmlText& out, std::u16string_view text);

// Appends `text` as CDATA sections; a "]]>" inside it is split across two sections so the
// document stays well-formed and reads back as the same text. Characters XML does not allow
// must already be removed (see RemoveNonXmlCharacters).
void AppendCdata(XmlText& out, std::u16string_view text);

// Removes the characters XML 1.0 does not allow anywhere, keeping everything else.
void RemoveNonXmlCharacters(XmlText& text);

// Appends two hex digits per byte, leading zero kept, no separators.
void AppendHexLower(XmlText& out, const uint8_t* bytes, size_t count);
void AppendHexUpper(XmlText& out, const uint8_t* bytes, size_t count);

// Appends markup or a value that is plain ASCII.
void AppendAscii(XmlText& out, std::string_view ascii);

// <tag attributes>text</tag>, the text already escaped; attributes start with a space or are
// empty. WriteXmlElement writes nothing for an empty text; WriteXmlElementAlways writes the
// element with empty content.
void WriteXmlElement(XmlText& out, std::string_view tag, std::u16string_view text,
                     std::string_view attributes = {});
void WriteXmlElementAlways(XmlText& out, std::string_view tag, std::u16string_view text,
                           std::string_view attributes = {});
void WriteXmlElement(XmlText& out, std::string_view tag, std::string_view asciiText,
                     std::string_view attributes = {});
void WriteXmlElementAlways(XmlText& out, std::string_view tag, std::string_view asciiText,
                           std::string_view attributes = {});

// <tag attributes> and </tag>, for elements whose content is written between the two calls.
void OpenElement(XmlText& out, std::string_view tag, std::string_view attributes = {});
void CloseElement(XmlText& out, std::string_view tag);

// ` xmlns="uri"` for an empty prefix, else ` xmlns:prefix="uri"`.
std::string NamespaceAttribute(std::string_view prefix, std::string_view uri);

// Writes <tag attributes>content</tag> when the content is not empty; a container whose content
// is empty is left out.
void WriteContainer(XmlText& out, std::string_view tag, const XmlText& content,
                    std::string_view attributes = {});

inline std::u16string_view View(const XmlText& text) {
    return std::u16string_view(text.data(), text.size());
}
