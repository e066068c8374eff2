// A small, strict and bounded XML reader for the tests of the generated documents: it accepts
// only well-formed XML 1.0 (elements, attributes, namespaces, character and entity references,
// CDATA, an XML declaration) and resolves every element's namespace.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct XmlNode {
    std::u16string prefix;
    std::u16string local;
    std::u16string ns; // resolved namespace URI
    std::vector<std::pair<std::u16string, std::u16string>> attributes;
    std::u16string text; // character data directly inside the element, references resolved
    std::vector<XmlNode> children;

    // The first child with this local name, or null.
    const XmlNode* Child(std::u16string_view localName) const;
    // The node reached by local names from here, or null.
    const XmlNode* Path(std::initializer_list<std::u16string_view> localNames) const;
    // Local names of the children in order, joined by spaces ("a b c").
    std::string ChildNames() const;
};

struct XmlDocument {
    bool ok = false;
    std::string error;
    bool hasDeclaration = false;
    XmlNode root;
};

// Parses a whole document (an optional declaration, then one root element).
XmlDocument ParseXmlDocument(std::u16string_view text);

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);
