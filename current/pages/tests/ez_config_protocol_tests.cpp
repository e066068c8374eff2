// The EasyConfig datagrams and the client's exchange over a fake port and a clock of whole
// seconds.
#include "current/pages/autoconf_exchange.h"
#include "current/pages/ez_config_protocol.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/hex_text.h"
#include "common/md5.h"

namespace {

using Bytes = std::vector<uint8_t>;

const uint8_t kSampleClient[6] = {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
const uint8_t kSampleAp[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
const uint8_t kClient[6] = {0x02, 0x7B, 0x91, 0x00, 0x00, 0x01};
const uint8_t kAp[6] = {0x02, 0x5A, 0xB0, 0x00, 0x00, 0x07};
// Differs from kAp in the last byte alone, so a comparison that skipped that byte would let its
// datagrams through.
const uint8_t kOtherAp[6] = {0x02, 0x5A, 0xB0, 0x00, 0x00, 0x08};

std::string Hex(const Bytes& bytes) {
    return BytesToHex(bytes.data(), bytes.size());
}

// Reads two digits at a time and skips blanks between pairs, so "0001 07" gives three bytes. A
// single character left at the end is ignored.
Bytes FromHex(const char* text) {
    Bytes out;
    for (const char* p = text; p[0] && p[1];) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        out.push_back(uint8_t(std::stoi(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return out;
}

// A datagram as an access point would send it, written byte by byte.
Bytes Datagram(uint16_t type, const uint8_t source[6], const Bytes& elements, uint16_t count) {
    // The header takes 24 bytes: 8 fixed bytes, type, destination, source and element count, with
    // the two-byte numbers high byte first. The count is a parameter of its own and is not derived
    // from the elements, so the two may disagree.
    Bytes d = {0xA1, 0xB2, 0xC3, 0xD4, 0xF9, 0xE8, 0xD7, 0xC6, uint8_t(type >> 8), uint8_t(type)};
    d.insert(d.end(), kClient, kClient + 6);
    d.insert(d.end(), source, source + 6);
    d.push_back(uint8_t(count >> 8));
    d.push_back(uint8_t(count));
    d.insert(d.end(), elements.begin(), elements.end());
    return d;
}

Bytes Element(uint16_t type, const Bytes& value) {
    // Type and length take two bytes each, high byte first, so an element occupies 4 bytes plus
    // its value. The length counts the value alone.
    Bytes e = {uint8_t(type >> 8), uint8_t(type), uint8_t(value.size() >> 8), uint8_t(value.size())};
    e.insert(e.end(), value.begin(), value.end());
    return e;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes SsidValue(const char* ssid, size_t size = kEzConfigSsidElementSize) {
    Bytes v(size, 0);
    // The rest stays zero. Text as long as the size fills the value completely and leaves no
    // terminating zero.
    std::memcpy(v.data(), ssid, std::min(std::strlen(ssid), size));
    return v;
}

// An SSID element whose text ends before it starts: a zero byte, then `rest`.
Bytes ZeroFirstSsidValue(const char* rest) {
    Bytes v = SsidValue("");
    std::memcpy(v.data() + 1, rest, std::strlen(rest));
    return v;
}

Bytes KeyValue(size_t size = kEzConfigKeySize) {
    Bytes v(size);
    // Each byte differs from its neighbours, so a key copied from a shifted position would show:
    // byte 0 is 0x40 and byte 31 is 0x5F.
    for (size_t i = 0; i < size; ++i)
        v[i] = uint8_t(0x40 + i);
    return v;
}

Bytes Reply(const uint8_t* source = kAp) {
    return Datagram(kEzConfigReply, source, {}, 0);
}

Bytes Notice(const Bytes& elements, const uint8_t* source = kAp) {
    // The count says 4 whatever elements are passed. Notices with fewer elements are still judged
    // by the elements they really hold.
    return Datagram(kEzConfigResultNotice, source, elements, 4);
}

Bytes SuccessNotice(const uint8_t* source = kAp) {
    return Notice(Concat({Element(1, {0}), Element(2, SsidValue("HandedOut")), Element(3, {0x21}),
                          Element(4, KeyValue())}),
                  source);
}

TEST(EzConfigProtocol, PushButtonRequestAndConfirmBytes) {
    const Bytes request = BuildEzConfigRequest(1, kSampleClient, kSampleAp, kEzConfigParameterByte, nullptr);
    // The access point's address comes first as destination, then the client's as source. The two
    // elements of 5 bytes each bring the 24-byte header to 34 bytes.
    EXPECT_EQ(Hex(FromHex("A1 B2 C3 D4 F9 E8 D7 C6 01 01 00 11 22 33 44 55 00 AA BB CC DD EE 00 02 "
                          "00 03 00 01 20 00 05 00 01 01")),
              Hex(request));
    EXPECT_EQ(kEzConfigPushButtonRequestSize, request.size());
    const Bytes confirm = BuildEzConfigConfirm(kSampleClient, kSampleAp);
    // The confirm is a bare header with a count of 0, which is why later tests can recognise it by
    // kEzConfigHeaderSize.
    EXPECT_EQ(Hex(FromHex("A1 B2 C3 D4 F9 E8 D7 C6 81 02 00 11 22 33 44 55 00 AA BB CC DD EE 00 00")),
              Hex(confirm));
}

TEST(EzConfigProtocol, DigestRequestsCarryTheirMethodCodeAndDigest) {
    struct Case {
        int method;
        uint8_t code;
    };
    // Methods 2 and 6 carry their own number as code, while 3 is sent with code 1.
    const Case cases[] = {{2, 2}, {6, 6}, {3, 1}};
    uint8_t digest[kEzConfigDigestSize];
    for (int i = 0; i < kEzConfigDigestSize; ++i)
        digest[i] = uint8_t(0xF0 + i);
    for (const Case& c : cases) {
        const Bytes request = BuildEzConfigRequest(c.method, kClient, kAp, kEzConfigParameterByte, digest);
        ASSERT_EQ(kEzConfigDigestRequestSize, request.size()) << c.method;
        // Byte 23 is the low byte of the element count. The parameter element fills bytes 24 to 28
        // and the method element 29 to 33, so byte 33 is the method code and the digest element
        // starts at 34.
        EXPECT_EQ(3, request[23]) << c.method;
        EXPECT_EQ(c.code, request[33]) << c.method;
        // The two literals join in the middle of the length field: the text reads 0006, 0010, then
        // the 16 digest bytes F0 to FF.
        EXPECT_EQ("0006001"
                  "0F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF",
                  Hex(Bytes(request.begin() + 34, request.end())))
            << c.method;
    }
}

TEST(EzConfigProtocol, ReceiveFilter) {
    const Bytes reply = Reply();
    Bytes badMagic = reply;
    badMagic[5] ^= 1;
    Bytes own = Datagram(kEzConfigReply, kClient, {}, 0);
    // This one fails on two counts, its request type and the client's own address as source. The
    // case before it has a valid reply type and fails by its source alone.
    Bytes request = BuildEzConfigRequest(1, kClient, kAp, 32, nullptr);
    Bytes unknownType = Datagram(0x0103, kAp, {}, 0);
    Bytes tooLong = reply;
    tooLong.resize(kEzConfigReceiveBufferSize + 1);
    // Padded with zeros to exactly the buffer size, the largest length still accepted. One byte
    // more is ignored, and so are 23 bytes, one short of a header.
    Bytes longest = reply;
    longest.resize(kEzConfigReceiveBufferSize);
    struct Case {
        const char* name;
        Bytes data;
        EzConfigInbound expected;
    };
    const Case cases[] = {
        {"reply", reply, EzConfigInbound::Reply},
        {"notice", SuccessNotice(), EzConfigInbound::ResultNotice},
        {"short", Bytes(reply.begin(), reply.begin() + 23), EzConfigInbound::Ignored},
        {"bad magic", badMagic, EzConfigInbound::Ignored},
        {"own source", own, EzConfigInbound::Ignored},
        {"own request", request, EzConfigInbound::Ignored},
        {"unknown type", unknownType, EzConfigInbound::Ignored},
        {"1561 bytes", tooLong, EzConfigInbound::Ignored},
        {"1560 bytes", longest, EzConfigInbound::Reply},
    };
    for (const Case& c : cases)
        EXPECT_EQ(int(c.expected), int(ClassifyEzConfigDatagram(c.data.data(), c.data.size(), kClient)))
            << c.name;
}

TEST(EzConfigProtocol, ElementWalk) {
    const Bytes two = Concat({Element(1, {5}), Element(4, {1, 2})});
    struct Case {
        const char* name;
        Bytes elements;
        int type;
        int expectedOffset; // -1: not found
    };
    // Offsets point at an element's header, so the second one is at 4 + 1 = 5. An element that
    // claims more bytes than remain ends the walk, even with a valid one behind it. A header is
    // read only while more than 4 bytes remain, so an empty element that ends the data is not
    // found, but with one more byte behind it is.
    const Case cases[] = {
        {"first", two, 1, 0},
        {"second", two, 4, 5},
        {"absent", two, 2, -1},
        {"overrun", FromHex("0001 0005 0102"), 1, -1},
        {"overrun hides the next", FromHex("0009 00FF 00 0001 0001 07"), 1, -1},
        {"zero length at the end", FromHex("0001 0001 07 0002 0000"), 2, -1},
        {"zero length before one more byte", FromHex("0002 0000 00"), 2, 0},
        {"empty", {}, 1, -1},
    };
    for (const Case& c : cases) {
        const uint8_t* found = FindEasyConfigElement(c.elements.data(), c.type, int(c.elements.size()));
        // The difference is taken only for a found element; a null result becomes -1, which also
        // covers the case with no elements.
        EXPECT_EQ(c.expectedOffset, found ? int(found - c.elements.data()) : -1) << c.name;
    }
}

TEST(EzConfigProtocol, ResultParsing) {
    struct Case {
        const char* name;
        Bytes elements;
        int code;
    };
    // Code 9 stands for a missing or empty element and 7 for one of the wrong size. A status other
    // than 0 is passed on from its first byte, whatever follows it. An SSID starting with a zero
    // byte counts as empty even if text comes after.
    const Case cases[] = {
        {"success",
         Concat(
             {Element(1, {0}), Element(2, SsidValue("HandedOut")), Element(3, {1}), Element(4, KeyValue())}),
         0},
        {"status 5", Element(1, {5}), 5},
        {"status 2 with more bytes", Element(1, {2, 9, 9}), 2},
        {"no status", Element(2, SsidValue("x")), 9},
        {"empty status", Element(1, {}), 9},
        {"no SSID", Concat({Element(1, {0}), Element(3, {1}), Element(4, KeyValue())}), 9},
        {"empty SSID",
         Concat({Element(1, {0}), Element(2, SsidValue("")), Element(3, {1}), Element(4, KeyValue())}), 9},
        {"SSID after a zero byte",
         Concat({Element(1, {0}), Element(2, ZeroFirstSsidValue("Hidden")), Element(3, {1}),
                 Element(4, KeyValue())}),
         9},
        {"SSID of 32",
         Concat({Element(1, {0}), Element(2, SsidValue("x", 32)), Element(3, {1}), Element(4, KeyValue())}),
         7},
        {"no key", Concat({Element(1, {0}), Element(2, SsidValue("x")), Element(3, {1})}), 9},
        {"key of 31",
         Concat({Element(1, {0}), Element(2, SsidValue("x")), Element(3, {1}), Element(4, KeyValue(31))}), 7},
        {"parameter of 2",
         Concat({Element(1, {0}), Element(2, SsidValue("x")), Element(3, {1, 2}), Element(4, KeyValue())}),
         7},
    };
    for (const Case& c : cases) {
        const Bytes d = Notice(c.elements);
        const EzConfigResult r = ParseEzConfigResult(d.data(), d.size());
        EXPECT_EQ(c.code, r.code) << c.name;
        // A failed result must carry no partial settings, although several of these notices hold a
        // valid SSID or key.
        if (r.code != 0) {
            EXPECT_EQ('\0', r.ssid[0]) << c.name;
            EXPECT_EQ(0, r.key[0]) << c.name;
        }
    }
    // All 33 bytes are text here, so the last one has to give way to the terminating zero and 32
    // characters remain.
    const Bytes d = Notice(
        Concat({Element(1, {0}), Element(2, Bytes(33, 'S')), Element(3, {1}), Element(4, KeyValue())}));
    const EzConfigResult full = ParseEzConfigResult(d.data(), d.size());
    EXPECT_EQ(std::string(32, 'S'), full.ssid);
    EXPECT_EQ(0x40, full.key[0]);
    EXPECT_EQ(0x5F, full.key[31]);
}

TEST(EzConfigProtocol, ResultTexts) {
    EXPECT_EQ("Successful. Please wait a moment to connect to AP.\n", EzConfigResultText(0));
    EXPECT_EQ("The questions and answers are not matched to those of AP.\n", EzConfigResultText(5));
    // A code without a text of its own is shown in hex without leading zeros and again in decimal.
    EXPECT_EQ("Unknown error: 0x6 (6).\n", EzConfigResultText(6));
    EXPECT_EQ("No mandatory element.\n", EzConfigResultText(9));
    EXPECT_EQ("Time out.\n", EzConfigResultText(11));
    EXPECT_EQ("Unknown error: 0xFF (255).\n", EzConfigResultText(255));
}

TEST(EzConfigProtocol, StartChecks) {
    const uint8_t digest[16] = {};
    // The checks return the message for the user, or null when the start may go ahead. Method 1
    // passes without a digest, while 6 is refused without one. Method 3 is refused here although a
    // request can be built for it.
    EXPECT_STREQ("Parameter error, no mac address!", CheckAutoconfStart(1, nullptr, kAp, digest));
    EXPECT_STREQ("Parameter error, no mac address!", CheckAutoconfStart(1, kClient, nullptr, digest));
    EXPECT_STREQ("Parameter error, invalid mode!", CheckAutoconfStart(3, kClient, kAp, digest));
    EXPECT_STREQ("Parameter error, no digest!", CheckAutoconfStart(6, kClient, kAp, nullptr));
    EXPECT_EQ(nullptr, CheckAutoconfStart(1, kClient, kAp, nullptr));
    EXPECT_EQ(nullptr, CheckAutoconfStart(2, kClient, kAp, digest));
}

// Records what leaves, with the clock's second.
class FakePort : public AutoconfPort {
public:
    bool HasAddress() override { return hasAddress; }
    bool Send(const uint8_t* bytes, size_t length) override {
        // Recorded whether or not the send is reported as working, so sent lists attempts. The
        // bytes are copied because the pointer is only good for this call.
        sent.push_back({now, Bytes(bytes, bytes + length)});
        return sendWorks;
    }
    void ConfirmFailed() override { ++confirmFailures; }
    struct Sent {
        int second;
        Bytes bytes;
    };
    std::vector<Sent> sent;
    bool hasAddress = true;
    bool sendWorks = true;
    int confirmFailures = 0;
    int now = 0;
};

// Start at second 0; the first request leaves after the one-second pause and the timer ticks
// every second after that. `inbound` datagrams arrive just after the tick of their second.
struct Timeline {
    FakePort port;
    AutoconfExchange exchange{port};
    std::map<int, std::vector<Bytes>> inbound;
    // Stays -1 for as long as no result is available, so a test can tell an exchange that never
    // ended.
    int endSecond = -1;
    int result = -1;

    void Run(int lastSecond, int method = 1) {
        AutoconfSettings s;
        s.method = method;
        std::memcpy(s.clientMac, kClient, 6);
        std::memcpy(s.apBssid, kAp, 6);
        port.now = 1;
        // The first request leaves within Begin, so the clock is set to 1 beforehand and the loop
        // skips the tick of that second.
        exchange.Begin(s);
        for (int second = 1; second <= lastSecond; ++second) {
            port.now = second;
            if (second > 1)
                exchange.Tick();
            // Indexing the map creates an empty list for a second without datagrams, so nothing is
            // received then.
            for (const Bytes& d : inbound[second])
                exchange.Receive(d.data(), d.size());
            // Only the first second with a result is recorded; later rounds neither move it nor
            // read the result again.
            if (endSecond < 0 && exchange.GetResult(&result, nullptr, nullptr))
                endSecond = second;
        }
    }
    // Datagrams are told apart by size alone: 34 bytes for a push button request, 54 with a
    // digest, 24 for a confirm.
    std::vector<int> SecondsOf(size_t size) const {
        std::vector<int> out;
        for (const auto& s : port.sent)
            if (s.bytes.size() == size)
                out.push_back(s.second);
        return out;
    }
};

TEST(AutoconfExchange, NoAnswerGivesFourRequestsThenTimeout) {
    Timeline t;
    t.Run(12);
    // The first request and three retries leave two seconds apart. The last one also gets its two
    // seconds, so the timeout, code 11, comes at second 9.
    EXPECT_EQ((std::vector<int>{1, 3, 5, 7}), t.SecondsOf(kEzConfigPushButtonRequestSize));
    EXPECT_EQ(9, t.endSecond);
    EXPECT_EQ(11, t.result);
}

TEST(AutoconfExchange, WithoutAddressNoRequestLeavesAndRetriesStay) {
    Timeline t;
    t.port.hasAddress = false;
    t.Run(30);
    EXPECT_TRUE(t.port.sent.empty());
    // Without an address the retries are not used up, so the exchange neither sends nor times out,
    // even after 30 seconds.
    EXPECT_EQ(3, t.exchange.RetryCount());
    EXPECT_EQ(-1, t.endSecond);
    EXPECT_EQ(kAutoconfAwaitReply, t.exchange.State());
}

TEST(AutoconfExchange, SuccessEndsThreeSecondsAfterTheNoticeWithOneConfirm) {
    Timeline t;
    t.inbound[2] = {Reply()};
    t.inbound[4] = {SuccessNotice()};
    t.Run(10);
    // The reply at second 2 stops the resend that would be due at second 3. The notice at second 4
    // is confirmed in that same second, and the result follows at 4 + 3 = 7.
    EXPECT_EQ((std::vector<int>{1}), t.SecondsOf(kEzConfigPushButtonRequestSize));
    EXPECT_EQ((std::vector<int>{4}), t.SecondsOf(kEzConfigHeaderSize));
    EXPECT_EQ(7, t.endSecond);
    EXPECT_EQ(0, t.result);
    char ssid[33];
    uint8_t key[32];
    int code = -1;
    ASSERT_TRUE(t.exchange.GetResult(&code, ssid, key));
    EXPECT_STREQ("HandedOut", ssid);
    EXPECT_EQ(0x40, key[0]);
}

TEST(AutoconfExchange, ForeignOrEarlyDatagramsAreIgnored) {
    Timeline t;
    // The reply comes from another access point, so the exchange is still awaiting one when the
    // notice arrives. That notice has the right source but is too early.
    t.inbound[2] = {Reply(kOtherAp), SuccessNotice()};
    t.inbound[6] = {Datagram(kEzConfigReply, kClient, {}, 0)};
    t.Run(12);
    // Requests and timeout are the same as with no answer at all, so none of the three datagrams
    // moved the exchange on.
    EXPECT_EQ((std::vector<int>{1, 3, 5, 7}), t.SecondsOf(kEzConfigPushButtonRequestSize));
    EXPECT_TRUE(t.SecondsOf(kEzConfigHeaderSize).empty());
    EXPECT_EQ(11, t.result);
}

TEST(AutoconfExchange, RepeatedNoticeIsConfirmedAndTheEndStays) {
    Timeline t;
    t.inbound[2] = {Reply()};
    t.inbound[3] = {SuccessNotice()};
    // Second 4 appears only once among the confirms below, so the notice from the other access
    // point was not confirmed.
    t.inbound[4] = {SuccessNotice(), SuccessNotice(kOtherAp)};
    t.inbound[5] = {SuccessNotice()};
    t.Run(10);
    EXPECT_EQ((std::vector<int>{3, 4, 5}), t.SecondsOf(kEzConfigHeaderSize));
    // The end is counted from the first notice, 3 + 3 = 6; the repeats at 4 and 5 do not push it
    // back.
    EXPECT_EQ(6, t.endSecond);
    EXPECT_EQ(0, t.result);
}

TEST(AutoconfExchange, ReplyAfterTheLastResendStillWaitsForItsNotice) {
    Timeline t;
    // One second before the timeout that would come at 9. The reply opens a new wait of ten
    // seconds for the notice, so the end moves to 18.
    t.inbound[8] = {Reply()};
    t.Run(30);
    EXPECT_EQ((std::vector<int>{1, 3, 5, 7}), t.SecondsOf(kEzConfigPushButtonRequestSize));
    EXPECT_EQ(18, t.endSecond);
    EXPECT_EQ(11, t.result);
}

TEST(AutoconfExchange, FailedNoticeGivesItsCodeAndNoSettings) {
    struct Case {
        const char* name;
        Bytes notice;
        int code;
    };
    const Case cases[] = {
        {"status 5", Notice(Element(1, {5})), 5},
        {"success without key",
         Notice(Concat({Element(1, {0}), Element(2, SsidValue("HandedOut")), Element(3, {1})})), 9},
        {"no status", Notice(Element(3, {1})), 9},
    };
    for (const Case& c : cases) {
        Timeline t;
        t.inbound[2] = {Reply()};
        t.inbound[3] = {c.notice};
        // Method 6 makes the request carry a digest, which the size check on the first datagram
        // confirms. The notice at second 3 gives its result at 6, within the 8 seconds run.
        t.Run(8, 6);
        // A known text in the buffer shows that a failed result leaves the caller's memory alone.
        char ssid[33] = "untouched";
        int code = -1;
        ASSERT_TRUE(t.exchange.GetResult(&code, ssid, nullptr)) << c.name;
        EXPECT_EQ(c.code, code) << c.name;
        EXPECT_STREQ("untouched", ssid) << c.name;
        EXPECT_EQ(kEzConfigDigestRequestSize, t.port.sent[0].bytes.size()) << c.name;
    }
}

TEST(AutoconfExchange, NoResultBeforeTheEndAndAfterAStop) {
    FakePort port;
    AutoconfExchange exchange(port);
    int code = -1;
    EXPECT_FALSE(exchange.GetResult(&code, nullptr, nullptr));
    AutoconfSettings s;
    exchange.Begin(s);
    EXPECT_FALSE(exchange.GetResult(&code, nullptr, nullptr));
    exchange.Stop();
    EXPECT_FALSE(exchange.GetResult(&code, nullptr, nullptr));
    // None of the three refused calls wrote to code.
    EXPECT_EQ(-1, code);
    EXPECT_FALSE(exchange.Active());
    // A stopped exchange takes no more datagrams or ticks.
    const Bytes reply = Reply();
    exchange.Receive(reply.data(), reply.size());
    exchange.Tick();
    EXPECT_EQ(kAutoconfIdle, exchange.State());
}

TEST(AutoconfExchange, FailedConfirmIsReported) {
    Timeline t;
    // This makes the request's send fail as well, yet the exchange goes on and only the confirm's
    // failure is reported. The result is still the success from the notice.
    t.port.sendWorks = false;
    t.inbound[2] = {Reply()};
    t.inbound[3] = {SuccessNotice()};
    t.Run(8);
    EXPECT_EQ(1, t.port.confirmFailures);
    EXPECT_EQ(0, t.result);
}

} // namespace

#include "sim/world/easy_config_ap.h"

namespace {

// The client's exchange against the simulated access point: each side was written from the
// datagram layout alone, so a run through both checks the two against each other.
class ApPort : public AutoconfPort {
public:
    explicit ApPort(EasyConfigResponder& ap) : ap_(ap) {}
    bool HasAddress() override { return true; }
    bool Send(const uint8_t* bytes, size_t length) override {
        sentSizes.push_back(length);
        EasyConfigApAnswer answer = ap_.Answer(bytes, length);
        // Answers are queued and not handed over here, because Send is called from within the
        // exchange, which would otherwise receive a datagram in the middle of its own step.
        for (auto& d : answer.datagrams)
            pending.push_back(std::move(d));
        return true;
    }
    void ConfirmFailed() override {}
    EasyConfigResponder& ap_;
    std::vector<Bytes> pending;
    std::vector<size_t> sentSizes;
};

TEST(AutoconfExchange, AgainstTheSimulatedAccessPoint) {
    struct Case {
        const char* name;
        int method;
        int served;
        const char* secret;
        int code;
    };
    // The client's method, the one the access point serves and the access point's secret vary; the
    // client's digest is the same throughout. So "212342Taiwan" differs from what the client sends
    // and gives 5, and method 2 against a served 6 gives 3.
    const Case cases[] = {
        {"push button", 1, 1, "", 0},
        {"question-answer", 6, 6, "112342Taiwan", 0},
        {"wrong answers", 6, 6, "212342Taiwan", 5},
        {"first time on a set access point", 2, 6, "112342Taiwan", 3},
    };
    for (const Case& c : cases) {
        EasyConfigApSettings settings;
        settings.method = c.served;
        settings.ssid = "HandedOut";
        settings.key.fill(0x5C);
        settings.qaText = c.secret;
        std::array<uint8_t, 6> bssid;
        std::memcpy(bssid.data(), kAp, 6);
        EasyConfigResponder ap(settings, bssid);
        ApPort port(ap);
        AutoconfExchange exchange(port);
        AutoconfSettings s;
        s.method = c.method;
        std::memcpy(s.clientMac, kClient, 6);
        std::memcpy(s.apBssid, kAp, 6);
        Md5OfString("112342Taiwan", s.digest);
        exchange.Begin(s);
        int code = -1;
        char ssid[33] = {};
        uint8_t key[32] = {};
        // The result is asked for before each round, so the loop ends as soon as there is one.
        // Twenty rounds are the limit, after which code would still be -1.
        for (int second = 0; second < 20 && !exchange.GetResult(&code, ssid, key); ++second) {
            std::vector<Bytes> arrived;
            // Swapping leaves pending empty before delivery. Receive may send a confirm whose
            // answer is added to pending, which would invalidate a loop running over that same
            // vector.
            arrived.swap(port.pending);
            for (const Bytes& d : arrived)
                exchange.Receive(d.data(), d.size());
            exchange.Tick();
        }
        EXPECT_EQ(c.code, code) << c.name;
        // Failed outcomes are confirmed too, so this holds for codes 3 and 5 as well as for
        // success.
        EXPECT_TRUE(ap.Confirmed()) << c.name;
        EXPECT_EQ(
            (std::vector<size_t>{c.method == 1 ? kEzConfigPushButtonRequestSize : kEzConfigDigestRequestSize,
                                 kEzConfigHeaderSize}),
            port.sentSizes)
            << c.name;
        if (c.code == 0) {
            EXPECT_STREQ("HandedOut", ssid) << c.name;
            EXPECT_EQ(0x5C, key[31]) << c.name;
        }
    }
}

} // namespace
