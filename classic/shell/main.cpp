// SvWlan.exe: the classic client.
#include "classic/shell/classic_program.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return RunClassicProgram();
}
