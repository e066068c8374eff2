// For CAutoconf's Wine tests: the destination setting, the exchange's thread with the seams set
// so that only the test ticks (through AutoconfTimerProc), and waits by pumping.
#pragma once

#include "current/engine/runtime/globals.h"
#include "current/pages/autoconf.h"
#include "platform/win/message_loop.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

#include <string>

// Runs one exchange object per test on its own thread and lets the test decide when time passes. A
// derived SetUp opens the adapter, calls SetDestination and then StartExchangeThread; the test
// calls Start on m_autoconf, waits for states and ticks. TearDown ends the thread and puts the
// process-wide seams back.
class AutoconfFixture : public ::testing::Test {
protected:
    static constexpr DWORD kWaitMs = 5000;
    // Longer than any test: the real timer never ticks.
    static constexpr UINT kNoRealTicksMs = 0x7FFFFFFF;
    static constexpr UINT kRealTickMs = 1000;

    static std::string TempSettingsIni(const char* name) {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        return std::string(temp) + name + "-" + std::to_string(GetCurrentProcessId()) + ".ini";
    }
    static void NoWait(unsigned) {}

    void SetDestination(const std::string& settingsIni, const char* text) {
        // Start looks the destination up through these globals, so a test can change it between
        // two starts.
        g_settingsIniPath = settingsIni;
        g_uiConfigSection = "UI Config";
        ASSERT_TRUE(
            WritePrivateProfileStringA("UI Config", "EzConfigDestination", text, settingsIni.c_str()));
    }
    void StartExchangeThread() {
        // Both seams are set before the thread exists, so it does not start with the real wait or
        // period.
        SetAutoconfWaitFunction(NoWait);
        SetAutoconfTickPeriod(kNoRealTicksMs);
        SV_GetMacAddress(m_mac);
        m_autoconf = StartAutoconfThread();
        ASSERT_NE(nullptr, m_autoconf);
    }
    void TearDown() override {
        // The thread ends before the seams are restored, so the exchange does not run on real
        // ticks.
        EndAutoconfThread(m_autoconf);
        EXPECT_EQ(nullptr, g_activeAutoconf.load());
        SetAutoconfWaitFunction(nullptr);
        SetAutoconfTickPeriod(kRealTickMs);
    }

    void Tick(int count = 1) {
        // Calls the timer procedure directly, so the ticks have been delivered when this returns.
        for (int i = 0; i < count; ++i)
            AutoconfTimerProc(nullptr, WM_TIMER, 1, 0);
    }
    bool WaitForState(AutoconfState state) {
        return sv::win::PumpUntil([&] { return m_autoconf->Exchange().State() == state; }, kWaitMs);
    }

    unsigned char m_mac[kSvMacTextSize] = {};
    CAutoconf* m_autoconf = nullptr;
};
