// SvlLib.dll as the clients see it: loaded by name, called through the declared signatures,
// checked through its results, its out-parameters and its journal.
#include <gtest/gtest.h>

#include <windows.h>

#include <dbt.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "sim/svllib/tests/sim_dll.h"

namespace {

// Put into out-parameters before a call, so that a value the call did not write can be recognised.
constexpr unsigned kPoison = 0xdeadbeef;

// One library serves the whole program. It is loaded at the first use, and the tests part from
// each other by resetting its world, not by loading it again.
SimDll& Dll() {
    static SimDll dll("svllib_sim_tests");
    return dll;
}

// Each test starts from a fresh world whose adapter is not opened yet. Tests that need it call
// Open themselves, which lets others check the start order or the calls made too early.
class SvlLib : public ::testing::Test {
protected:
    void SetUp() override {
        Dll().Reset();
        ASSERT_NE(nullptr, Dll().Module());
    }
    // The clients' start order.
    void Open() {
        ASSERT_TRUE(Dll().OpenFirstAdapter());
        // Drops the three start calls from the journal, so that it holds only what the test itself
        // does.
        SIM_FN(Dll(), SvSim_ClearJournal)();
    }
    // A failed assertion leaves only this helper, not the test, and ssid then keeps the caller's
    // value. The text buffer starts zeroed, so a name the library does not write reads as empty.
    void LinkInfo(int& state, int& type, std::string& ssid) {
        char text[100] = {};
        unsigned char bssid[6] = {};
        ASSERT_EQ(1, SIM_FN(Dll(), SV_GetStatusLinkInfo)(&state, &type, text, bssid));
        ssid = text;
    }
};

// Takes the names from the module definition file and looks up each one exactly as written. A
// decorated export such as _Name@4 would not be found under its plain name.
TEST_F(SvlLib, EveryDeclaredFunctionIsExportedUndecorated) {
    std::ifstream def(std::string("Z:") + SV_SIM_SOURCE_DIR "/svllib/svllib.def");
    ASSERT_TRUE(def.good());
    std::string line;
    int count = 0;
    bool inExports = false;
    while (std::getline(def, line)) {
        // Everything up to the EXPORTS line, such as the library's name, is passed over.
        if (line.rfind("EXPORTS", 0) == 0) {
            inExports = true;
            continue;
        }
        size_t start = line.find_first_not_of(" \t\r");
        // Skips blank lines and comments, which start with a semicolon in a definition file.
        if (!inExports || start == std::string::npos || line[start] == ';')
            continue;
        // Takes the first word of the line: "  Name @5" gives "Name". When nothing follows the
        // name, the end is npos, and the huge length that results makes substr take the rest of
        // the line.
        std::string name = line.substr(start, line.find_first_of(" \t\r", start) - start);
        EXPECT_NE(nullptr, GetProcAddress(Dll().Module(), name.c_str())) << name;
        ++count;
    }
    // Guards against a loop that passes because it read too few names. The number has to change
    // together with the definition file.
    EXPECT_EQ(152, count);
}

TEST_F(SvlLib, StartOrderIsJournalled) {
    AdapterList list;
    // The fill makes sure that the count and the terminated GUID text below were written by the
    // call and were not zero by luck.
    std::memset(&list, 0xEE, sizeof list);
    ASSERT_EQ(1, SIM_FN(Dll(), SV_GetAdapterList)(&list, 0));
    EXPECT_EQ(1u, list.AdapterNumber);
    EXPECT_STREQ("{6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}", list.AdapterNicGuid[0]);
    EXPECT_EQ(1, SIM_FN(Dll(), SV_SetDefaultAdapterIndex)(0));
    EXPECT_EQ(1, SIM_FN(Dll(), SV_Initialize)(0));
    char path[kSvDriverPathSize];
    EXPECT_EQ(1, SIM_FN(Dll(), SV_GetDriverPath)(path));
    EXPECT_STREQ("C:\\Windows\\System32\\drivers\\t914v3.sys", path);
    char mac[kSvMacTextSize];
    EXPECT_EQ(1, SIM_FN(Dll(), SV_GetMacAddressString)(mac));
    EXPECT_STREQ("027B918192A4", mac);
    // The comparison covers the whole text, so an extra, missing or reordered call fails it. The
    // calls are made one by one here because Open would clear them from the journal.
    EXPECT_EQ("SV_GetAdapterList(out, 0) = 1\n"
              "SV_SetDefaultAdapterIndex(0) = 1\n"
              "SV_Initialize(0) = 1\n"
              "SV_GetDriverPath(out) = 1\n"
              "SV_GetMacAddressString(out) = 1\n",
              Dll().Journal());
}

// The first checks need an adapter that is not initialised, so they have to stay before Open. The
// later ones are refused for their arguments although the adapter is open.
TEST_F(SvlLib, FailedCallsLeaveOutParametersUntouched) {
    int signal = static_cast<int>(kPoison), quality = static_cast<int>(kPoison);
    EXPECT_EQ(0, SIM_FN(Dll(), SV_GetStatusSignalInfo)(&signal, &quality)); // not opened yet
    EXPECT_EQ(static_cast<int>(kPoison), signal);
    EXPECT_EQ(static_cast<int>(kPoison), quality);
    uint32_t counters[12];
    std::fill(std::begin(counters), std::end(counters), kPoison);
    EXPECT_EQ(0, SIM_FN(Dll(), SV_GetStatistics)(counters));
    EXPECT_EQ(kPoison, counters[0]);
    // The world has one adapter, so index 3 is out of range.
    EXPECT_EQ(0, SIM_FN(Dll(), SV_SetDefaultAdapterIndex)(3));
    Open();
    // WEP keys have 5 or 13 bytes, so a key of 7 is refused.
    EXPECT_EQ(0, SIM_FN(Dll(), SV_SetWEPKey)(0, 7, reinterpret_cast<const unsigned char*>("1234567")));
    EXPECT_EQ(0, SIM_FN(Dll(), SV_SetPowerSaveMode)(9));
    // The refused mode 9 has not replaced the mode in force, which is still 0.
    EXPECT_EQ(0, SIM_FN(Dll(), SV_GetPowerSaveMode)());
}

TEST_F(SvlLib, ChannelPlansAndThresholdsTheAdvancedPageSends) {
    Open();
    struct Case {
        int plan;
        int result;
    };
    // The order matters: 15 is the last accepted plan, and the two refused ones come after it.
    // Reading back 15 below therefore shows both that plans are stored and that a refusal changes
    // nothing.
    const Case plans[] = {{8, 1}, {9, 1}, {15, 1}, {10, 0}, {-1, 0}};
    for (const Case& c : plans) {
        EXPECT_EQ(c.result, SIM_FN(Dll(), SV_SetChannelPlan)(c.plan)) << c.plan;
    }
    int plan = -1, channel = -1;
    SIM_FN(Dll(), SV_GetStatusChannelInfo)(&plan, &channel);
    EXPECT_EQ(15, plan);
    // Each threshold is set to 2432 and then to a value just above it, which is refused. The
    // getter must still answer 2432.
    EXPECT_EQ(1, SIM_FN(Dll(), SV_SetFragmentationThreshold)(2432));
    EXPECT_EQ(0, SIM_FN(Dll(), SV_SetFragmentationThreshold)(2434));
    EXPECT_EQ(2432, SIM_FN(Dll(), SV_GetFragmentationThreshold)());
    EXPECT_EQ(1, SIM_FN(Dll(), SV_SetRTSThreshold)(2432));
    EXPECT_EQ(0, SIM_FN(Dll(), SV_SetRTSThreshold)(2433));
    EXPECT_EQ(2432, SIM_FN(Dll(), SV_GetRTSThreshold)());
}

// Security settings and the key go in first and SV_SetSSID comes last, because setting the name is
// what starts the association with whatever was set before. With no link delay the result can be
// read at once.
TEST_F(SvlLib, DriverRoadLinksWithTheRightKeyAndRedactsIt) {
    Open();
    int state = -5, type = -5;
    std::string ssid;
    SIM_FN(Dll(), SV_Disassociate)();
    SIM_FN(Dll(), SV_SetNetworkType)(1);
    SIM_FN(Dll(), SV_SetAuthenticaionMode)(4);
    SIM_FN(Dll(), SV_SetEncryptionStatus)(6);
    // The length of the passphrase without its terminator: 7 + 1 + 5 + 1 + 7 = 21.
    int length = 21;
    EXPECT_EQ(1, SIM_FN(Dll(), SV_ADD_PSK_CONX)("correct horse battery", &length));
    EXPECT_EQ(1, SIM_FN(Dll(), SV_SetSSID)("HomeNet-AES"));
    LinkInfo(state, type, ssid);
    EXPECT_EQ(kSvLinkAssociated, state);
    EXPECT_EQ(1, type);
    EXPECT_EQ("HomeNet-AES", ssid);
    EXPECT_EQ(1, SIM_FN(Dll(), SV_GetStatusMediaStatus)());
    int encryption = -1, auth = -1;
    EXPECT_EQ(1, SIM_FN(Dll(), SV_GetStatusSecurityInfo)(&encryption, &auth));
    EXPECT_EQ(kSvEncryptAes, encryption);
    EXPECT_EQ(kSvAuthWpa2Psk, auth);
    // The passphrase must not appear in the journal, while its length and the network name stay
    // readable.
    std::string journal = Dll().Journal();
    EXPECT_EQ(std::string::npos, journal.find("correct horse")) << journal;
    EXPECT_NE(std::string::npos, journal.find("SV_ADD_PSK_CONX(<secret>, 21) = 1")) << journal;
    EXPECT_NE(std::string::npos, journal.find("SV_SetSSID(\"HomeNet-AES\") = 1")) << journal;
}

TEST_F(SvlLib, LinkStateIsBusyWhileTheAssociationRuns) {
    Open();
    // The constructor set the delay to 0, which would hide the busy state. The clock is moved by
    // command, so the test sees both sides of the delay without sleeping.
    ASSERT_TRUE(Dll().Control("link-delay 1500"));
    SIM_FN(Dll(), SV_SetNetworkType)(1);
    ASSERT_EQ(1, SIM_FN(Dll(), SV_SetSSID)("CafeFree"));
    int state = -5, type = -5;
    std::string ssid = "poison";
    LinkInfo(state, type, ssid);
    EXPECT_EQ(kSvLinkBusy, state);
    EXPECT_EQ(1, type);
    // While the association runs the type is already reported, but the network name is still
    // empty.
    EXPECT_EQ("", ssid);
    EXPECT_EQ(0, SIM_FN(Dll(), SV_GetStatusMediaStatus)());
    // Moves the clock by exactly the link delay, which is enough to finish the association.
    ASSERT_TRUE(Dll().Control("advance 1500"));
    LinkInfo(state, type, ssid);
    EXPECT_EQ(kSvLinkAssociated, state);
    EXPECT_EQ("CafeFree", ssid);
    // A lost network is looked for again: busy while the driver retries, then not found.
    ASSERT_TRUE(Dll().Control("range CafeFree out"));
    LinkInfo(state, type, ssid);
    EXPECT_EQ(kSvLinkBusy, state);
    ASSERT_TRUE(Dll().Control("advance 1500"));
    LinkInfo(state, type, ssid);
    EXPECT_EQ(kSvLinkChecking, state);
}

// Builds an infrastructure profile for OldHome with a 5-byte WEP key, so that two profiles differ
// only in name and key. The channel of 99 does not stop a link: the profile with the right key is
// expected to associate.
ProfileRecord WepProfile(const char* name, const unsigned char key[5]) {
    ProfileRecord r{};
    std::strcpy(r.ProfileName, name);
    std::strcpy(r.Ssid, "OldHome");
    r.Flags.SetInfrastructure(true);
    r.Flags.SetPrivacy(true);
    r.Flags.SetCipher(1);
    r.WepKeyLength[0] = 5;
    std::memcpy(r.WepKey[0], key, 5);
    r.Channel = 99;
    return r;
}

TEST_F(SvlLib, AcmProfilesLinkStoreAndShowTheWepMismatch) {
    Open();
    const unsigned char kWrong[5] = {1, 2, 3, 4, 5};
    const unsigned char kRight[5] = {0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    ProfileRecord wrong = WepProfile("Old wrong", kWrong);
    // The call returns 1 even with the wrong key: the result says that the profile was accepted,
    // not that the link came up. The failure shows only in the link state and the mismatch flag.
    EXPECT_EQ(1, SIM_FN(Dll(), SV_ACM_LinkSvlProfileNew)(&wrong, "Old wrong", "OldHome", 1, 0));
    int state = -5, type = -5;
    std::string ssid;
    LinkInfo(state, type, ssid);
    EXPECT_EQ(kSvLinkChecking, state);
    EXPECT_EQ(1, SIM_FN(Dll(), SV_GetStatusWEPKeyMisMatch)());
    ProfileRecord right = WepProfile("Old right", kRight);
    EXPECT_EQ(1, SIM_FN(Dll(), SV_ACM_LinkSvlProfileNew)(&right, "Old right", "OldHome", 1, 0));
    LinkInfo(state, type, ssid);
    EXPECT_EQ(kSvLinkAssociated, state);
    // Linking with the right key also clears the mismatch flag that the first attempt raised.
    EXPECT_EQ(0, SIM_FN(Dll(), SV_GetStatusWEPKeyMisMatch)());
    // The Windows profiles outlive the world: a fresh one over the same state still has them.
    SIM_FN(Dll(), SvSim_Reset)();
    // The export was called directly because Dll().Reset() would also delete the log that holds
    // the profiles. Deleting the same name twice gives 1 and then 0, so the profile was there once
    // and is gone.
    EXPECT_EQ(1, SIM_FN(Dll(), SV_ACM_Delete_Profile)("Old wrong"));
    EXPECT_EQ(0, SIM_FN(Dll(), SV_ACM_Delete_Profile)("Old wrong"));
    EXPECT_EQ(1, SIM_FN(Dll(), SV_ACM_Delete_AllProfiles)());
    // The profile was removed by the call that deletes them all, so there is nothing left to
    // delete by name.
    EXPECT_EQ(0, SIM_FN(Dll(), SV_ACM_Delete_Profile)("Old right"));
}

// "ANY" is the driver's word for any open network of its choice, on both of the library's
// roads; the classic client's fall-back sends it on both, with a disassociation between. Without
// an open network nothing is joined. Ad hoc it is an ordinary name: the adapter starts its own
// cell.
TEST_F(SvlLib, AnyAsTheNetworkNameJoinsAnOpenNetwork) {
    ProfileRecord any{};
    std::strcpy(any.ProfileName, "ANY");
    std::strcpy(any.Ssid, "ANY");
    any.Flags.SetInfrastructure(true);
    any.Channel = 1;
    // Passes 1 for infrastructure and 0 for ad hoc. Privacy and authentication are set to open
    // before the name, since the name starts the join.
    auto driverRoad = [](int infrastructure) {
        SIM_FN(Dll(), SV_SetNetworkType)(infrastructure);
        SIM_FN(Dll(), SV_SetPrivacy)(0, 64);
        SIM_FN(Dll(), SV_SetAuthenticaionMode)(0);
        EXPECT_EQ(1, SIM_FN(Dll(), SV_SetSSID)("ANY"));
    };
    auto windowsRoad = [&any] {
        EXPECT_EQ(1, SIM_FN(Dll(), SV_ACM_LinkSvlProfileAndSave)(&any, "ANY", "ANY", 1));
    };
    // Each case gives the calls to make and the link state and name they must lead to. The two
    // roads are tried alone first, so a failure of the combined order points at the step between
    // them.
    const struct {
        const char* name;
        std::function<void()> link;
        int state;
        const char* ssid;
    } cases[] = {
        {"driver road", [&] { driverRoad(1); }, kSvLinkAssociated, "CafeFree"},
        {"Windows profile road", windowsRoad, kSvLinkAssociated, "CafeFree"},
        {"the classic fall-back's order",
         [&] {
             driverRoad(1);
             SIM_FN(Dll(), SV_Disassociate)();
             windowsRoad();
         },
         kSvLinkAssociated, "CafeFree"},
        {"no open network in range",
         [&] {
             ASSERT_TRUE(Dll().Control("range CafeFree out"));
             driverRoad(1);
         },
         kSvLinkChecking, ""},
        {"ad hoc", [&] { driverRoad(0); }, kSvLinkAdHoc, "ANY"},
    };
    for (const auto& c : cases) {
        // Adds the case name to failures inside the link functions and LinkInfo too, which know
        // nothing of the table.
        SCOPED_TRACE(c.name);
        // Without a fresh world the case that takes CafeFree out of range would spoil the ones
        // after it.
        Dll().Reset();
        Open();
        c.link();
        int state = -5, type = -5;
        std::string ssid = "poison";
        LinkInfo(state, type, ssid);
        EXPECT_EQ(c.state, state) << Dll().Journal();
        EXPECT_EQ(c.ssid, ssid) << Dll().Journal();
    }
}

// The entry size depends on the client, so the table is read as raw bytes. The name starts one
// byte into an entry: entry 1 has it at byte 325 with 324-byte entries and at byte 321 with
// 320-byte ones.
TEST_F(SvlLib, SurveyWritesEntriesOfTheClientsSize) {
    struct Case {
        const char* client;
        size_t stride;
    };
    const Case kCases[] = {{"current", 324}, {"classic", 320}};
    for (const Case& c : kCases) {
        // Has to come before Reset, which rebuilds the world from the environment.
        SetEnvironmentVariableA("SV_SIM_CLIENT", c.client);
        Dll().Reset();
        Open();
        // Room for 100 entries of the larger size, which also covers the smaller one.
        std::vector<unsigned char> table(324 * 100, 0xCC);
        unsigned char done = 1;
        int count = SIM_FN(Dll(), SV_SiteSurveyEx)(reinterpret_cast<SvSurveyEntry*>(table.data()), &done, 0);
        EXPECT_EQ(7, count) << c.client;
        EXPECT_STREQ("OldHome", reinterpret_cast<const char*>(&table[c.stride + 1])) << c.client;
        EXPECT_EQ(0, table[5 * c.stride + 1]) << c.client << ": hidden network without SSID";
        // The first byte after seven entries is 2268 for the current client and 2240 for the
        // classic one. It must still hold the fill.
        EXPECT_EQ(0xCC, table[7 * c.stride]) << c.client << ": nothing written past the entries";
    }
    // The environment belongs to the whole process, so the later tests need the usual client back.
    SetEnvironmentVariableA("SV_SIM_CLIENT", "current");
}

TEST_F(SvlLib, PendingSurveyAnswersNotDoneWithoutNetworks) {
    Open();
    std::vector<unsigned char> table(324 * 100, 0xCC);
    // One survey is answered as pending, and the next one finds all seven networks without another
    // command.
    ASSERT_TRUE(Dll().Control("survey-pending 1"));
    // Starts at 1 so that the 0 expected below must have been written by the call.
    unsigned char done = 1;
    EXPECT_EQ(0, SIM_FN(Dll(), SV_SiteSurveyEx)(reinterpret_cast<SvSurveyEntry*>(table.data()), &done, 0));
    EXPECT_EQ(0, done);
    EXPECT_EQ(7, SIM_FN(Dll(), SV_SiteSurveyEx)(reinterpret_cast<SvSurveyEntry*>(table.data()), &done, 0));
    EXPECT_EQ(1, done);
}

TEST_F(SvlLib, SoftApGuidComesWithoutBraces) {
    Open();
    char guid[kSvGuidTextSize];
    // With no zero byte in the buffer beforehand, the comparison also proves that the call writes
    // the terminator.
    std::memset(guid, 'x', sizeof guid);
    ASSERT_EQ(1, SIM_FN(Dll(), SV_ACM_SoftAP_GetGUID)(guid));
    EXPECT_STREQ("7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E", guid);
}

TEST_F(SvlLib, ControlChannelUnplugsAndPressesTheButton) {
    Open();
    int state = 0, type = 0;
    std::string ssid;
    ASSERT_TRUE(Dll().Control("unplug"));
    LinkInfo(state, type, ssid);
    EXPECT_EQ(kSvLinkAdapterGone, state);
    EXPECT_EQ(1, SIM_FN(Dll(), SV_IsUnplug)());
    // An unplugged adapter cannot be initialised. After the replug the same call succeeds again.
    EXPECT_EQ(0, SIM_FN(Dll(), SV_Initialize)(0));
    ASSERT_TRUE(Dll().Control("replug"));
    EXPECT_EQ(1, SIM_FN(Dll(), SV_Initialize)(0));
    EXPECT_EQ(0, SIM_FN(Dll(), SV_Get_HW_PBCStatus)());
    ASSERT_TRUE(Dll().Control("wps-button"));
    EXPECT_EQ(1, SIM_FN(Dll(), SV_Get_HW_PBCStatus)());
    // Despite its name this call takes back the button press: the status reads 1 before it and 0
    // after it.
    EXPECT_EQ(1, SIM_FN(Dll(), SV_Set_HW_PBCStatus)());
    EXPECT_EQ(0, SIM_FN(Dll(), SV_Get_HW_PBCStatus)());
    ASSERT_TRUE(Dll().Control("hw-radio off"));
    EXPECT_EQ(1, SIM_FN(Dll(), SV_GetStatusHardwareRadioOff)());
    // An unknown command is refused, so a misspelt one in a test does not pass unnoticed.
    EXPECT_FALSE(Dll().Control("levitate"));
}

struct DeviceEvent {
    WPARAM event;
    std::string name;
};
// Global because the window procedure is a plain callback without access to the test's locals.
std::vector<DeviceEvent> g_deviceEvents;

// Records device changes and leaves other messages to the default procedure. The name is copied
// since the message's data is valid only during the call, and a change without data gets an empty
// name.
LRESULT CALLBACK RecordDeviceChange(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DEVICECHANGE) {
        const auto* device = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_A*>(lParam);
        g_deviceEvents.push_back({wParam, device ? device->dbcc_name : ""});
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(SvlLib, UnplugAndReplugReachTheWindowsOfTheProcess) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordDeviceChange;
    windowClass.lpszClassName = "SvlLibDeviceChangeProbe";
    RegisterClassA(&windowClass);
    // A top-level window that is never shown. It has to exist before the unplug, and message-only
    // windows would not get broadcasts.
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    Open();
    g_deviceEvents.clear();
    ASSERT_TRUE(Dll().Control("unplug"));
    ASSERT_TRUE(Dll().Control("replug"));
    MSG message;
    // Removing messages also delivers those sent from other threads, so an event is recorded
    // whether it was posted or sent.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
    // Stops here on a wrong count, because the checks below index both events.
    ASSERT_EQ(2u, g_deviceEvents.size()) << Dll().Journal();
    EXPECT_EQ(static_cast<WPARAM>(DBT_DEVICEREMOVECOMPLETE), g_deviceEvents[0].event);
    EXPECT_EQ(static_cast<WPARAM>(DBT_DEVICEARRIVAL), g_deviceEvents[1].event);
    EXPECT_NE(std::string::npos, g_deviceEvents[0].name.find("{6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}"))
        << g_deviceEvents[0].name;
    DestroyWindow(window);
}

TEST_F(SvlLib, StatisticsGrowWhileLinked) {
    Open();
    // Without the privacy flag the zeroed record describes an open network, so no key is needed.
    ProfileRecord open{};
    std::strcpy(open.ProfileName, "Cafe");
    std::strcpy(open.Ssid, "CafeFree");
    open.Flags.SetInfrastructure(true);
    ASSERT_EQ(1, SIM_FN(Dll(), SV_ACM_LinkSvlProfileNew)(&open, "Cafe", "CafeFree", 1, 0));
    uint32_t before[12], after[12];
    ASSERT_EQ(1, SIM_FN(Dll(), SV_GetStatistics)(before));
    ASSERT_TRUE(Dll().Control("advance 5000"));
    ASSERT_EQ(1, SIM_FN(Dll(), SV_GetStatistics)(after));
    // The clock moved by 5000 ms, so the first counter must grow by at least one for every 10 ms.
    EXPECT_GE(after[0], before[0] + 500);
    uint32_t bytes[4];
    ASSERT_EQ(1, SIM_FN(Dll(), SV_GetExtendedStatistics)(bytes));
    EXPECT_GT(bytes[2], 0u);
}

TEST_F(SvlLib, UnscriptedDebugCommandGetsOneEmptyLastPart) {
    Open();
    DebugCommandBlock block{};
    block.Code = 42;
    block.ArgumentCount = 1;
    block.Length = 24;
    std::strcpy(block.Arguments[0], "arg");
    // Lengths outside the header and the block are refused.
    EXPECT_EQ(0, SIM_FN(Dll(), SV_DebugCmdSend)(8, &block));
    EXPECT_EQ(0, SIM_FN(Dll(), SV_DebugCmdSend)(kSvDebugBlockSize + 16, &block));
    int ready = static_cast<int>(kPoison);
    // The two refused commands have left no reply waiting. The poison shows that the call wrote
    // the 0.
    ASSERT_EQ(1, SIM_FN(Dll(), SV_DebugCmdCheck)(&ready));
    EXPECT_EQ(0, ready);

    // The length passed is 8 more than the block's own Length of 24. The journal line checked
    // below shows both.
    ASSERT_EQ(1, SIM_FN(Dll(), SV_DebugCmdSend)(32, &block));
    ASSERT_EQ(1, SIM_FN(Dll(), SV_DebugCmdCheck)(&ready));
    EXPECT_EQ(1, ready);
    DebugReplyBlock reply;
    std::memset(&reply, 0xab, sizeof reply);
    ASSERT_EQ(1, SIM_FN(Dll(), SV_DebuggCmdReturn)(&reply));
    EXPECT_EQ(0u, reply.Status);
    EXPECT_EQ(0u, reply.PartLength);
    // Filled again because the first reply wrote zeros into it. Only then can the refused second
    // read be seen to leave it alone.
    std::memset(&reply, 0xab, sizeof reply);
    EXPECT_EQ(0, SIM_FN(Dll(), SV_DebuggCmdReturn)(&reply));
    EXPECT_EQ(0xababababu, reply.Status); // untouched
    // An accepted command is journalled with its contents, a refused one only as "out".
    EXPECT_NE(std::string::npos,
              Dll().Journal().find("SV_DebugCmdSend(32, {kind 0, length 24, code 42, count 1, \"arg\"}) = 1"))
        << Dll().Journal();
    EXPECT_NE(std::string::npos, Dll().Journal().find("SV_DebugCmdSend(8, out) = 0")) << Dll().Journal();
}

TEST_F(SvlLib, WpsPushButtonThroughTheExports) {
    Open();
    // The access point must offer the push button before the client starts, or the connection
    // would have no partner.
    ASSERT_TRUE(Dll().Control("wps HomeNet-AES pbc"));
    EXPECT_EQ(1, SIM_FN(Dll(), SV_Debug_Methodflag)(kWpsMethodPushButton));
    char pin[kSvWpsPinSize] = {};
    EXPECT_EQ(1, SIM_FN(Dll(), SV_GetPIN_WS2)(pin));
    WpsCredential credential{};
    int state = -1;
    char apName[64] = {};
    char done = 0;
    // Connecting is polled: the call is repeated until it answers 1, and the limit of ten keeps a
    // stuck exchange from hanging the test.
    for (int i = 0; i < 10 && done != 1; ++i)
        done = SIM_FN(Dll(), SV_WSC_Connect)(&credential, &state, apName);
    ASSERT_EQ(1, done);
    EXPECT_STREQ("HomeNet-AES", credential.Ssid);
    EXPECT_EQ(0, SIM_FN(Dll(), SV_Check_Session_Overlap)());
    // The last digit of a WPS PIN is a checksum. With the digits weighted 3 and 1 in turn,
    // 49226874 sums to 80, a multiple of 10, while the same PIN ending in 5 gives 81.
    EXPECT_EQ(1, SIM_FN(Dll(), SV_VERIFY_PIN)("49226874"));
    EXPECT_EQ(0, SIM_FN(Dll(), SV_VERIFY_PIN)("49226875"));
}

// The survey rows carry the WPS state the control channel set, not the scenario's.
TEST_F(SvlLib, SurveyShowsTheWpsStateTheControlSet) {
    struct Case {
        const char* command;
        const char* ssid;
        uint8_t wps;
    };
    // The cases run in one world, so the two for CafeFree show the mark being set and then
    // cleared. Push button and PIN both count as 1.
    const Case kCases[] = {
        {"wps HomeNet-AES none", "HomeNet-AES", 0},
        {"wps CafeFree pbc", "CafeFree", 1},
        {"wps CafeFree none", "CafeFree", 0},
        {"wps OldHome pin", "OldHome", 1},
    };
    Open();
    for (const Case& c : kCases) {
        ASSERT_TRUE(Dll().Control(c.command)) << c.command;
        std::vector<SiteSurveyEntry> table(kSvSurveyTableEntries);
        unsigned char done = 0;
        const int count =
            SIM_FN(Dll(), SV_SiteSurveyEx)(reinterpret_cast<SvSurveyEntry*>(table.data()), &done, 0);
        ASSERT_EQ(7, count) << c.command;
        // Searches only the rows that the survey filled. The rest of the table is zeroed and is no
        // result.
        const auto row = std::find_if(table.begin(), table.begin() + count, [&](const SiteSurveyEntry& e) {
            return std::strcmp(e.Ssid, c.ssid) == 0;
        });
        ASSERT_NE(table.begin() + count, row) << c.command;
        EXPECT_EQ(c.wps, row->Wps) << c.command;
    }
}

TEST_F(SvlLib, MissingScenarioMeansNoAdapter) {
    SetEnvironmentVariableA("SV_SIM_SCENARIO", "Z:\\no\\such\\scenario.ini");
    // The variable is read when the world is rebuilt, so setting it alone would change nothing.
    Dll().Reset();
    AdapterList list;
    std::memset(&list, 0xEE, sizeof list);
    // The list call itself succeeds and reports zero adapters, while initialising fails.
    EXPECT_EQ(1, SIM_FN(Dll(), SV_GetAdapterList)(&list, 0));
    EXPECT_EQ(0u, list.AdapterNumber);
    EXPECT_EQ(0, SIM_FN(Dll(), SV_Initialize)(0));
    char error[256] = {};
    SIM_FN(Dll(), SvSim_ScenarioError)(error, sizeof error);
    EXPECT_STREQ("Z:\\no\\such\\scenario.ini:0: cannot open the scenario file", error);
    // The checks above do not end the test when they fail, so the default scenario is put back for
    // later tests in either case.
    SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
    Dll().Reset();
}

// Four threads read the status while this one links and disassociates. The values read change with
// the timing and are not checked: the test is that calls overlap without a crash or a deadlock.
TEST_F(SvlLib, CallsFromSeveralThreadsAtOnce) {
    Open();
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&] {
            while (!stop) {
                int state, type, signal, quality;
                char ssid[33];
                unsigned char bssid[6];
                SIM_FN(Dll(), SV_GetStatusLinkInfo)(&state, &type, ssid, bssid);
                SIM_FN(Dll(), SV_GetStatusSignalInfo)(&signal, &quality);
                calls += 2;
            }
        });
    ProfileRecord open{};
    std::strcpy(open.Ssid, "CafeFree");
    open.Flags.SetInfrastructure(true);
    // No assertion here may leave the test early, because destroying threads that are not joined
    // ends the program.
    for (int i = 0; i < 200; ++i) {
        SIM_FN(Dll(), SV_ACM_LinkSvlProfileNew)(&open, "Cafe", "CafeFree", 1, 0);
        SIM_FN(Dll(), SV_Disassociate)();
    }
    // Must come before the joins, since the readers loop until they see it.
    stop = true;
    for (std::thread& t : readers)
        t.join();
    EXPECT_GT(calls.load(), 0);
}

} // namespace
