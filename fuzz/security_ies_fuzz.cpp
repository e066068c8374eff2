// libFuzzer entry: any bytes as the information elements of a scan record (with honest or
// lying Length and IELength words) must parse without a read past the record.
#include <cstdint>
#include <cstring>
#include <vector>

#include "orvmedia/bss_record.h"
#include "orvmedia/security_ies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const uint8_t mode = data[0];
    const uint8_t* ies = data + 1;
    const size_t ieSize = size - 1;
    orv::NdisWlanBssidExHead head{};
    const uint32_t lie = (mode & 0x01) != 0 ? 64 : 0;
    head.Length = static_cast<uint32_t>(orv::kBssRecordHeadSize + ieSize + lie);
    head.IELength = static_cast<uint32_t>(ieSize + ((mode & 0x02) != 0 ? 200 : 0));
    head.InfrastructureMode = (mode & 0x04) != 0 ? 0 : 1;
    head.Privacy = (mode & 0x08) != 0 ? 1 : 0;
    // Exact-size copy so AddressSanitizer sees any read past the record.
    std::vector<uint8_t> record(sizeof head + ieSize);
    std::memcpy(record.data(), &head, sizeof head);
    if (ieSize != 0) {
        std::memcpy(record.data() + sizeof head, ies, ieSize);
    }
    (void)orv::ParseSecurityIes(record.data(), record.size());
    return 0;
}
