// Imports nothing newer than Windows 2000: the import check passes it.
#include <windows.h>

int main() {
    return GetTickCount() == 0 ? 1 : 0;
}
