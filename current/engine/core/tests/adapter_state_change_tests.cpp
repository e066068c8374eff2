// Disabling and enabling the adapter: the steps per system, the sharing stop, the GUID checks
// and x64drv's command line.
#include "current/engine/core/adapter_state_change.h"

#include "current/engine/core/os_version_code.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A GUID in full form: 36 characters and two braces.
constexpr char kGuid[] = "{0A1B2C3D-0000-4000-8000-000000000001}";
// The space in this path is why the expected command lines put the program in quotes.
constexpr char kFolder[] = "C:\\Program Files\\Wlan";

// Records the calls as texts in one list, so a single comparison checks the steps, their arguments
// and their order. AdapterReady leaves no entry, so the expected lists do not show when it is
// asked.
class FakeAdapter : public AdapterStateSteps {
public:
    void SetIcsBusy(bool busy) override { calls.push_back(busy ? "busy 1" : "busy 0"); }
    // The fixed names come back in the expected "stop {vwifi}|Mobile", which shows that sharing is
    // stopped with the names just read.
    bool GetSharing(IcsSharingPair* pair) override {
        calls.push_back("get");
        pair->enabled = 1;
        std::strcpy(pair->privateName, "{vwifi}");
        std::strcpy(pair->publicName, "Mobile");
        return getOk;
    }
    void SetSharing(bool enable, const char* privateName, const char* publicName) override {
        calls.push_back(std::string(enable ? "share " : "stop ") + privateName + "|" + publicName);
    }
    bool AdapterReady() override { return ready; }
    void Disassociate() override { calls.push_back("disassociate"); }
    void RunX64drv(const std::string& commandLine) override { calls.push_back("run " + commandLine); }
    void NicChangeState(const char* nicGuid, bool enable) override {
        calls.push_back(std::string(enable ? "enable " : "disable ") + nicGuid);
    }
    // Returns at once and never reports a stop, so each case runs through to its end.
    bool Wait(unsigned ms) override {
        calls.push_back("wait " + std::to_string(ms));
        return true;
    }

    std::vector<std::string> calls;
    bool getOk = true;
    bool ready = true;
};

using Calls = std::vector<std::string>;

// The digit after the path is the direction: 0 disables and 1 enables.
const std::string kRunOff = std::string("run \"") + kFolder + "\\x64drv.exe\" 0 " + kGuid;
const std::string kRunOn = std::string("run \"") + kFolder + "\\x64drv.exe\" 1 " + kGuid;

TEST(AdapterStateChange, StepsPerSystemAndDirection) {
    struct Case {
        const char* name;
        AdapterStateChange change;
        bool ready;
        Calls calls;
    };
    // In these rows disassociation happens only when a ready adapter is being disabled on a system
    // before Windows 7. The 64-bit codes go through x64drv and the others through NicChangeState.
    // With the Virtual WiFi flag set, the busy mark is raised and lowered before the adapter is
    // touched, even when there is no sharing to stop. A stopped sharing adds its own wait inside
    // that bracket, so that row has two waits.
    const Case kCases[] = {
        {"XP disable",
         {kOsCodeWindowsXp, true, kGuid, false, false},
         true,
         {"disassociate", std::string("disable ") + kGuid, "wait 1000"}},
        {"XP x64 disable by x64drv",
         {kOsCodeWindowsX64, true, kGuid, false, false},
         true,
         {"disassociate", kRunOff, "wait 1000"}},
        {"Vista x64 enable by x64drv",
         {kOsCodeWindowsVistaX64, false, kGuid, false, false},
         true,
         {kRunOn, "wait 1000"}},
        {"Windows 7 32-bit: no disassociation",
         {kOsCodeWindows7X86, true, kGuid, false, false},
         true,
         {std::string("disable ") + kGuid, "wait 1000"}},
        {"adapter not ready: no disassociation",
         {kOsCodeWindowsXp, true, kGuid, false, false},
         false,
         {std::string("disable ") + kGuid, "wait 1000"}},
        {"Virtual WiFi sharing stopped first",
         {kOsCodeWindows7X64, true, kGuid, true, true},
         true,
         {"busy 1", "get", "stop {vwifi}|Mobile", "wait 1000", "busy 0", kRunOff, "wait 1000"}},
        {"Virtual WiFi without sharing",
         {kOsCodeWindows7X64, true, kGuid, true, false},
         true,
         {"busy 1", "busy 0", kRunOff, "wait 1000"}},
    };
    for (const Case& c : kCases) {
        FakeAdapter fake;
        fake.ready = c.ready;
        EXPECT_TRUE(ChangeAdapterState(fake, c.change, kFolder)) << c.name;
        // Comparing whole lists also fails on an extra call, not just on a missing or misplaced
        // one.
        EXPECT_EQ(c.calls, fake.calls) << c.name;
    }
}

TEST(AdapterStateChange, ShortOrUnfitGuidChangesNothing) {
    struct Case {
        int osCode;
        const char* guid;
    };
    // The first two texts are too short. The other two hold characters that no GUID has; the quote
    // in the third would end up inside x64drv's command line.
    const Case kCases[] = {
        {kOsCodeWindowsXp, ""},
        {kOsCodeWindowsXp, "{0}"},
        {kOsCodeWindows7X64, "{0A1B}\" & calc"},
        {kOsCodeWindows7X64, "{0A1B-Z}"},
    };
    for (const Case& c : kCases) {
        FakeAdapter fake;
        // Both flags are true on purpose: a GUID check that came after the sharing stop would
        // leave "busy 1" in the list.
        EXPECT_FALSE(ChangeAdapterState(fake, {c.osCode, true, c.guid, true, true}, kFolder)) << c.guid;
        EXPECT_TRUE(fake.calls.empty()) << c.guid;
    }
    // A null GUID is refused like an empty one.
    FakeAdapter fake;
    EXPECT_FALSE(ChangeAdapterState(fake, {kOsCodeWindowsXp, true, nullptr, false, false}, kFolder));
}

TEST(AdapterStateChange, CommandLineQuotesTheFullPath) {
    // The folder may end with a backslash or not; both forms must give exactly one before the
    // program name. The short "{AB}" passes because the length is not checked at this level.
    EXPECT_EQ("\"C:\\Wlan\\x64drv.exe\" 1 {AB}", X64drvCommandLine("C:\\Wlan\\", true, "{AB}"));
    EXPECT_EQ("\"C:\\Wlan\\x64drv.exe\" 0 {AB}", X64drvCommandLine("C:\\Wlan", false, "{AB}"));
    EXPECT_TRUE(UsesX64drv(kOsCodeWindows7X64));
    EXPECT_FALSE(UsesX64drv(kOsCodeWindows7X86));
    // Server 2003 has the code just below XP x64, so this pins the lower edge of the x64drv
    // systems.
    EXPECT_FALSE(UsesX64drv(kOsCodeWindows2003));
}

} // namespace
