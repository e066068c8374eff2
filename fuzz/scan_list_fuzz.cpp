// libFuzzer target: the scan list built from the WLAN service's BSS entries. Any entry (a
// lying SSID length, any rates and elements) appended to a list of any size, starting with a
// lying or honest item count, must stay inside the list; each record written is then read
// back as the library's callers read it.
#include "orvmedia/bss_record.h"
#include "orvmedia/security_ies.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Input: list size (2 bytes), initial item count, SSID length, rate count, BSS type, PHY type,
// RSSI, beacon period (2), capability (2), centre frequency (4), BSSID (6), SSID (32), then the
// rates (2 bytes each) and the information elements.
constexpr size_t kFixedSize = 2 + 1 + 1 + 1 + 1 + 1 + 1 + 2 + 2 + 4 + 6 + 32;
constexpr int kMaxEntries = 4;

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kFixedSize) {
        return 0;
    }
    const size_t listSize = U16(data);
    const uint32_t initialCount = data[2];
    orv::BssEntryView entry;
    entry.ssidLength = data[3];
    const uint32_t rateCount = data[4];
    entry.bssType = data[5];
    entry.phyType = data[6];
    entry.rssi = static_cast<int8_t>(data[7]);
    entry.beaconPeriod = U16(data + 8);
    entry.capability = U16(data + 10);
    entry.centerFrequencyKhz = uint32_t{U16(data + 12)} | uint32_t{U16(data + 14)} << 16;
    std::memcpy(entry.bssid, data + 16, sizeof entry.bssid);
    entry.ssid = data + 22; // the service's SSID field always holds 32 bytes
    size_t pos = kFixedSize;

    // Exact-size copies, so AddressSanitizer sees any read past what the service handed over.
    std::vector<uint16_t> rates;
    for (uint32_t i = 0; i < rateCount && pos + 2 <= size; ++i, pos += 2) {
        rates.push_back(U16(data + pos));
    }
    entry.rates = rates.data();
    entry.rateCount = static_cast<uint32_t>(rates.size());
    std::vector<uint8_t> ies(data + pos, data + size);
    entry.ies = ies.empty() ? nullptr : ies.data();
    entry.ieSize = static_cast<uint32_t>(ies.size());

    std::vector<uint8_t> list(listSize);
    if (listSize >= sizeof(uint32_t)) {
        list[0] = static_cast<uint8_t>(initialCount);
    }
    int added = 0;
    while (added < kMaxEntries && orv::ConvertBssEntry(list.data(), list.size(), entry)) {
        ++added;
    }
    if (added == 0 || initialCount != 0) {
        return 0;
    }
    // The list we wrote: every record inside it, each one read back.
    size_t offset = sizeof(uint32_t);
    for (int i = 0; i < added; ++i) {
        orv::NdisWlanBssidExHead head;
        std::memcpy(&head, list.data() + offset, sizeof head);
        if (head.Length < orv::kBssRecordHeadSize || head.Length > list.size() - offset) {
            std::abort();
        }
        std::vector<uint8_t> record(list.data() + offset, list.data() + offset + head.Length);
        (void)orv::ParseSecurityIes(record.data(), record.size());
        offset += head.Length;
    }
    return 0;
}
