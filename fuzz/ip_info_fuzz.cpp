// libFuzzer target: the General tab's refresh over NetAddrLib's address records.
// Input: one byte of switches (bit 0 the SoftAP is enabled, bit 1 the SoftAP's address is
// read, bit 2 the second query answers), then the bytes of the adapter's record and of the
// SoftAP's record as NetAddrLib fills them (missing bytes are zero). Any texts without
// terminators give address texts that end within their fields.
#include "current/pages/general_page_update.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class RecordDriver : public GeneralPageDriver {
public:
    ThroughputCounters ExtendedStatistics() override { return {}; }
    int TxPowerPercentage() override { return 50; }
    void SetTxPowerPercentage(int) override {}
    int TxPowerDbm() override { return 10; }
    std::string MacAddressText() override { return "027B918192A4"; }
    void SecurityInfo(int& encryption, int& authentication) override { encryption = authentication = 0; }
    int DynamicRate() override { return 540000; }
    int RxRate() override { return 0; }
    void SignalInfo(int& signal, int& quality) override { signal = quality = 50; }
    void MacAddress(uint8_t mac[6]) override { std::memset(mac, 0x02, 6); }
    bool SoftApMacAddress(uint8_t mac[6]) override {
        std::memset(mac, 0x06, 6);
        return softApMacRead;
    }
    bool IpInformation(const uint8_t mac[6], IpInfoRecord& record) override {
        const bool softAp = mac[0] == 0x06;
        if (softAp && !softApAnswers)
            return false;
        std::memcpy(&record, softAp ? &softApRecord : &adapterRecord, sizeof record);
        return true;
    }
    std::string SoftApGuid() override { return "7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E"; }

    bool softApMacRead = false, softApAnswers = false;
    IpInfoRecord adapterRecord{}, softApRecord{};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    RecordDriver driver;
    driver.softApMacRead = (data[0] & 2) != 0;
    driver.softApAnswers = (data[0] & 4) != 0;
    GeneralPageContext context;
    context.adapterReady = true;
    context.linked = true;
    context.osCode = 110;
    context.vwifiEnabled = (data[0] & 1) != 0;
    const size_t rest = size - 1;
    const size_t first = rest < sizeof(IpInfoRecord) ? rest : sizeof(IpInfoRecord);
    std::memcpy(&driver.adapterRecord, data + 1, first);
    const size_t second = rest - first < sizeof(IpInfoRecord) ? rest - first : sizeof(IpInfoRecord);
    std::memcpy(&driver.softApRecord, data + 1 + first, second);

    const GeneralPageChanges changes = UpdateGeneralPage(driver, context, false);
    for (const auto& text : changes.texts) {
        if (text.second.size() > sizeof(IpInfoEntry::DescriptionText))
            std::abort();
    }
    return 0;
}
