// libFuzzer target: the chip and settings file worked out from the driver name the driver
// library's adapter list gives. Whatever the name, the settings file stays a plain file name
// inside the program folder and the chip is one of the known models.
#include "current/engine/core/chip_detect.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr char kProgramFolder[] = "C:\\Program Files\\T914\\";

bool StaysInFolder(const std::string& path) {
    const std::string folder = kProgramFolder;
    if (path.compare(0, folder.size(), folder) != 0 || path.size() == folder.size()) {
        return false;
    }
    const std::string name = path.substr(folder.size());
    return name.find("..") == std::string::npos && name.find_first_of("\\/:") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string driverName(reinterpret_cast<const char*>(data), size);
    const ChipDetection chip =
        DetectChipFromDriverName(driverName, kProgramFolder, [](const std::string&) { return true; });
    if (!StaysInFolder(chip.settingsFile)) {
        std::abort();
    }
    bool known = chip.chipCode == 1;
    for (int i = 0; i < kChipModelCount; ++i) {
        known = known || chip.chipCode == kChipModels[i].chipCode;
    }
    if (!known) {
        std::abort();
    }
    return 0;
}
