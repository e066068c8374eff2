/*
 * Turns call arguments into the text of a journal line and moves strings between caller buffers
 * and std::string. Caller text is read through Bounded, which stops at its limit even without a
 * terminator, and CopyOut cuts what does not fit. LinkSsid is the one that looks at the world, so
 * its caller must hold the lock.
 */
#include "sim/svllib/svl_call.h"

#include <cstdio>

namespace svl {

std::string Int(long value) {
    return std::to_string(value);
}

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

std::string Text(const char* text, size_t limit) {
    if (!text)
        return "null";
    return "\"" + Bounded(text, limit) + "\"";
}

std::string Mac(const unsigned char* mac) {
    if (!mac)
        return "null";
    MacAddress m{};
    std::memcpy(m.data(), mac, 6);
    return MacText(m);
}

std::string MacDigits(const MacAddress& mac) {
    std::string digits;
    for (char c : MacText(mac))
        if (c != ':')
            digits += c;
    return digits;
}

std::string LinkSsid(const World& w, const std::string& name, bool infrastructure) {
    if (!infrastructure || name != kAnyNetworkSsid)
        return name;
    for (size_t network : w.Visible())
        if (w.Networks()[network].ssid == name)
            return name;
    return std::string();
}

std::string Out(const void* pointer) {
    return pointer ? "out" : "null";
}

void CopyOut(char* out, size_t size, const std::string& text) {
    // Needs a size of at least 1; with size 9, a 12-byte text gives 8 bytes and a terminator at
    // out[8].
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

std::string Bounded(const char* text, size_t limit) {
    return text ? std::string(text, strnlen(text, limit)) : "";
}

} // namespace svl
