/*
 * Keeps each profile as one text entry in the shared state, with the name in the key and the SSID
 * and record in the value. Those three are written as hex, so a comma or an unprintable byte in
 * them cannot upset the format. The store has no copy of its own: reads decode the entries anew,
 * and Put under an existing name replaces that profile.
 */
#include "sim/world/profile_store.h"

#include <cstdio>

#include "common/hex_text.h"

namespace {

constexpr char kPrefix[] = "profile.";
constexpr size_t kMaxRecordBytes = 4096;

// Reads two digits per byte, so an odd length is refused: "4150" gives 0x41 0x50. After a failure
// out may hold part of the bytes.
bool FromHex(const std::string& text, std::vector<uint8_t>& out) {
    if (text.size() % 2 != 0 || text.size() / 2 > kMaxRecordBytes)
        return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        if (std::sscanf(text.c_str() + i, "%2x", &value) != 1)
            return false;
        out.push_back(static_cast<uint8_t>(value));
    }
    return true;
}

// The name "AP" becomes the key "profile.4150".
std::string KeyOf(const std::string& name) {
    return kPrefix + BytesToHex(reinterpret_cast<const uint8_t*>(name.data()), name.size());
}

// "1,<ssid hex>,<record hex>"
std::optional<WlanProfile> Decode(const std::string& key, const std::string& value) {
    WlanProfile profile;
    std::vector<uint8_t> name;
    // sizeof counts the terminating NUL, hence the minus one.
    if (!FromHex(key.substr(sizeof kPrefix - 1), name))
        return std::nullopt;
    profile.name.assign(name.begin(), name.end());
    size_t first = value.find(',');
    // Without a first comma, second is npos too, so one test covers both.
    size_t second = first == std::string::npos ? first : value.find(',', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    profile.infrastructure = value.substr(0, first) == "1";
    std::vector<uint8_t> ssid;
    if (!FromHex(value.substr(first + 1, second - first - 1), ssid) ||
        !FromHex(value.substr(second + 1), profile.record))
        return std::nullopt;
    profile.ssid.assign(ssid.begin(), ssid.end());
    return profile;
}

} // namespace

void ProfileStore::Put(const WlanProfile& profile) {
    std::string value =
        std::string(profile.infrastructure ? "1" : "0") + "," +
        BytesToHex(reinterpret_cast<const uint8_t*>(profile.ssid.data()), profile.ssid.size()) + "," +
        BytesToHex(profile.record.data(), profile.record.size());
    shared_.Set(KeyOf(profile.name), value);
}

std::optional<WlanProfile> ProfileStore::Get(const std::string& name) const {
    auto value = shared_.Get(KeyOf(name));
    return value ? Decode(KeyOf(name), *value) : std::nullopt;
}

bool ProfileStore::Delete(const std::string& name) {
    if (!shared_.Get(KeyOf(name)))
        return false;
    // An empty value marks the profile as gone; having no commas, it would not decode either.
    shared_.Set(KeyOf(name), "");
    return true;
}

void ProfileStore::DeleteAll() {
    for (const auto& entry : shared_.WithPrefix(kPrefix))
        shared_.Set(entry.first, "");
}

std::vector<WlanProfile> ProfileStore::List() const {
    std::vector<WlanProfile> out;
    // An entry that does not decode is left out, and the rest are still listed.
    for (const auto& [key, value] : shared_.WithPrefix(kPrefix))
        if (auto profile = Decode(key, value))
            out.push_back(*profile);
    return out;
}
