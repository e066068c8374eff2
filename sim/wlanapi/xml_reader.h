// A small bounded XML reader for the WLAN profile and EAP user documents the stand-in
// accepts: UTF-8 text, namespaces resolved to their URIs (default and prefixed), CDATA,
// the five named entities and numeric references, empty elements. No DTDs.
#pragma once

#include <string>
#include <vector>

struct XmlElement {
    std::string ns;   // namespace URI
    std::string name; // local name
    std::string text; // the element's own character data, entities resolved
    std::vector<XmlElement> children;

    // The first child with this namespace and local name, or null.
    const XmlElement* Child(const std::string& childNs, const std::string& childName) const;
    // The text of a child, or fallback when there is none.
    std::string ChildText(const std::string& childNs, const std::string& childName,
                          const std::string& fallback = {}) const;
};

struct XmlParseResult {
    bool ok = false;
    XmlElement root;
    std::string error;
};

constexpr size_t kXmlMaxInput = 256 * 1024;
constexpr size_t kXmlMaxDepth = 32;
constexpr size_t kXmlMaxElements = 4096;

XmlParseResult ParseXml(const std::string& text);
