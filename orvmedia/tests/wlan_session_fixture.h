// The fixture of the tests that drive OrvMedia.dll, loaded by file name as the clients load
// it, against the Native Wifi stand-in: the library and a recording window once per program,
// a session on the adapter before each test, and the WLAN event messages posted meanwhile.
// The source also holds the programs' main, which starts the stand-in's shared state afresh.
#pragma once

#include "orvmedia/tests/connect_exports_loader.h"
#include "orvmedia/tests/posted_events.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

class OrvMediaSessionTest : public testing::Test {
protected:
    static constexpr char kAdapter[] = "T-914v3 Wireless PCI Adapter";
    static constexpr DWORD kWaitMs = 5000;

    // Loads the library with the exports of its first half, and with the link, connect,
    // profile and certificate exports too when `withConnect`; makes the recording window.
    static void LoadDllAndWindow(bool withConnect);

    // Enumerates the interfaces (expecting `interfaces`) and selects kAdapter for the
    // recording window. A new session closes the old handle, so nothing of an earlier test
    // arrives later.
    void OpenSession(int interfaces);
    // Records into posted_ from here on, after what is already queued has been delivered.
    void StartRecording();
    void StopRecording();

    static OrvConnectDll* dll_;
    static HWND window_;
    std::vector<Posted> posted_;
};
