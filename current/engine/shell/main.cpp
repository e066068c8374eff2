// The program T914-V3-VEV7: its application object and entry point.
#include "current/engine/runtime/globals.h"
#include "current/engine/shell/svwlan_app.h"

// Constructed between the global objects of globals.cpp, where the program's order puts it.
SV_CONSTRUCT_APP CSvWLanApp theApp;

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
