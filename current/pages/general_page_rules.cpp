/*
 * Pure calculations and choices over values the caller has already read; nothing here keeps state
 * or calls the driver.
 */
#include "current/pages/general_page_rules.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kOsCodeWithVirtualWifi = 109;
constexpr float kShareCap = 10000.0f; // shown as 100.0 %
constexpr uint32_t kBitsPerByte = 8;
constexpr uint32_t kBitsPerHalfMbpsPercent = 50; // 500 kbit/s over 100 shares over 100 steps

// Works in hundredths of a percent. With halfMbps 108 the divisor is 108 * 50 = 5400, so
// 27,000,000 bits give 5000, which the caller divides by 100 and prints as 50.0%.
float Share(uint32_t bits, uint32_t divisor) {
    if (divisor && bits)
        bits /= divisor;
    const float share = static_cast<float>(bits);
    return share > kShareCap ? kShareCap : share;
}

} // namespace

// Returns a reference into `texts`, which must outlive its use.
const std::string& EncryptionNameOf(int status, const EncryptionTexts& texts) {
    switch (status) {
    case 0:
        return texts.wep;
    case 4:
    case 5:
        return texts.tkip;
    case 6:
    case 7:
        return texts.aes;
    default:
        return texts.none;
    }
}

std::string ThroughputShareText(const ThroughputCounters& baseline, const ThroughputCounters& now,
                                int halfMbps) {
    // Unsigned subtraction stays right when a counter wraps once: from 0xFFFFFFF0 to 0x10 is 32
    // bytes.
    const uint32_t tx = (now.word[0] - baseline.word[0]) * kBitsPerByte;
    const uint32_t total = tx + (now.word[2] - baseline.word[2]) * kBitsPerByte;
    const uint32_t divisor = halfMbps > 0 ? static_cast<uint32_t>(halfMbps) * kBitsPerHalfMbpsPercent : 0;
    char text[64];
    std::snprintf(text, sizeof text, "Tx:%3.1f%%,Total:%3.1f%%", Share(tx, divisor) / 100,
                  Share(total, divisor) / 100);
    return text;
}

std::string TxPowerDbmText(int dbm) {
    char text[64];
    // Dividing by 10.0 keeps the fraction: 17 dBm gives 50.1 mW, 20 dBm gives 100.0 mW.
    std::snprintf(text, sizeof text, "%d (dBm) <=> %2.1f (mW)", dbm, std::pow(10.0, dbm / 10.0));
    return text;
}

int StoredTxPowerPercent(const char* text) {
    if (!text || !*text)
        return 0;
    char* end = nullptr;
    // strtol reports overflow only through errno, so an old value must be cleared first. The *end
    // test rejects trailing text: "50%" gives 0.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno || *end || value < 1 || value > 100)
        return 0;
    return static_cast<int>(value);
}

AddressLayout ChooseAddressLayout(const AddressBlockFacts& f) {
    if (f.osCode < kOsCodeWithVirtualWifi || (!f.vwifiEnabled && !f.entry1Named))
        return AddressLayout::Entry0Only;
    if (f.entry1Named)
        return AddressLayout::Entry1ThenEntry0;
    // Reached only with virtual WiFi enabled and entry 1 unnamed.
    return f.softApMacRead ? AddressLayout::SoftApSecondBlock : AddressLayout::Entry0Only;
}

bool SoftApIsEntry0(const std::string& upperGuid, const std::string& entry0Name) {
    // An empty GUID would be found in every name, hence the first test.
    return !upperGuid.empty() && entry0Name.find(upperGuid) != std::string::npos;
}
