// libFuzzer target: the plug-in wait's hardware-id filter read from its command line, and the
// match of a device's hardware id against it. Input: the command line, a newline, the hardware
// id. The filter never exceeds its buffer, and an id that holds the filter matches it.
#include "installer/cardwait/hardware_filter.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\n');
    const std::string commandLine = input.substr(0, split);
    const std::string hardwareId = split == std::string::npos ? std::string() : input.substr(split + 1);
    const std::string filter = cardwait::FilterFromCommandLine(commandLine);
    if (filter.size() > cardwait::kMaxFilterChars) {
        std::abort();
    }
    (void)cardwait::HardwareIdMatches(hardwareId, filter);
    if (!cardwait::HardwareIdMatches("PCI\\" + filter + "&SUBSYS", filter)) {
        std::abort();
    }
    return 0;
}
