// The General tab's refresh against a recording driver: what each control shows, when the
// driver is asked, and the address blocks of the adapter and the SoftAP.
#include "current/pages/general_page_update.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Clearing the entry first and copying at most one byte less than each field leaves a zero at the
// end of every text, however long the argument is.
void FillEntry(IpInfoEntry& e, const char* ip, const char* gateway, const char* mask, const char* name,
               const char* description) {
    std::memset(&e, 0, sizeof e);
    std::strncpy(e.IpAddressText, ip, sizeof e.IpAddressText - 1);
    std::strncpy(e.GatewayText, gateway, sizeof e.GatewayText - 1);
    std::strncpy(e.SubnetMaskText, mask, sizeof e.SubnetMaskText - 1);
    std::strncpy(e.AdapterNameText, name, sizeof e.AdapterNameText - 1);
    std::strncpy(e.DescriptionText, description, sizeof e.DescriptionText - 1);
}

const uint8_t kAdapterMac[6] = {0x02, 0x7B, 0x91, 0x81, 0x92, 0xA4};
// Differs from the adapter's address in the last byte alone, so the fake can tell the two queries
// apart only by comparing all six bytes.
const uint8_t kSoftApMac[6] = {0x02, 0x7B, 0x91, 0x81, 0x92, 0xA5};

// Answers from plain members that a test sets beforehand, and logs the calls whose number or
// absence matters. The getters for dBm, address text, security, transmit rate, signal and GUID are
// not logged, so an expectation on the log says nothing about them.
class FakeDriver : public GeneralPageDriver {
public:
    ThroughputCounters ExtendedStatistics() override {
        calls.push_back("ExtendedStatistics");
        return stats;
    }
    int TxPowerPercentage() override {
        calls.push_back("GetTxPowerPercentage");
        return txPercent;
    }
    // The percentage is logged but not stored, so a later read still answers with txPercent.
    void SetTxPowerPercentage(int percent) override {
        calls.push_back("SetTxPowerPercentage " + std::to_string(percent));
    }
    int TxPowerDbm() override { return dbm; }
    std::string MacAddressText() override { return "027B918192A4"; }
    void SecurityInfo(int& encryption, int& authentication) override {
        // The parameter hides the member of the same name, hence the explicit this.
        encryption = this->encryption;
        authentication = 0;
    }
    int DynamicRate() override { return rate; }
    int RxRate() override {
        calls.push_back("RxRate");
        return rxRate;
    }
    void SignalInfo(int& s, int& q) override {
        s = signal;
        q = quality;
    }
    void MacAddress(uint8_t mac[6]) override { std::memcpy(mac, kAdapterMac, 6); }
    bool SoftApMacAddress(uint8_t mac[6]) override {
        calls.push_back("SoftApMacAddress");
        // The address is filled in even when the answer is false, so a caller that ignored the
        // return value would go on with a plausible SoftAP address and fail the tests that set
        // softApMacAnswers to false.
        std::memcpy(mac, kSoftApMac, 6);
        return softApMacAnswers;
    }
    bool IpInformation(const uint8_t mac[6], IpInfoRecord& record) override {
        // The address passed in decides which record and which success flag answer, so a test can
        // let one query fail and the other succeed.
        const bool softAp = std::memcmp(mac, kSoftApMac, 6) == 0;
        calls.push_back(softAp ? "IpInformation softap" : "IpInformation adapter");
        const IpInfoRecord& answer = softAp ? softApRecord : adapterRecord;
        // On failure the caller's record is left as it was.
        if (!(softAp ? softApAnswers : adapterAnswers))
            return false;
        std::memcpy(&record, &answer, sizeof record);
        return true;
    }
    std::string SoftApGuid() override { return guid; }

    ThroughputCounters stats{};
    // These defaults give the texts the tests expect: encryption 6 reads "AES", and 540000 at
    // 10000 per megabit reads "54 Mbps".
    int txPercent = 60, dbm = 12, encryption = 6, rate = 540000, rxRate = 0, signal = 82, quality = 71;
    bool softApMacAnswers = true, adapterAnswers = true, softApAnswers = true;
    IpInfoRecord adapterRecord{}, softApRecord{};
    std::string guid;
    std::vector<std::string> calls;
};

// The controls' state after a series of refreshes: text, shown, bar position.
struct Screen {
    // Each refresh reports changes, not a full picture, so they are laid over what earlier
    // refreshes left. A control missing from a map was never written since the screen was last
    // cleared.
    std::map<int, std::string> text;
    std::map<int, bool> shown;
    std::map<int, int> bar;
    void Apply(const GeneralPageChanges& c) {
        for (const auto& t : c.texts)
            text[t.first] = t.second;
        for (const auto& s : c.shown)
            shown[s.first] = s.second;
        for (const auto& b : c.bars)
            bar[b.first] = b.second;
    }
    // Keeps "never written" apart from "written as empty", which several tests depend on.
    std::string Text(int id) const {
        auto it = text.find(id);
        return it == text.end() ? "<untouched>" : it->second;
    }
    std::string Shown(int id) const {
        auto it = shown.find(id);
        return it == shown.end() ? "untouched" : it->second ? "shown" : "hidden";
    }
};

// A connected adapter with throughput on display. Both transmit power flags and virtual Wi-Fi keep
// their defaults, and tests switch on what they need.
GeneralPageContext LinkedContext() {
    GeneralPageContext c;
    c.statusText = "Associated";
    c.typeText = "Infrastructure";
    c.ssidText = "A&&B";
    c.adapterReady = true;
    c.linked = true;
    c.throughputShown = true;
    c.osCode = 110;
    return c;
}

class GeneralPageUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        // Entry 1 stays zeroed and so has no adapter name, which makes the single-block layout the
        // starting point of each test.
        FillEntry(driver.adapterRecord.Entry[0], "192.168.10.100", "192.168.10.1", "255.255.255.0",
                  "{6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}", "Wireless Adapter");
    }
    // The screen and the context both carry over between calls. A test that must see what one
    // refresh wrote clears the screen first.
    void Refresh(bool force) { screen.Apply(UpdateGeneralPage(driver, context, force)); }

    FakeDriver driver;
    GeneralPageContext context = LinkedContext();
    Screen screen;
};

TEST_F(GeneralPageUpdate, LinkedAdapterShowsTheLink) {
    Refresh(true);
    const struct {
        int id;
        const char* text;
    } expected[] = {
        {IDC_GP_STATUS, "Associated"},
        {IDC_GP_SSID, "A&&B"}, // a static text shows it as A&B
        {IDC_GP_NETWORK_TYPE, "Infrastructure"},
        {IDC_GP_ENCRYPTION, "AES"},
        {IDC_GP_SPEED, "54 Mbps"},
        {IDC_GP_MAC_ADDRESS, "027B918192A4"},
        {IDC_GP_SIGNAL_TEXT, "82%"},
        {IDC_GP_QUALITY_TEXT, "71%"},
        {IDC_GP_THROUGHPUT, "Tx:0.0%,Total:0.0%"},
        {IDC_GP_TX_POWER, ""},
        {IDC_GP_FIRST_IP, "192.168.10.100"},
        {IDC_GP_FIRST_MASK, "255.255.255.0"},
        {IDC_GP_FIRST_GATEWAY, "192.168.10.1"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(screen.Text(e.id), e.text) << e.id;
    EXPECT_EQ(screen.bar[IDC_GP_SIGNAL_BAR], 82);
    EXPECT_EQ(screen.bar[IDC_GP_QUALITY_BAR], 71);
    // With one address entry there is nothing to tell apart, so the description line and the whole
    // second block are hidden.
    EXPECT_EQ(screen.Shown(IDC_GP_FIRST_DESCRIPTION), "hidden");
    EXPECT_EQ(screen.Shown(IDC_GP_SECOND_IP), "hidden");
    // A refresh that got through to the addresses clears the request for a full one; compare the
    // adapter that is not ready, where it stays set.
    EXPECT_FALSE(context.needsFull);
}

// The rate is in units of 10000 per megabit, and the byte counts are chosen as a tenth of it:
// 681250 bytes are 5.45 million bits, 10.0% of 54.5 Mbps. The receive rate shows for chip 5 at
// code 110 and chip 6 at 103, but not for chip 8 at 102, although that chip can report it, so the
// version code has a say as well.
TEST_F(GeneralPageUpdate, SpeedFormsFollowTheChipAndTheVersion) {
    struct Case {
        int rate, rxRate, chip, osCode;
        const char* speed;
        uint32_t bytes; // sent and as many received since the baseline
        const char* throughput;
    } cases[] = {
        {545000, 0, 1, 110, "54.5 Mbps", 681250, "Tx:10.0%,Total:20.0%"},
        {540000, 0, 1, 110, "54 Mbps", 675000, "Tx:10.0%,Total:20.0%"},
        {540000, 300000, 5, 110, "Tx:54 Mbps Rx:30 Mbps", 675000, "Tx:10.0%,Total:20.0%"},
        {110000, 60000, 6, 103, "Tx:11 Mbps Rx:6 Mbps", 137500, "Tx:10.0%,Total:20.0%"},
        {110000, 60000, 8, 102, "11 Mbps", 137500, "Tx:10.0%,Total:20.0%"},
        {0, 0, 1, 110, "0 Mbps", 137500, "Tx:100.0%,Total:100.0%"}, // no rate: undivided, capped
    };
    for (const Case& c : cases) {
        driver.rate = c.rate;
        driver.rxRate = c.rxRate;
        context.chipCode = c.chip;
        context.osCode = c.osCode;
        // Unequal, nonzero counters show that shares are taken from a baseline. The forced refresh
        // must adopt 5 and 7 as that baseline, or the larger counts left by the previous case
        // would spoil the difference measured by the second refresh.
        driver.stats = {{5, 0, 7, 0}};
        Refresh(true);
        driver.stats.word[0] += c.bytes;
        driver.stats.word[2] += c.bytes;
        Refresh(false);
        EXPECT_EQ(screen.Text(IDC_GP_SPEED), c.speed) << c.rate << " chip " << c.chip;
        EXPECT_EQ(screen.Text(IDC_GP_THROUGHPUT), c.throughput) << c.rate << " chip " << c.chip;
    }
}

// The link's texts read "N/A", while signal and throughput go blank and the bar drops to 0.
TEST_F(GeneralPageUpdate, WithoutLinkTheTextsReadNotAvailableAndTheBaselineRestarts) {
    context.linked = false;
    driver.stats.word[0] = 77;
    Refresh(false);
    EXPECT_EQ(screen.Text(IDC_GP_NETWORK_TYPE), "N/A");
    EXPECT_EQ(screen.Text(IDC_GP_ENCRYPTION), "N/A");
    EXPECT_EQ(screen.Text(IDC_GP_SPEED), "N/A");
    EXPECT_EQ(screen.Text(IDC_GP_SIGNAL_TEXT), "");
    EXPECT_EQ(screen.bar[IDC_GP_QUALITY_BAR], 0);
    EXPECT_EQ(screen.Text(IDC_GP_THROUGHPUT), "");
    // Without a link the baseline follows the counter, so traffic counted before a connection does
    // not show up as a share of the new one.
    EXPECT_EQ(context.baseline.word[0], 77u);
}

// Until the adapter is ready the first block shows zero addresses. With virtual Wi-Fi on, the
// second block is shown with zeros too. With it off that block is hidden, and the version code
// decides whether the first description is hidden as well (104) or left alone (110).
TEST_F(GeneralPageUpdate, AdapterNotReadyShowsNoAddresses) {
    struct Case {
        bool vwifi;
        int osCode;
        const char* secondIp;
        const char* second;
        const char* firstDescription;
    } cases[] = {
        {true, 110, "0.0.0.0", "shown", "shown"},
        {false, 110, "<untouched>", "hidden", "untouched"},
        {false, 104, "<untouched>", "hidden", "hidden"},
    };
    for (const Case& c : cases) {
        screen = {};
        context = LinkedContext();
        context.adapterReady = false;
        context.needsFull = true;
        context.vwifiEnabled = c.vwifi;
        context.osCode = c.osCode;
        driver.calls.clear();
        Refresh(false);
        EXPECT_EQ(screen.Text(IDC_GP_FIRST_IP), "0.0.0.0");
        EXPECT_EQ(screen.Text(IDC_GP_FIRST_GATEWAY), "0.0.0.0");
        EXPECT_EQ(screen.Text(IDC_GP_ENCRYPTION), "N/A");
        EXPECT_EQ(screen.Text(IDC_GP_SECOND_IP), c.secondIp) << c.vwifi << " " << c.osCode;
        EXPECT_EQ(screen.Shown(IDC_GP_SECOND_GATEWAY_LABEL), c.second) << c.vwifi << " " << c.osCode;
        EXPECT_EQ(screen.Shown(IDC_GP_FIRST_DESCRIPTION), c.firstDescription) << c.vwifi << " " << c.osCode;
        // The request for a full refresh has to survive, because the addresses and the transmit
        // power were not filled in this time.
        EXPECT_TRUE(context.needsFull);
        EXPECT_EQ(screen.Text(IDC_GP_TX_POWER), "<untouched>");
        // The log was cleared just before the refresh, so this covers that one call: no address
        // query may go out for either address.
        for (const std::string& call : driver.calls)
            EXPECT_EQ(call.find("IpInformation"), std::string::npos) << call;
    }
}

TEST_F(GeneralPageUpdate, TransmitPowerAsPercentageOrDbm) {
    context.txPowerShown = true;
    Refresh(false);
    Refresh(false);
    EXPECT_EQ(screen.Text(IDC_GP_TX_POWER), "60 %");
    EXPECT_EQ(context.txPowerPercent, 60);
    int reads = 0;
    // The comparison yields 0 or 1, so the sum is the number of reads. Two refreshes must give
    // one, since the first keeps its result in the context.
    for (const std::string& call : driver.calls)
        reads += call == "GetTxPowerPercentage";
    EXPECT_EQ(reads, 1) << "read once while unknown";

    context.txPowerShown = false;
    context.ccxTxPowerShown = true;
    Refresh(false);
    // 10 to the power of 12/10 is about 15.85, shown with one decimal as 15.8. This form uses the
    // driver's dBm value, not the percentage kept above.
    EXPECT_EQ(screen.Text(IDC_GP_TX_POWER), "12 (dBm) <=> 15.8 (mW)");

    context.linkStateBusy = true;
    // Cleared so that the dBm text of the last refresh cannot hide whether this one wrote to the
    // control while the link state is busy.
    screen = {};
    Refresh(false);
    EXPECT_EQ(screen.Text(IDC_GP_TX_POWER), "<untouched>");
}

// A valid stored value is sent to the driver and becomes the result. Anything else, trailing
// characters included, is ignored and the driver's own setting, 60, is read instead.
TEST_F(GeneralPageUpdate, StoredTransmitPowerIsSentOnlyWhenValid) {
    struct Case {
        const char* stored;
        int percent;
        const char* call;
    } cases[] = {
        {"45", 45, "SetTxPowerPercentage 45"}, {"100", 100, "SetTxPowerPercentage 100"},
        {"", 60, "GetTxPowerPercentage"},      {"0", 60, "GetTxPowerPercentage"},
        {"101", 60, "GetTxPowerPercentage"},   {"-5", 60, "GetTxPowerPercentage"},
        {"5x", 60, "GetTxPowerPercentage"},    {"abc", 60, "GetTxPowerPercentage"},
    };
    for (const Case& c : cases) {
        driver.calls.clear();
        EXPECT_EQ(StartTxPowerPercent(c.stored, driver), c.percent) << c.stored;
        // Comparing the whole log also proves that setting and reading exclude each other.
        EXPECT_EQ(driver.calls, std::vector<std::string>{c.call}) << c.stored;
    }
}

TEST_F(GeneralPageUpdate, SecondEntryGoesFirstAndTheAdapterSecond) {
    // Giving entry 1 a name is what changes the layout: it takes the first block whether virtual
    // Wi-Fi is on or off, and the flag decides whether entry 0 follows in the second block or that
    // block is hidden.
    FillEntry(driver.adapterRecord.Entry[1], "192.168.137.1", "0.0.0.0", "255.255.255.0",
              "{7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E}", "Virtual WiFi");
    for (bool vwifi : {true, false}) {
        screen = {};
        context.vwifiEnabled = vwifi;
        Refresh(false);
        EXPECT_EQ(screen.Text(IDC_GP_FIRST_DESCRIPTION), "Virtual WiFi");
        EXPECT_EQ(screen.Text(IDC_GP_FIRST_IP), "192.168.137.1");
        EXPECT_EQ(screen.Shown(IDC_GP_FIRST_DESCRIPTION), "shown");
        EXPECT_EQ(screen.Text(IDC_GP_SECOND_IP), vwifi ? "192.168.10.100" : "<untouched>");
        EXPECT_EQ(screen.Shown(IDC_GP_SECOND_IP), vwifi ? "shown" : "hidden");
    }
}

// The driver's GUID is put in upper case and braces before it is compared with the name of entry
// 0. A match picks entry 0; an empty or unknown GUID picks entry 1. Gateway and mask treat an
// empty text differently: the empty gateway of entry 0 is written, the empty mask of entry 1 is
// not.
TEST_F(GeneralPageUpdate, SoftApEntryIsPickedByItsGuid) {
    context.vwifiEnabled = true;
    FillEntry(driver.softApRecord.Entry[0], "192.168.137.1", "", "255.255.255.0",
              "{7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E}", "Virtual WiFi");
    FillEntry(driver.softApRecord.Entry[1], "10.0.0.9", "10.0.0.1", "", "{OTHER}", "");
    struct Case {
        const char* guid;
        const char* ip;
        const char* gateway;
        const char* mask; // an empty mask keeps what the block showed
        const char* guidText;
    } cases[] = {
        {"7c2a3d4e-5f60-4b7c-9d8e-0f1a2b3c4d5e", "192.168.137.1", "", "255.255.255.0",
         "{7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E}"},
        {"", "10.0.0.9", "10.0.0.1", "<untouched>", ""},
        {"DEADBEEF", "10.0.0.9", "10.0.0.1", "<untouched>", "{DEADBEEF}"},
    };
    for (const Case& c : cases) {
        screen = {};
        // Without this the text of the previous case could still stand in the context, and the
        // case with an empty GUID could not be told from one that kept the old text.
        context.softApGuidText.clear();
        driver.guid = c.guid;
        Refresh(false);
        EXPECT_EQ(screen.Text(IDC_GP_SECOND_IP), c.ip) << c.guid;
        EXPECT_EQ(screen.Text(IDC_GP_SECOND_GATEWAY), c.gateway) << c.guid;
        EXPECT_EQ(screen.Text(IDC_GP_SECOND_MASK), c.mask) << c.guid;
        EXPECT_EQ(context.softApGuidText, c.guidText) << c.guid;
        EXPECT_EQ(screen.Text(IDC_GP_FIRST_IP), "<untouched>") << "the first block keeps what it showed";
        EXPECT_EQ(screen.Shown(IDC_GP_SECOND_GATEWAY_LABEL), "shown");
        EXPECT_EQ(screen.Shown(IDC_GP_FIRST_DESCRIPTION), "shown");
    }

    driver.softApMacAnswers = false; // no SoftAP address: the adapter's entry alone
    screen = {};
    Refresh(false);
    EXPECT_EQ(screen.Text(IDC_GP_FIRST_IP), "192.168.10.100");
    EXPECT_EQ(screen.Shown(IDC_GP_SECOND_IP), "hidden");
}

TEST_F(GeneralPageUpdate, AddressQueryFailingOrUnterminatedIsHandled) {
    driver.adapterAnswers = false;
    Refresh(false);
    // A failed query changes neither texts nor visibility, so the page keeps the last known
    // addresses.
    EXPECT_EQ(screen.Text(IDC_GP_FIRST_IP), "<untouched>");
    EXPECT_EQ(screen.Shown(IDC_GP_SECOND_IP), "untouched");

    // Every field full to its end without a terminator: each text stops at its field.
    driver.adapterAnswers = true;
    std::memset(&driver.adapterRecord, 'x', sizeof driver.adapterRecord);
    // With its name full of x's, entry 1 would count as named and move into the first block.
    // Emptying the name keeps entry 0 there.
    std::memset(driver.adapterRecord.Entry[1].AdapterNameText, 0,
                sizeof driver.adapterRecord.Entry[1].AdapterNameText);
    Refresh(false);
    // Exactly the twenty characters of the field: a read that looked for a terminator would run on
    // into the x's behind it.
    EXPECT_EQ(screen.Text(IDC_GP_FIRST_IP), std::string(20, 'x'));
    EXPECT_EQ(screen.Text(IDC_GP_FIRST_GATEWAY), std::string(20, 'x'));
    EXPECT_EQ(screen.Text(IDC_GP_FIRST_MASK), std::string(20, 'x'));
}

TEST(GeneralPageTexts, AddressGatewayIsEmptyWithoutAddress) {
    FakeDriver driver;
    FillEntry(driver.adapterRecord.Entry[0], "0.0.0.0", "192.168.1.1", "0.0.0.0", "{A}", "Adapter");
    GeneralPageContext context = LinkedContext();
    Screen screen;
    screen.Apply(UpdateGeneralPage(driver, context, false));
    EXPECT_EQ(screen.Text(IDC_GP_FIRST_GATEWAY), "");
    EXPECT_EQ(screen.Text(IDC_GP_FIRST_IP), "0.0.0.0");
    EXPECT_EQ(TxPowerPercentText(7), "7 %");
}

} // namespace
