// libFuzzer target: the placeholder profile's pick among the driver's site survey entries.
// Input: the record's flag word (4 bytes), then survey entries as the driver fills them. Any
// entries (SSIDs without a terminator among them) give a terminated SSID taken from one of them.
#include "common/profile_record.h"
#include "current/engine/link/link_plan.h"
#include "svllib/svl_records.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(uint32_t)) {
        return 0;
    }
    ProfileRecord record{};
    std::memcpy(&record.Flags.Bits, data, sizeof record.Flags.Bits);
    const size_t count = (size - sizeof(uint32_t)) / sizeof(SiteSurveyEntry);
    // An exact-size heap copy, so any read past the last entry is reported.
    std::unique_ptr<SiteSurveyEntry[]> entries(new SiteSurveyEntry[count]);
    std::memcpy(entries.get(), data + sizeof(uint32_t), count * sizeof(SiteSurveyEntry));
    if (PickNetworkFromSurvey(record, entries.get(), static_cast<int>(count))) {
        if (ProfileTextLength(record.Ssid) >= sizeof record.Ssid || record.Ssid[0] == '\0') {
            std::abort();
        }
    }
    return 0;
}
