// libFuzzer target: the strict XML reader OrvMedia's document tests read the generated
// profile and EAP documents back with, over any UTF-8 bytes.
#include "orvmedia/tests/document_xml_reader.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string text = FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const XmlDocument document = ParseXmlDocument(text);
    if (document.ok) {
        (void)document.root.ChildNames();
        (void)ToUtf8(document.root.text);
    }
    return 0;
}
