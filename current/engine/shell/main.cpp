// The program T914-V3-VEV7: its application object and entry point.
#include "current/engine/shell/svwlan_app.h"

CSvWLanApp theApp;

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
