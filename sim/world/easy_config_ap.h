// An access point in auto-configuration mode, as the simulation plays it: it answers the
// client's requests on UDP port 21213 and hands out the settings of its scenario. Written from
// the datagram layout itself, not from the client's code, so each side checks the other. The
// responder only turns datagrams into datagrams; the library's worker owns the socket.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The scenario keys of a network that serves auto-configuration (all start "easyconfig"):
//   easyconfig            method served: 1 push button, 2 first question-answer, 6 question-answer
//   easyconfig_reply      answer requests at all (yes) or stay silent (no)
//   easyconfig_status     status of the result notice when the request is acceptable (0-255)
//   easyconfig_ssid       SSID handed out (1-32 characters)
//   easyconfig_key        key handed out, 64 hex digits
//   easyconfig_key_element  no: a successful result notice leaves the key element out (default
//                         yes), as a faulty access point might
//   easyconfig_qa         the question-answer text the digest must cover ("12345" "2Taiwan"
//                         run together: "112342Taiwan"); status 5 on a mismatch, 2 without digest
//   easyconfig_repeats    how many times the result notice is sent again (0-10)
//   easyconfig_leave_ms   delay after the confirm before the access point leaves the
//                         configuration network and the handed-out network takes over
//   easyconfig_bind       address the access point listens on (127.0.0.0/8 only)
//   easyconfig_reply_to   address it answers to (127.0.0.0/8 only)
//   easyconfig_responder  no: nothing answers, so a test's own peer may
struct EasyConfigApSettings {
    int method = 0; // 0: the network does not serve auto-configuration
    bool reply = true;
    int status = 0;
    std::string ssid;
    std::array<uint8_t, 32> key{};
    bool keyElement = true;
    std::string qaText;
    int repeats = 0;
    int leaveMs = 0;
    uint32_t bindAddress = 0x7F000001;  // 127.0.0.1
    uint32_t replyAddress = 0x7F000002; // 127.0.0.2
    bool responder = true;
};

// Sets one "easyconfig..." key; false for an unknown key or a bad value.
bool SetEasyConfigApKey(EasyConfigApSettings& settings, const std::string& key, const std::string& value);
// A dotted IPv4 address inside 127.0.0.0/8, in host order.
bool ParseLoopbackAddress(const std::string& text, uint32_t& address);

constexpr uint16_t kEasyConfigApPort = 21213;

// What the access point does with one datagram.
struct EasyConfigApAnswer {
    std::vector<std::vector<uint8_t>> datagrams; // to send, in order
    bool request = false;                        // a request for this access point arrived
    bool confirm = false;                        // a confirm for this access point arrived
};

class EasyConfigResponder {
public:
    EasyConfigResponder(const EasyConfigApSettings& settings, const std::array<uint8_t, 6>& bssid)
        : settings_(settings), bssid_(bssid) {}
    // Requests addressed to this BSSID get a reply and a result notice (and its repeats);
    // confirms are noted. Anything malformed, too long or for another BSSID is dropped.
    EasyConfigApAnswer Answer(const uint8_t* data, size_t length);
    bool Confirmed() const { return confirmed_; }
    // The status a request would get.
    int StatusFor(int method, const uint8_t* digest) const;

private:
    std::vector<uint8_t> Message(uint16_t type, const uint8_t* client, const std::vector<uint8_t>& elements,
                                 uint16_t count) const;
    EasyConfigApSettings settings_;
    std::array<uint8_t, 6> bssid_;
    bool confirmed_ = false;
};

// A datagram as hex for the journal, the key element's value replaced by "<secret>".
std::string EasyConfigJournalHex(const uint8_t* data, size_t length);
