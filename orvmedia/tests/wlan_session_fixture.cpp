/*
 * Holds the steps a session test is built from: load the library and window, open a session, then
 * record posted messages into the fixture. LoadDllAndWindow has to run before OpenSession, which
 * checks both results first.
 */
#include "orvmedia/tests/wlan_session_fixture.h"

#include "platform/win/message_loop.h"

#include <string>

OrvConnectDll* OrvMediaSessionTest::dll_ = nullptr;
HWND OrvMediaSessionTest::window_ = nullptr;

void OrvMediaSessionTest::LoadDllAndWindow(bool withConnect) {
    dll_ = new OrvConnectDll();
    if (withConnect) {
        dll_->LoadWithConnect();
    } else {
        dll_->Load();
    }
    window_ = CreateRecordingWindow();
}

void OrvMediaSessionTest::OpenSession(int interfaces) {
    // A failed ASSERT leaves only this function; the calling test continues unless it checks for a
    // fatal failure.
    ASSERT_NE(nullptr, dll_->module);
    ASSERT_NE(nullptr, window_);
    char out[4096];
    ASSERT_EQ(interfaces, dll_->EnumInterface(out));
    ASSERT_EQ(0, dll_->SelectInterface(kAdapter, window_));
}

void OrvMediaSessionTest::StartRecording() {
    g_posted = &posted_;
    sv::win::PumpPendingMessages();
    // Cleared after the pump, so messages delivered by it do not count for the test.
    posted_.clear();
}

// g_posted points into the fixture object, so it must be reset before that object is destroyed.
void OrvMediaSessionTest::StopRecording() {
    g_posted = nullptr;
}

int main(int argc, char** argv) {
    // A fresh shared state for the stand-in of this test program.
    char folder[MAX_PATH] = {};
    if (GetEnvironmentVariableA("SV_SIM_STATE", folder, MAX_PATH) > 0) {
        CreateDirectoryA(folder, nullptr);
        DeleteFileA((std::string(folder) + "\\state.log").c_str());
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
