// Imports GetTickCount64 directly, which Windows 2000 and XP lack: the import check fails it.
// The header declares it only from Windows Vista on, whatever Windows the tree serves.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#include <windows.h>

int main() {
    return GetTickCount64() == 0 ? 1 : 0;
}
