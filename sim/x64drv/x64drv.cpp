// x64drv.exe: "x64drv 0 <GUID>" disables and "x64drv 1 <GUID>" enables the simulated
// adapter with that GUID, through the simulation's shared state. Exit code 0 when done,
// 1 on a malformed command line.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "sim/env/sim_env.h"
#include "sim/world/shared_state.h"

namespace {

constexpr size_t kMinGuidLength = 4;
constexpr size_t kMaxGuidLength = 49;

// GUID texts: letters, digits, braces and hyphens only, so the key stays one line.
bool IsGuidText(const char* text) {
    size_t length = strnlen(text, kMaxGuidLength + 1);
    if (length < kMinGuidLength || length > kMaxGuidLength)
        return false;
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '{' && c != '}' && c != '-')
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "0") != 0 && std::strcmp(argv[1], "1") != 0) ||
        !IsGuidText(argv[2])) {
        std::fprintf(stderr, "usage: x64drv 0|1 <adapter GUID>\n");
        return 1;
    }
    OpenSimState()->SetInt(std::string("adapter.") + argv[2] + ".disabled", argv[1][0] == '0' ? 1 : 0);
    return 0;
}
