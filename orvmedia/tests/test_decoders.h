// ANSI decoders for the native tests of the documents: Latin-1 stands in for the ANSI code page
// (each byte one character), UTF-8 gives characters outside the basic plane.
#pragma once

#include "orvmedia/tests/document_xml_reader.h"
#include "orvmedia/xml_text.h"

class Latin1Decoder : public AnsiDecoder {
public:
    void AppendUtf16(std::string_view ansi, XmlText& out) const override {
        for (char c : ansi) {
            out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
        }
    }
};

class Utf8Decoder : public AnsiDecoder {
public:
    void AppendUtf16(std::string_view ansi, XmlText& out) const override {
        const std::u16string text = FromUtf8(ansi);
        out.append(text.data(), text.size());
    }
};

inline std::string Utf8Of(const XmlText& text) {
    return ToUtf8(View(text));
}
