/*
 * Starts and ends GDI+ for the process. The token doubles as the running flag, and the mutex
 * guards it, so a second caller waits for a start in progress and then sees its result.
 */
#include "platform/win/gdiplus_session.h"

#include <windows.h>

#include <gdiplus.h>

#include <mutex>

namespace sv::win {

namespace {
std::mutex g_gdiplusMutex;
ULONG_PTR g_gdiplusToken = 0;
} // namespace

bool StartGdiplusOnce() {
    std::lock_guard<std::mutex> lock(g_gdiplusMutex);
    if (g_gdiplusToken)
        return true;
    Gdiplus::GdiplusStartupInput input; // version 1, no debug callback, own background thread
    // A failed start leaves the token at 0, so the next call tries again.
    if (Gdiplus::GdiplusStartup(&g_gdiplusToken, &input, nullptr) != Gdiplus::Ok)
        g_gdiplusToken = 0;
    return g_gdiplusToken != 0;
}

uintptr_t GdiplusSessionToken() {
    std::lock_guard<std::mutex> lock(g_gdiplusMutex);
    return g_gdiplusToken;
}

void EndGdiplusSession() {
    std::lock_guard<std::mutex> lock(g_gdiplusMutex);
    if (g_gdiplusToken)
        Gdiplus::GdiplusShutdown(g_gdiplusToken);
    g_gdiplusToken = 0;
}

} // namespace sv::win
