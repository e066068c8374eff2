// A library the tests load after the program forced 96 DPI: it tells what its own import of
// GetDeviceCaps reaches and what the screen's horizontal DPI is through it.
#include <windows.h>

extern "C" __declspec(dllexport) FARPROC ProbeGetDeviceCapsImport() {
    return reinterpret_cast<FARPROC>(&GetDeviceCaps);
}

extern "C" __declspec(dllexport) int ProbeLogPixelsX() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}
