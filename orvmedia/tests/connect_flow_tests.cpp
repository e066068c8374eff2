/*
 * Checks which service calls a connect request leads to, in what order, and what happens when one
 * of them fails. A recording service stands in for the WLAN layer: it turns calls into text lines
 * and returns the results a test has planted. Tests run ConnectWithRequest for the whole flow or
 * IssueWlanConnect for the final call alone, then compare the joined lines with the expected text.
 * Each run gets a new service, because the lines accumulate.
 */
#include "orvmedia/connect_flow.h"
#include "orvmedia/tests/document_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

const Latin1Decoder kAnsi;

// Records every call as a line and answers the WLAN calls from a table (0 unless set).
class RecordingService : public ConnectService {
public:
    // Shared by the overrides below, so the order of lines is the order of calls across different
    // methods.
    std::vector<std::string> calls;
    // Keyed by the short names passed to Result, such as "position", and not by the recorded line,
    // which also holds arguments.
    std::map<std::string, uint32_t> results;
    std::string lastProfile;
    std::string lastUserData;
    WlanConnectCall lastConnect;

    void SetDriverValue(uint32_t oid, uint32_t value) override {
        calls.push_back("oid " + Hex(oid) + " " + std::to_string(value));
    }
    void SetAdhocChannel(uint32_t channel) override { calls.push_back("channel " + std::to_string(channel)); }
    void SetTxPowerLevel(uint32_t level) override { calls.push_back("power " + std::to_string(level)); }
    uint32_t SetProfile(const XmlText& document) override {
        // Kept before the result is looked up, so the document can be inspected even when the call
        // is set to fail.
        lastProfile = Utf8Of(document);
        calls.push_back("set profile");
        return Result("set profile");
    }
    uint32_t SetEapUserData(const XmlText& name, const XmlText& userData) override {
        lastUserData = Utf8Of(userData);
        calls.push_back("user data " + Utf8Of(name));
        return Result("user data");
    }
    uint32_t SetProfilePosition(const XmlText& name, uint32_t position) override {
        calls.push_back("position " + Utf8Of(name) + " " + std::to_string(position));
        return Result("position");
    }
    // Builds one line from the parts of the call that its mode and flags make meaningful. The
    // expected strings therefore also prove that an SSID or BSSID list was left out.
    uint32_t Connect(const WlanConnectCall& call) override {
        std::string line = "connect mode " + std::to_string(call.mode) + " bss " +
                           std::to_string(call.bssType) + " flags " + std::to_string(call.flags);
        // Modes 0 and 1 name a profile. Mode 1 carries a whole document there, shortened to a
        // fixed marker so the expected line does not depend on its XML.
        if (call.mode <= kConnectTemporaryProfile) {
            line +=
                " profile " + (call.mode == kConnectProfile ? Utf8Of(call.profile) : std::string("<doc>"));
        }
        if (call.passSsid) {
            // The length is passed explicitly because an SSID is counted bytes, not a terminated
            // string.
            line += " ssid " + std::string(reinterpret_cast<const char*>(call.ssid), call.ssidLength);
        }
        if (call.passBssidList) {
            line += " bssids " + ListText(call.bssidList);
        }
        calls.push_back(line);
        lastConnect.mode = call.mode;
        return Result("connect");
    }
    void PostConnectFailed() override { calls.push_back("post connect failed"); }

    // "type/revision/size entries/total bssid", all in hex.
    static std::string ListText(const DesiredBssidList& list) {
        // Values print in hex, so a size of 20 reads as 14; the first BSSID is printed whatever
        // the entry count says.
        char text[64];
        const uint8_t* b = list.bssids[0];
        std::snprintf(text, sizeof text, "%X/%X/%X %X/%X %02X%02X%02X%02X%02X%02X", list.type, list.revision,
                      list.size, list.numEntries, list.totalEntries, b[0], b[1], b[2], b[3], b[4], b[5]);
        return text;
    }

private:
    static std::string Hex(uint32_t value) {
        char text[16];
        std::snprintf(text, sizeof text, "%08X", value);
        return text;
    }
    // An absent key means 0, which the flow takes as success, so a test sets just the call it
    // wants to fail.
    uint32_t Result(const std::string& call) const {
        auto it = results.find(call);
        return it == results.end() ? 0 : it->second;
    }
};

// Ends every line with a newline, the last included, which is why expected texts end in one as
// well.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(ConnectFlowTest, PeapLinkStoresSetsUserDataMovesFirstAndConnectsByProfile) {
    // PEAP with inner method 26, the case that needs a password stored apart from the profile.
    const ConnectRequest request = MakeOneXRequest(6, 4, 0, 26);
    RecordingService service;
    EXPECT_EQ(ConnectWithRequest(0, request, false, "Corp WiFi", kAnsi, service), 0u);
    // The profile must exist before user data can be attached to it or its position changed, and
    // the connect by name comes last.
    EXPECT_EQ(Join(service.calls), "oid FF8C0030 0\n"
                                   "oid FFF10101 2\n"
                                   "power 0\n"
                                   "set profile\n"
                                   "user data Corp WiFi\n"
                                   "position Corp WiFi 0\n"
                                   "connect mode 0 bss 1 flags 0 profile Corp WiFi\n");
    EXPECT_NE(service.lastProfile.find("<useOneX>true</useOneX>"), std::string::npos);
    // The password is looked for in the user data document, not in the profile.
    EXPECT_NE(service.lastUserData.find("<MsChapV2:Password>s3cret!</MsChapV2:Password>"), std::string::npos);
}

TEST(ConnectFlowTest, FailedStoreOrUserDataPostsConnectFailedAndDoesNotConnect) {
    // The first name fails the flow before user data is sent, the second after the profile has
    // been stored; both must give the same ending.
    for (const char* failing : {"set profile", "user data"}) {
        SCOPED_TRACE(failing);
        RecordingService service;
        service.results[failing] = 1206;
        EXPECT_EQ(ConnectWithRequest(0, MakeOneXRequest(6, 6, 0, 26), false, "corp", kAnsi, service), 1206u);
        EXPECT_EQ(service.calls.back(), "post connect failed");
        for (const std::string& call : service.calls) {
            // The search text is "connect mode" because "post connect failed" also contains the
            // word connect.
            EXPECT_EQ(call.find("connect mode"), std::string::npos) << Join(service.calls);
            EXPECT_EQ(call.find("position"), std::string::npos) << Join(service.calls);
        }
    }
}

TEST(ConnectFlowTest, FailedPositionStillConnects) {
    RecordingService service;
    service.results["position"] = 1168;
    // Moving the profile is optional: its error 1168 is dropped, the result is 0 and the connect
    // still follows.
    EXPECT_EQ(ConnectWithRequest(0, MakeOneXRequest(6, 6, 0, 26), false, "corp", kAnsi, service), 0u);
    EXPECT_EQ(service.calls.back(), "connect mode 0 bss 1 flags 0 profile corp");
}

TEST(ConnectFlowTest, FailedConnectPostsConnectFailedOnce) {
    RecordingService service;
    service.results["connect"] = 5;
    EXPECT_EQ(ConnectWithRequest(0, MakeRequest(0, 1), false, "p", kAnsi, service), 5u);
    EXPECT_EQ(service.calls.back(), "post connect failed");
    // IssueWlanConnect posts a failure itself when it refuses a call, so a second post by the
    // caller is a real possibility that the check of the last line would not notice.
    EXPECT_EQ(std::count(service.calls.begin(), service.calls.end(), "post connect failed"), 1);
}

TEST(ConnectFlowTest, SmartCardAndPskProfilesStoreNoUserData) {
    // EAP method 1 with the smart card flag, against a pre-shared key without 802.1X: neither has
    // a password to store as user data.
    ConnectRequest smartCard = MakeOneXRequest(6, 6, 1, 0);
    smartCard.SmartCard = 1;
    ConnectRequest psk = MakeRequest(7, 6);
    SetPassphrase(psk, "passphrase");
    for (const ConnectRequest& request : {smartCard, psk}) {
        RecordingService service;
        EXPECT_EQ(ConnectWithRequest(0, request, false, "p", kAnsi, service), 0u);
        for (const std::string& call : service.calls) {
            EXPECT_EQ(call.find("user data"), std::string::npos) << Join(service.calls);
        }
    }
}

// One request setup and the exact connect line it must end in.
struct DiscoveryCase {
    uint32_t connectMode, authMode, encryption;
    const char* connect;
};

// Authentication 0 with encryption 1 gives mode 3, while the rows 7 with 6 and 0 with 0 give mode
// 2. Connect mode 1 is the row that adds the BSSID list.
const DiscoveryCase kDiscoveryCases[] = {
    {2, 0, 1, "connect mode 3 bss 1 flags 0 ssid office"},
    {2, 7, 6, "connect mode 2 bss 1 flags 0 ssid office"},
    {1, 0, 1, "connect mode 3 bss 1 flags 0 ssid office bssids 80/1/14 1/1 001122334455"},
    {3, 0, 0, "connect mode 2 bss 1 flags 0 ssid office"},
};

TEST(ConnectFlowTest, DiscoveryStoresNothingAndConnectsBySsid) {
    for (const DiscoveryCase& c : kDiscoveryCases) {
        ConnectRequest request = MakeRequest(c.authMode, c.encryption);
        request.ConnectMode = c.connectMode;
        // Set for every row, so the rows without "bssids" show that the address is withheld and
        // not merely absent. The count of 6 is needed because the literal begins with a zero byte.
        std::memcpy(request.DesiredBssid, "\x00\x11\x22\x33\x44\x55", 6);
        RecordingService service;
        EXPECT_EQ(ConnectWithRequest(0, request, false, "p", kAnsi, service), 0u);
        EXPECT_EQ(service.calls.back(), c.connect);
        // Two driver values, the power level and the connect make four; a stored or moved profile
        // would raise the count.
        EXPECT_EQ(service.calls.size(), 4u) << Join(service.calls);
    }
}

TEST(ConnectFlowTest, AdHocAndFlagSetTheChannelAndNetworkModeIsKeptOutsideInfrastructure) {
    ConnectRequest request = MakeRequest(0, 1);
    // Ad hoc shows up as bss 2 in the connect line. Network mode 7 is passed on here, whereas the
    // infrastructure run above sends 2 for a request that holds 0.
    request.Infrastructure = 0;
    request.NetworkMode = 7;
    request.AdhocChannel = 11;
    request.TxPowerLevel = 3;
    RecordingService service;
    EXPECT_EQ(ConnectWithRequest(1, request, true, "adhoc", kAnsi, service), 0u);
    EXPECT_EQ(Join(service.calls), "oid FF8C0030 1\n"
                                   "oid FFF10101 7\n"
                                   "channel 11\n"
                                   "power 3\n"
                                   "set profile\n"
                                   "position adhoc 0\n"
                                   "connect mode 0 bss 2 flags 2 profile adhoc\n");
}

TEST(ConnectFlowTest, EmptyOrOversizedSsidIsRefusedBeforeAnythingIsSent) {
    // The values just outside the valid range of 1 to 32, plus the largest one, which would expose
    // length arithmetic that wraps.
    for (uint32_t length : {0u, 33u, 0xFFFFFFFFu}) {
        ConnectRequest request = MakeRequest(0, 1);
        request.SsidLength = length;
        RecordingService service;
        EXPECT_EQ(ConnectWithRequest(0, request, false, "p", kAnsi, service), kErrorInvalidParameter)
            << length;
        // A single line proves the length is checked before the driver values are sent, so a
        // refused request leaves the adapter's settings alone.
        EXPECT_EQ(Join(service.calls), "post connect failed\n") << length;
    }
}

TEST(ConnectFlowTest, PassphraseTheDocumentCannotCarryIsRefusedBeforeAnythingIsSent) {
    ConnectRequest request = MakeRequest(7, 6);
    // Character 1 is not allowed in XML 1.0, even as a reference. The length is 4 + 1 + 4 = 9.
    SetPassphrase(request, std::string("pass\x01word", 9));
    RecordingService service;
    EXPECT_EQ(ConnectWithRequest(0, request, false, "p", kAnsi, service), kErrorInvalidParameter);
    EXPECT_EQ(Join(service.calls), "post connect failed\n");
}

// Arguments for a direct IssueWlanConnect call and the one line it must record.
struct ExecCase {
    uint32_t mode;
    bool hidden, adhocJoinOnly, useBssid;
    const char* connect;
};

// The flags matter in the mode 3 rows: hidden gives 1 and wins when both are set, and ad hoc join
// alone gives 2. Mode 2 with hidden set keeps flags 0, and the unknown mode 9 is sent as 2.
const ExecCase kExecCases[] = {
    {0, false, false, false, "connect mode 0 bss 1 flags 0 profile name"},
    {1, false, false, false, "connect mode 1 bss 1 flags 0 profile <doc>"},
    {3, true, true, false, "connect mode 3 bss 1 flags 1 ssid net"},
    {3, false, true, true, "connect mode 3 bss 1 flags 2 ssid net bssids 80/1/14 1/1 010203040506"},
    {2, true, false, false, "connect mode 2 bss 1 flags 0 ssid net"},
    {9, false, false, false, "connect mode 2 bss 1 flags 0 ssid net"},
};

TEST(ConnectFlowTest, IssueWlanConnectBuildsTheParametersOfEachMode) {
    for (const ExecCase& c : kExecCases) {
        ConnectArguments args;
        args.mode = c.mode;
        args.profile = u"name";
        args.ssidLength = 3;
        args.ssid = reinterpret_cast<const uint8_t*>("net");
        args.bssType = 1;
        args.useBssidList = c.useBssid;
        // Filled in for every row, so useBssidList alone decides whether the list reaches the
        // service.
        args.bssidList = {0x80, 1, 20, 1, 1, {{1, 2, 3, 4, 5, 6}}, {}};
        args.hidden = c.hidden;
        args.adhocJoinOnly = c.adhocJoinOnly;
        RecordingService service;
        EXPECT_EQ(IssueWlanConnect(args, service), 0u);
        EXPECT_EQ(Join(service.calls), std::string(c.connect) + "\n");
    }
}

struct ListCase {
    // The list as the caller hands it over; the text beside it is what ListText must print
    // afterwards.
    DesiredBssidList given;
    const char* passed;
};

// The caller's list goes to the service as given, except for an entry count beyond the one
// BSSID the record holds.
const ListCase kListCases[] = {
    {{0x80, 1, 20, 1, 1, {{2, 0, 0, 0, 0, 7}}, {}}, "80/1/14 1/1 020000000007"},
    {{0x80, 1, 20, 0, 0, {{2, 0, 0, 0, 0, 7}}, {}}, "80/1/14 0/0 020000000007"},
    {{0x80, 1, 20, 5, 5, {{2, 0, 0, 0, 0, 7}}, {}}, "80/1/14 1/5 020000000007"},
    {{0x80, 1, 20, 0xFFFFFFFF, 2, {{2, 0, 0, 0, 0, 7}}, {}}, "80/1/14 1/2 020000000007"},
    {{0x81, 2, 24, 1, 3, {{2, 0, 0, 0, 0, 7}}, {}}, "81/2/18 1/3 020000000007"},
};

TEST(ConnectFlowTest, IssueWlanConnectPassesTheGivenBssidListBounded) {
    for (const ListCase& c : kListCases) {
        ConnectArguments args;
        args.mode = kConnectDiscoveryUnsecure;
        args.ssidLength = 3;
        args.ssid = reinterpret_cast<const uint8_t*>("net");
        args.bssType = 1;
        args.useBssidList = true;
        // An entry count of 5 with a total of 5 arrives as 1/5: the count is cut to the one stored
        // BSSID and the total stays. A count of 0 is not raised.
        args.bssidList = c.given;
        RecordingService service;
        EXPECT_EQ(IssueWlanConnect(args, service), 0u);
        EXPECT_EQ(Join(service.calls),
                  std::string("connect mode 3 bss 1 flags 0 ssid net bssids ") + c.passed + "\n")
            << c.passed;
    }
}

TEST(ConnectFlowTest, IssueWlanConnectRefusesAnOversizedSsid) {
    ConnectArguments args;
    args.mode = kConnectDiscoverySecure;
    args.ssidLength = 33;
    // Holds 34 characters, so the claimed length of 33 lies within the buffer and the refusal
    // comes from the 32-byte limit.
    args.ssid = reinterpret_cast<const uint8_t*>("0123456789012345678901234567890123");
    RecordingService service;
    EXPECT_EQ(IssueWlanConnect(args, service), kErrorInvalidParameter);
    EXPECT_EQ(Join(service.calls), "post connect failed\n");
}

} // namespace
