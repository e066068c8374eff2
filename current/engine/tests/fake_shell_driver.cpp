#include "fake_shell_driver.h"

#include <cstring>

void FakeShellDriver::LinkInfo(int* state, int* type, char* ssid, unsigned char bssid[6]) {
    *state = 1;
    *type = 1;
    std::strcpy(ssid, "Sim");
    std::memset(bssid, 0x11, 6);
}

