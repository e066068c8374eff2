#include "installer/cardwait/cardwait.h"

#include "installer/cardwait/hardware_filter.h"

#include <setupapi.h>

#include <cstring>

namespace cardwait {

namespace {

constexpr DWORD kClassGuidRoom = 10;
constexpr DWORD kHardwareIdBytes = 1000;

} // namespace

int CountDevices(const char* className, const std::string& filter) {
    // Zeroed: a class name without a registered class succeeds with no GUID, and the list
    // below ignores the GUID anyway (every class is listed).
    GUID guids[kClassGuidRoom] = {};
    DWORD required = 0;
    if (!SetupDiClassGuidsFromNameA(className, guids, kClassGuidRoom, &required))
        return 0;
    HDEVINFO devices = SetupDiGetClassDevsA(&guids[0], nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    if (devices == INVALID_HANDLE_VALUE)
        return 0;
    int count = 0;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        char hardwareIds[kHardwareIdBytes] = {};
        DWORD type = 0;
        if (!SetupDiGetDeviceRegistryPropertyA(devices, &device, SPDRP_HARDWAREID, &type,
                                               reinterpret_cast<BYTE*>(hardwareIds), sizeof hardwareIds,
                                               nullptr))
            continue;
        // The first string of the list; a value that fills the buffer is cut at its end.
        std::string first(hardwareIds, strnlen(hardwareIds, sizeof hardwareIds));
        if (HardwareIdMatches(first, filter))
            ++count;
    }
    SetupDiDestroyDeviceInfoList(devices);
    return count;
}

} // namespace cardwait
