/*
 * Plays the access point's side of a small datagram exchange that hands a client its network name
 * and key. SetEasyConfigApKey fills the settings from text; Answer then takes one datagram at a
 * time, checks it, lets StatusFor judge the method and digest, and builds the replies with
 * Message. Nothing is sent here: the datagrams come back for the caller to deliver. The one member
 * Answer changes is confirmed_, set when a confirmation arrives. EasyConfigJournalHex renders a
 * datagram as text with the key hidden.
 */
#include "sim/world/easy_config_ap.h"

#include <cctype>
#include <cstring>

#include "common/ipv4_text.h"
#include "common/md5.h"
#include "sim/world/journal.h"

namespace {

// Eight bytes of magic, two of type, two six-byte addresses and a two-byte element count add up to
// 24.
constexpr size_t kHeader = 24;
constexpr size_t kLargest = 1560;
constexpr uint8_t kMagic[8] = {0xA1, 0xB2, 0xC3, 0xD4, 0xF9, 0xE8, 0xD7, 0xC6};
constexpr uint16_t kRequest = 0x0101, kReply = 0x8101, kNotice = 0x0102, kConfirm = 0x8102;
constexpr int kStatusNoDigest = 2, kStatusAlreadySet = 3, kStatusNotYetSet = 4, kStatusMismatch = 5,
              kStatusUnsupported = 10;
constexpr int kMaxRepeats = 10;
constexpr int kMaxLeaveMs = 600000;

int Be16(const uint8_t* p) {
    return (p[0] << 8) | p[1];
}

void Put16(std::vector<uint8_t>& out, int value) {
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
}

// The value of the first element of `type` lying wholly inside, or null; its length in *size.
const uint8_t* Value(const uint8_t* data, size_t length, int type, size_t* size) {
    // An element is a big-endian two-byte type, a two-byte length and the value. Since at grows by
    // at least 4, the walk ends even on zero lengths. *size is left alone on a null result, and
    // the header's element count is not consulted.
    size_t at = kHeader;
    while (at + 4 <= length) {
        const size_t n = size_t(Be16(data + at + 2));
        if (at + 4 + n > length)
            return nullptr;
        if (Be16(data + at) == type) {
            *size = n;
            return data + at + 4;
        }
        at += 4 + n;
    }
    return nullptr;
}

bool ParseNumber(const std::string& text, long low, long high, int& out) {
    // At most nine digits, so value stays below 1000000000 and fits a 32-bit long. Signs and
    // blanks fail the digit test below.
    if (text.empty() || text.size() > 9)
        return false;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high)
        return false;
    out = int(value);
    return true;
}

bool ParseYesNo(std::string text, bool& out) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (text == "yes" || text == "1") {
        out = true;
        return true;
    }
    if (text == "no" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

} // namespace

bool ParseLoopbackAddress(const std::string& text, uint32_t& address) {
    uint32_t value = 0;
    // The first octet sits in the top byte: 0x7F000001 shifted right by 24 leaves 0x7F, which is
    // 127.
    if (!ParseDottedIpv4(text, &value) || (value >> 24) != 127)
        return false;
    address = value;
    return true;
}

// False means an unknown key or a bad value alike. Some members, such as ssid, are written before
// their check, so the settings count only after true.
bool SetEasyConfigApKey(EasyConfigApSettings& settings, const std::string& key, const std::string& value) {
    if (key == "easyconfig")
        return ParseNumber(value, 1, 6, settings.method) &&
               (settings.method == 1 || settings.method == 2 || settings.method == 6);
    if (key == "easyconfig_reply")
        return ParseYesNo(value, settings.reply);
    if (key == "easyconfig_status")
        return ParseNumber(value, 0, 255, settings.status);
    if (key == "easyconfig_ssid") {
        settings.ssid = value;
        return !value.empty() && value.size() <= 32;
    }
    if (key == "easyconfig_key") {
        if (value.size() != 2 * settings.key.size())
            return false;
        for (size_t i = 0; i < settings.key.size(); ++i) {
            const char pair[3] = {value[2 * i], value[2 * i + 1], '\0'};
            // strtoul would accept a blank or a sign, so "+5" must be caught here. A good pair
            // such as "1f" becomes 31.
            if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
                !std::isxdigit(static_cast<unsigned char>(pair[1])))
                return false;
            settings.key[i] = uint8_t(std::strtoul(pair, nullptr, 16));
        }
        return true;
    }
    if (key == "easyconfig_key_element")
        return ParseYesNo(value, settings.keyElement);
    if (key == "easyconfig_qa") {
        settings.qaText = value;
        return !value.empty() && value.size() <= 200;
    }
    if (key == "easyconfig_repeats")
        return ParseNumber(value, 0, kMaxRepeats, settings.repeats);
    if (key == "easyconfig_leave_ms")
        return ParseNumber(value, 0, kMaxLeaveMs, settings.leaveMs);
    if (key == "easyconfig_bind")
        return ParseLoopbackAddress(value, settings.bindAddress);
    if (key == "easyconfig_reply_to")
        return ParseLoopbackAddress(value, settings.replyAddress);
    if (key == "easyconfig_responder")
        return ParseYesNo(value, settings.responder);
    return false;
}

// The order decides the status: a request for method 6 gets 4 from an access point set to 2, but
// 10 from one set to 1. The configured status is used only once method and digest match, so it can
// force a failure on an otherwise correct request. digest must be null or point to 16 bytes.
int EasyConfigResponder::StatusFor(int method, const uint8_t* digest) const {
    // A question-answer access point tells which of its two set-ups the client got wrong.
    if (method == 2 && settings_.method == 6)
        return kStatusAlreadySet;
    if (method == 6 && settings_.method == 2)
        return kStatusNotYetSet;
    if (method != settings_.method)
        return kStatusUnsupported;
    if (method != 1) {
        if (digest == nullptr)
            return kStatusNoDigest;
        uint8_t wanted[kMd5DigestSize];
        Md5OfString(settings_.qaText.c_str(), wanted);
        if (std::memcmp(wanted, digest, sizeof wanted) != 0)
            return kStatusMismatch;
    }
    return settings_.status;
}

// The client's address precedes bssid_, the reverse of a request, where Answer finds bssid_ at
// byte 10 and the client at 16. count must agree with the elements passed in.
std::vector<uint8_t> EasyConfigResponder::Message(uint16_t type, const uint8_t* client,
                                                  const std::vector<uint8_t>& elements,
                                                  uint16_t count) const {
    std::vector<uint8_t> out(kMagic, kMagic + 8);
    Put16(out, type);
    out.insert(out.end(), client, client + 6);
    out.insert(out.end(), bssid_.begin(), bssid_.end());
    Put16(out, count);
    out.insert(out.end(), elements.begin(), elements.end());
    return out;
}

EasyConfigApAnswer EasyConfigResponder::Answer(const uint8_t* data, size_t length) {
    EasyConfigApAnswer answer;
    if (data == nullptr || length < kHeader || length > kLargest || std::memcmp(data, kMagic, 8) != 0 ||
        std::memcmp(data + 10, bssid_.data(), 6) != 0)
        return answer;
    const int type = Be16(data + 8);
    const uint8_t* client = data + 16;
    if (type == kConfirm) {
        answer.confirm = confirmed_ = true;
        return answer;
    }
    if (type != kRequest)
        return answer;
    size_t size = 0;
    const uint8_t* method = Value(data, length, 5, &size);
    if (method == nullptr || size != 1)
        return answer;
    // Set before the reply setting is looked at, so a silent access point still reports that it
    // was asked.
    answer.request = true;
    if (!settings_.reply)
        return answer;
    const uint8_t* digest = Value(data, length, 6, &size);
    // size still holds 1 from the method element when no digest is found, hence the null test. A
    // digest of the wrong length counts as none.
    const int status = StatusFor(method[0], digest != nullptr && size == 16 ? digest : nullptr);

    answer.datagrams.push_back(Message(kReply, client, {}, 0));
    std::vector<uint8_t> elements = {0, 1, 0, 1, uint8_t(status)};
    uint16_t count = 1;
    if (status == 0) {
        // At most 32 of the 33 zeroed bytes are overwritten, so a zero always follows the name.
        std::vector<uint8_t> ssid(33, 0);
        std::memcpy(ssid.data(), settings_.ssid.data(),
                    settings_.ssid.size() < 32 ? settings_.ssid.size() : 32);
        const uint8_t ssidHead[] = {0, 2, 0, 33};
        const uint8_t parameter[] = {0, 3, 0, 1, 32};
        const uint8_t keyHead[] = {0, 4, 0, 32};
        elements.insert(elements.end(), ssidHead, ssidHead + 4);
        elements.insert(elements.end(), ssid.begin(), ssid.end());
        elements.insert(elements.end(), parameter, parameter + 5);
        // Status, name and parameter make three elements; without the key the notice is 24 + 5 +
        // 37 + 5 = 71 bytes long.
        count = 3;
        if (settings_.keyElement) {
            elements.insert(elements.end(), keyHead, keyHead + 4);
            elements.insert(elements.end(), settings_.key.begin(), settings_.key.end());
            count = 4;
        }
    }
    const std::vector<uint8_t> notice = Message(kNotice, client, elements, count);
    // Message has copied the elements, so this working copy of the key is wiped; notice still
    // carries it.
    std::fill(elements.begin(), elements.end(), 0);
    // The bound is inclusive: with repeats at 2, three equal notices follow the empty reply.
    for (int i = 0; i <= settings_.repeats; ++i)
        answer.datagrams.push_back(notice);
    return answer;
}

std::string EasyConfigJournalHex(const uint8_t* data, size_t length) {
    static const char kDigits[] = "0123456789ABCDEF";
    // Byte ranges of key values, found by the same bounded walk.
    size_t keyAt = 0, keySize = 0;
    if (data != nullptr && length >= kHeader)
        if (const uint8_t* key = Value(data, length, 4, &keySize))
            keyAt = size_t(key - data);
    std::string text;
    for (size_t i = 0; data != nullptr && i < length; ++i) {
        if (keySize != 0 && i == keyAt) {
            text += kRedacted;
            // Jumps to the key's last byte, and the loop's ++i steps past it: for a 32-byte key at
            // 75, i becomes 106 and then 107. The element's type and length stay visible.
            i += keySize - 1;
            continue;
        }
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 0x0F];
    }
    return text;
}
