// libFuzzer target: the simulated world's scenario INI reader over any text.
#include "sim/world/scenario.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)ParseScenario(std::string(reinterpret_cast<const char*>(data), size), "fuzz.ini");
    return 0;
}
