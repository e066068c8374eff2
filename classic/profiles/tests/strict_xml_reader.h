// For tests: a strict reader of the one-line documents the store writes. It accepts only
// well-formed XML (declaration, balanced elements, known entities and character references, no
// raw '<' or control bytes in text) and gives every element as "path=text" in document order.
#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <vector>

// Scans the document once, keeping a stack of open element names and, beside it, the index in out
// of the entry each one made. An opening tag appends its "path=" at once, which gives document
// order, and the closing tag adds the text gathered since. A broken rule returns nullopt, with no
// partial result. For an element a that holds b with the text x, the result is "a=", "a/b=x".
inline std::optional<std::vector<std::string>> ReadStrictXml(const std::string& doc) {
    const std::string declaration = "<?xml version=\"1.0\"?>";
    // A document shorter than the declaration also compares unequal, so the scan starts within the
    // string or at its end.
    if (doc.compare(0, declaration.size(), declaration) != 0)
        return std::nullopt;
    std::vector<std::string> out;
    std::vector<std::string> open;
    std::vector<size_t> slot;
    std::string text;
    size_t i = declaration.size();
    bool rootSeen = false;
    while (i < doc.size()) {
        const unsigned char c = static_cast<unsigned char>(doc[i]);
        if (c == '<') {
            const size_t end = doc.find('>', i);
            if (end == std::string::npos)
                return std::nullopt;
            std::string tag = doc.substr(i + 1, end - i - 1);
            i = end + 1;
            if (!tag.empty() && tag[0] == '/') {
                // Only the innermost open element may close, which refuses crossed elements and a
                // closing tag with nothing open.
                if (open.empty() || open.back() != tag.substr(1))
                    return std::nullopt;
                // The element's own entry need not be the last in out, as its children have added
                // theirs after it.
                out[slot.back()] += text;
                text.clear();
                open.pop_back();
                slot.pop_back();
                continue;
            }
            // Nothing is open but a root was seen, so this would be a second root.
            if (open.empty() && rootSeen)
                return std::nullopt;
            rootSeen = true;
            // Attributes after the first space are dropped unchecked; without a space, find gives
            // npos and the whole tag is the name.
            const std::string name = tag.substr(0, tag.find(' '));
            for (char n : name)
                if (!(std::isalnum(static_cast<unsigned char>(n)) || n == '_' || n == '-'))
                    return std::nullopt;
            if (!text.empty())
                return std::nullopt; // no mixed content in these documents
            std::string path;
            for (const std::string& p : open)
                path += p + "/";
            open.push_back(name);
            slot.push_back(out.size());
            out.push_back(path + name + "=");
            continue;
        }
        // Outside the root even white space is refused, such as a line break after the
        // declaration.
        if (open.empty())
            return std::nullopt;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return std::nullopt;
        if (c == '&') {
            const size_t end = doc.find(';', i);
            if (end == std::string::npos)
                return std::nullopt;
            const std::string entity = doc.substr(i + 1, end - i - 1);
            static const std::pair<const char*, char> kEntities[] = {
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            bool known = false;
            for (const auto& e : kEntities) {
                if (entity == e.first) {
                    text += e.second;
                    known = true;
                }
            }
            if (!known && entity.size() > 1 && entity[0] == '#') {
                // Decimal references follow the same rule as raw bytes: 65 gives 'A', 10 a line
                // feed, while 7 is refused.
                const int code = std::stoi(entity.substr(1));
                if (code != 9 && code != 10 && code != 13 && code < 0x20)
                    return std::nullopt;
                text += char(code);
                known = true;
            }
            if (!known)
                return std::nullopt;
            i = end + 1;
            continue;
        }
        text += char(c);
        ++i;
    }
    // Catches elements left open at the end and a document that is nothing but the declaration.
    if (!open.empty() || !rootSeen)
        return std::nullopt;
    return out;
}
