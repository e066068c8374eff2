// The application object's start-up road run in-process (over a driver without adapter): what
// it leaves running for the rest of the program, and what its end takes down again.
#include "current/engine/runtime/globals.h"
#include "current/engine/shell/svwlan_app.h"
#include "platform/mfc/ole_message_filter.h"
#include "platform/mfc/wnd.h"
#include "platform/win/message_loop.h"
#include "platform/win/registry_key.h"

#include <winsock2.h>
// After winsock2.h, which must come before windows.h's own winsock.
#include <gdiplus.h>

#include <gtest/gtest.h>

#include <string>

// The program's own application object, in its place among the global objects.
SV_CONSTRUCT_APP CSvWLanApp theApp;

namespace {

constexpr char kUserKey[] = "Software\\Local AppWizard-Generated Applications";

// True when GDI+ draws on a small bitmap.
bool GdiplusDraws() {
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (Gdiplus::DllExports::GdipCreateBitmapFromScan0(8, 8, 0, PixelFormat24bppRGB, nullptr, &bitmap) !=
        Gdiplus::Ok)
        return false;
    Gdiplus::GpGraphics* graphics = nullptr;
    bool drawn = Gdiplus::DllExports::GdipGetImageGraphicsContext(bitmap, &graphics) == Gdiplus::Ok &&
                 Gdiplus::DllExports::GdipGraphicsClear(graphics, 0xFF336699) == Gdiplus::Ok;
    if (graphics)
        Gdiplus::DllExports::GdipDeleteGraphics(graphics);
    Gdiplus::DllExports::GdipDisposeImage(bitmap);
    return drawn;
}

} // namespace

TEST(SvWLanAppTest, StartUpStartsGdiplusQuietsOleAndKeepsUserSettingsBelowTheRegistryKey) {
    // Windows are found by title on the one desktop the tests share: this program's is its own.
    g_programWindowTitle = "SvWLan app test " + std::to_string(GetCurrentProcessId());
    char commandLine[] = "";
    theApp.m_lpCmdLine = commandLine;
    sv::win::RegistryKey::DeleteTree(HKEY_CURRENT_USER, kUserKey);

    ASSERT_TRUE(theApp.InitInstance());
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    EXPECT_NE(theApp.GdiplusToken(), 0u);
    EXPECT_TRUE(GdiplusDraws());
    EXPECT_FALSE(AfxOleGetMessageFilter()->IsBusyDialogEnabled());
    EXPECT_FALSE(AfxOleGetMessageFilter()->IsNotRespondingDialogEnabled());
    IMessageFilter* current = nullptr;
    CoRegisterMessageFilter(nullptr, &current); // take it out to look at it, then put it back
    EXPECT_EQ(current, static_cast<IMessageFilter*>(AfxOleGetMessageFilter()));
    CoRegisterMessageFilter(current, nullptr);

    EXPECT_TRUE(theApp.WriteProfileString("Settings", "Probe", "here"));
    char text[16] = {};
    DWORD size = sizeof text;
    EXPECT_EQ(RegGetValueA(HKEY_CURRENT_USER, (std::string(kUserKey) + "\\SvWLAN\\Settings").c_str(), "Probe",
                           RRF_RT_REG_SZ, nullptr, text, &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(text, "here");
    EXPECT_EQ(theApp.m_nMaxMRU, 4u);

    theApp.m_pMainWnd->DestroyWindow();
    MSG quit{};
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    sv::win::PumpPendingMessages();
    theApp.ExitInstance();
    EXPECT_EQ(theApp.GdiplusToken(), 0u);
    sv::win::RegistryKey::DeleteTree(HKEY_CURRENT_USER, kUserKey);
}
