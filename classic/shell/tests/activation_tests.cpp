// The adapter's activation one second after the first show, the re-apply on OrvMedia's
// messages, unplug and replug, session changes and the start's registry housekeeping.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/shell/system_checks.h"
#include "platform/win/registry_key.h"
#include "sim/svllib/sim_journal_text.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <ostream>

using namespace sv::vcl;

namespace {

class ActivationTest : public ClassicShellTest {};

// Follows a normal first start from the creation of the forms to the tray. The journal shows what
// reached the driver, m_waits the pauses asked for in their order, and the timers' Enabled flags
// which periodic work is running afterwards.
TEST_F(ActivationTest, FirstShowArmsTheActivationWhichOpensTheFirstAdapter) {
    CreateForms();
    // Clears away the calls of the forms' creation, so that what is found below was sent by the
    // activation.
    ClearJournal();
    Activate();
    std::string journal = Journal();
    EXPECT_NE(journal.find("SV_SetDefaultAdapterIndex(0)"), std::string::npos) << journal;
    EXPECT_NE(journal.find("SV_Initialize("), std::string::npos) << journal;
    EXPECT_NE(journal.find("SV_SetRadioOff(0)"), std::string::npos) << journal;
    EXPECT_FALSE(Main_Form->Formactivetimer->Enabled);
    EXPECT_FALSE(g_startPending);
    EXPECT_FALSE(g_activationBusy);
    // The window is back at its centred place, but in the tray.
    EXPECT_EQ(Main_Form->Left, g_savedLeft);
    EXPECT_EQ(Main_Form->Top, g_savedTop);
    EXPECT_FALSE(IsWindowVisible(Main_Form->Handle()));
    EXPECT_TRUE(m_application->Minimized());
    EXPECT_TRUE(Main_Form->TrayIcon->Visible);
    EXPECT_EQ(Main_Form->TrayIcon->RestoreOn, TTrayMouseTrigger::imDoubleClick);
    EXPECT_TRUE(Main_Form->ProfileTimer->Enabled);
    EXPECT_TRUE(Main_Form->TrayIcon_Timer->Enabled);
    EXPECT_TRUE(Main_Form->Information_timer->Enabled);
    EXPECT_TRUE(Data_Rate->Timer1->Enabled);
    // The timers' stagger, then the "ANY" link's two pauses (nothing is stored yet).
    EXPECT_EQ(m_waits, (std::vector<unsigned>{500, 500, 1000, 1000}));
    EXPECT_EQ(g_selectedAdapterDescription, g_adapterDescriptions[0]);
    EXPECT_FALSE(g_selectedAdapterDescription.empty());
    // The survey's first row.
    ASSERT_EQ(Main_Form->Scanlist->ItemCount(), 1);
    EXPECT_EQ(Main_Form->Scanlist->Item(0).SubItems.at(0), "Searching....");
    // A normal start must not raise a message box.
    EXPECT_EQ(m_boxes->Count(), 0u);
}

// The first start finds nothing stored and links "ANY": the driver joins an open network of
// its choice, which the Link Info page then shows under the profile name "ANY".
struct AnyLinkCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* world; // a control command before the start; empty: the default world
    const char* ssid;  // the SSID the Link Info page shows; empty: nothing joined
    const char* profile;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const AnyLinkCase& c, std::ostream* out) {
    *out << c.name;
}

class AnyLinkTest : public ClassicShellTest, public ::testing::WithParamInterface<AnyLinkCase> {
protected:
    // Reads a label by its component name. The check is an EXPECT because ASSERT macros need a
    // function returning void; a missing label is recorded as a failure first and then read as
    // empty text.
    static std::string Caption(const char* name) {
        auto* label = Main_Form->FindComponentAs<TLabel>(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? std::string(label->Caption) : std::string();
    }
};

TEST_P(AnyLinkTest, FirstStartWithNothingStoredShowsTheNetworkTheDriverJoined) {
    const AnyLinkCase& c = GetParam();
    // The world is changed before the forms exist, so the whole start already sees it.
    if (*c.world)
        SimControl(c.world);
    CreateForms();
    Activate();
    ASSERT_EQ(StoredProfiles().size(), 1u);
    EXPECT_STREQ(StoredProfiles()[0].Ssid, "ANY");
    EXPECT_EQ(g_linkedAny, 1);
    // The simulated clock has to pass the association first. The tick is then called by hand,
    // because the labels show what the latest refresh read.
    SimControl("advance 2000"); // the world's association time
    Main_Form->Information_timerTimer(Main_Form->Information_timer);
    EXPECT_EQ(Caption("General_ssid"), c.ssid) << Journal();
    EXPECT_EQ(Caption("General_Profile_Show"), c.profile);
    EXPECT_EQ(Caption("Info_status_9"), c.ssid);
}

// With CafeFree out of range no open network is left to join, so the SSID and the profile name
// both stay empty. The "ANY" profile is stored and linked in both cases all the same.
const AnyLinkCase kAnyLinkCases[] = {
    {"OpenNetworkInRange", "", "CafeFree", "ANY"},
    {"OnlySecuredNetworksInRange", "range CafeFree out", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Start, AnyLinkTest, ::testing::ValuesIn(kAnyLinkCases),
                         [](const ::testing::TestParamInfo<AnyLinkCase>& info) { return info.param.name; });

TEST_F(ActivationTest, ConnectionMessagesReapplyTheAdapterSettings) {
    CreateForms();
    Activate();
    // The present settings are read first and the expected calls built from them, so the test does
    // not depend on the driver's default values.
    int rates[5] = {};
    SV_GetRates(&rates[0], &rates[1], &rates[2], &rates[3], &rates[4]);
    const int powerSave = SV_GetPowerSaveMode();
    const int preamble = SV_GetPreambleMode();
    // A successful and a failed connection must lead to the same re-apply.
    for (UINT message : {WM_WLAN_CONNECTED, WM_WLAN_ATTEMPT_FAILED}) {
        // Emptied in each round, so the second message cannot pass on the calls of the first.
        ClearJournal();
        SendMessageA(Main_Form->Handle(), message, 0, 0);
        std::string journal = Journal();
        char expected[128];
        std::snprintf(expected, sizeof expected, "SV_SetPowerSaveMode(%d)", powerSave);
        EXPECT_NE(journal.find(expected), std::string::npos) << journal;
        // The first rate goes back as a plain 0 or 1, so a value of 5 would be expected as 1; the
        // other four are expected just as they were read.
        std::snprintf(expected, sizeof expected, "SV_SetRates(%d, %d, %d, %d, %d)", rates[0] != 0 ? 1 : 0,
                      rates[1], rates[2], rates[3], rates[4]);
        EXPECT_NE(journal.find(expected), std::string::npos) << expected << "\n" << journal;
        std::snprintf(expected, sizeof expected, "SV_SetPreambleMode(%d)", preamble);
        EXPECT_NE(journal.find(expected), std::string::npos) << journal;
    }
}

TEST_F(ActivationTest, UnplugHidesEverythingAndReplugBringsItBack) {
    CreateForms();
    Activate();
    // The activation leaves the main window in the tray, so the windows are shown first to give
    // the unplug something to hide.
    Main_Form->Show();
    Data_Rate->Show();
    About_Pop_Page->Show();
    Pump();
    ClearJournal();
    SimControl("unplug");
    // The loss is noticed by polling: nothing changes until this timer's handler runs and finds
    // the adapter gone.
    Main_Form->Information_timerTimer(Main_Form->Information_timer);
    EXPECT_TRUE(g_unplugged);
    EXPECT_FALSE(g_adapterPresent);
    EXPECT_FALSE(IsWindowVisible(Main_Form->Handle()));
    EXPECT_FALSE(Data_Rate->Visible);
    EXPECT_FALSE(About_Pop_Page->Visible);
    EXPECT_FALSE(Main_Form->TrayIcon->Visible);
    EXPECT_FALSE(Main_Form->TrayIcon_Timer->Enabled);
    EXPECT_FALSE(Data_Rate->Timer1->Enabled);
    // This timer must survive the unplug, since its ticks are also what discovers the adapter's
    // return.
    EXPECT_TRUE(Main_Form->Information_timer->Enabled);
    EXPECT_NE(Journal().find("SV_Stop()"), std::string::npos) << Journal();

    // Still unplugged: the next tick waits.
    m_waits.clear();
    Main_Form->Information_timerTimer(Main_Form->Information_timer);
    EXPECT_TRUE(m_waits.empty());

    SimControl("replug");
    ClearJournal();
    Main_Form->Information_timerTimer(Main_Form->Information_timer);
    // One pause of 4000 ms comes with the return. The earlier tick, with the adapter still gone,
    // had to ask for no pause at all.
    EXPECT_EQ(m_waits, (std::vector<unsigned>{4000}));
    EXPECT_FALSE(g_unplugged);
    EXPECT_TRUE(g_adapterPresent);
    EXPECT_NE(Journal().find("SV_Initialize("), std::string::npos) << Journal();
    EXPECT_TRUE(IsWindowVisible(Main_Form->Handle()));
    EXPECT_TRUE(Main_Form->TrayIcon->Visible);
    EXPECT_TRUE(Main_Form->TrayIcon_Timer->Enabled);
    EXPECT_TRUE(Data_Rate->Timer1->Enabled);
}

// The adapter disappears between the creation of the forms and the activation. The start then
// hands over to Cardfindtimer, with no tray icon and no mouse action that would restore the
// window.
TEST_F(ActivationTest, DisabledAdapterAtStartWaitsForTheCard) {
    CreateForms();
    SimControl("unplug");
    Activate();
    EXPECT_TRUE(Main_Form->Cardfindtimer->Enabled);
    EXPECT_FALSE(Main_Form->TrayIcon->Visible);
    EXPECT_EQ(Main_Form->TrayIcon->RestoreOn, TTrayMouseTrigger::imNone);
    EXPECT_FALSE(g_startPending);

    // The poll: still gone, the window stays hidden; back, after the settle wait it starts.
    m_waits.clear();
    Main_Form->CardfindtimerTimer(Main_Form->Cardfindtimer);
    EXPECT_TRUE(m_waits.empty());
    SimControl("replug");
    Main_Form->CardfindtimerTimer(Main_Form->Cardfindtimer);
    // The 4000 ms settle pause is followed by 500, 500, 1000 and 1000, the same four as in an
    // undisturbed first start: the delayed start goes through the whole activation.
    EXPECT_EQ(m_waits, (std::vector<unsigned>{4000, 500, 500, 1000, 1000}));
    EXPECT_FALSE(Main_Form->Cardfindtimer->Enabled);
    EXPECT_TRUE(Main_Form->TrayIcon->Visible);
    EXPECT_EQ(Main_Form->TrayIcon->RestoreOn, TTrayMouseTrigger::imDoubleClick);
}

TEST_F(ActivationTest, LockAndConsoleDisconnect) {
    CreateForms();
    Activate();
    // Lock: nothing.
    m_waits.clear();
    ClearJournal();
    SendMessageA(Main_Form->Handle(), WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 0);
    EXPECT_TRUE(m_waits.empty());
    EXPECT_EQ(Journal(), "");
    EXPECT_TRUE(Main_Form->Information_timer->Enabled);

    // Console disconnect: timers stop, Windows takes the adapter, the driver stops.
    SendMessageA(Main_Form->Handle(), WM_WTSSESSION_CHANGE, WTS_CONSOLE_DISCONNECT, 0);
    EXPECT_FALSE(Main_Form->Information_timer->Enabled);
    EXPECT_FALSE(Main_Form->TrayIcon_Timer->Enabled);
    EXPECT_FALSE(Main_Form->ProfileTimer->Enabled);
    EXPECT_FALSE(Data_Rate->Timer1->Enabled);
    EXPECT_FALSE(g_driverStarted);
    // The list was last emptied before the lock, so this single pause belongs to the disconnect.
    EXPECT_EQ(m_waits, (std::vector<unsigned>{1000}));
    std::string journal = Journal();
    EXPECT_NE(journal.find("SV_EnableZeroConfig(1)"), std::string::npos) << journal;
    // Compares positions in the journal: Windows has to be given the adapter before the driver is
    // stopped.
    EXPECT_LT(journal.find("SV_EnableZeroConfig(1)"), journal.find("SV_Stop()")) << journal;
}

// A restart needs both a fitting code and an active session. Unlock and console connect fail
// without the active session, while lock and remote connect do not restart even with it.
TEST_F(ActivationTest, UnlockAndConnectRestartOnlyTheActiveOwnSession) {
    struct Case {
        WPARAM code;
        bool active;
        bool restarts;
    } cases[] = {
        {WTS_SESSION_UNLOCK, true, true},   {WTS_CONSOLE_CONNECT, true, true},
        {WTS_SESSION_UNLOCK, false, false}, {WTS_CONSOLE_CONNECT, false, false},
        {WTS_SESSION_LOCK, true, false},    {WTS_REMOTE_CONNECT, true, false},
    };
    for (const Case& c : cases) {
        CreateForms();
        Activate();
        // Answers yes only when asked about this process's own session, so a handler asking about
        // another one would fail the active cases.
        SetSessionActiveCheck([&c](DWORD session) { return c.active && session == GetOwnSessionId(); });
        m_waits.clear();
        SendMessageA(Main_Form->Handle(), WM_WTSSESSION_CHANGE, c.code, 0);
        EXPECT_EQ(g_sessionActive, c.active) << c.code;
        EXPECT_EQ(Main_Form->Formactivetimer->Enabled.Get(), c.restarts) << c.code;
        EXPECT_EQ(g_sessionRestart, c.restarts) << c.code;
        if (c.restarts) {
            // The handler pauses 2000 ms and only arms the timer; the adapter is opened when the
            // timer's handler is called below.
            EXPECT_EQ(m_waits, (std::vector<unsigned>{2000})) << c.code;
            EXPECT_TRUE(g_startPending);
            EXPECT_TRUE(g_adapterChosen);
            // The restart opens the adapter again without moving the window or relinking.
            Main_Form->SetBounds(5, 6, Main_Form->Width, Main_Form->Height);
            ClearJournal();
            Main_Form->FormactivetimerTimer(Main_Form->Formactivetimer);
            EXPECT_EQ(Main_Form->Left, 5);
            EXPECT_FALSE(g_sessionRestart);
            EXPECT_NE(Journal().find("SV_Initialize("), std::string::npos);
            EXPECT_TRUE(Main_Form->Information_timer->Enabled);
        } else {
            EXPECT_TRUE(m_waits.empty()) << c.code;
        }
        // The check holds a reference to this round's case, so it is taken out before the case
        // goes away.
        SetSessionActiveCheck({});
        m_application.reset();
    }
}

// All of this happens while the forms are created, without an activation. The install count goes
// from 7 to 8 and is copied to BackCount, the old Profile3 is removed, and FirstTime drops to 0.
TEST_F(ActivationTest, InstallCountersOnTheMachine) {
    WriteWakeText("FirstTime", "1");
    {
        sv::win::RegistryKey key = sv::win::RegistryKey::Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\HMX4100UISta");
        key.WriteString("InstallCount", "7");
        sv::win::RegistryKey store = sv::win::RegistryKey::Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\HMX4100Pro");
        store.WriteString("Profile3", "old");
    }
    CreateForms();
    sv::win::RegistryKey wake = sv::win::RegistryKey::Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\SvlWake");
    EXPECT_EQ(wake.ReadString("FirstTime").value_or("(none)"), "0");
    EXPECT_FALSE(wake.ReadString("TestUserlimit").has_value());
    sv::win::RegistryKey counts = sv::win::RegistryKey::Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\HMX4100UISta");
    EXPECT_EQ(counts.ReadString("InstallCount").value_or("(none)"), "8");
    sv::win::RegistryKey back = sv::win::RegistryKey::Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\HMX4100Sta");
    EXPECT_EQ(back.ReadString("BackCount").value_or("(none)"), "8");
    sv::win::RegistryKey store = sv::win::RegistryKey::Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\HMX4100Pro");
    EXPECT_FALSE(store.ReadString("Profile3").has_value());
    EXPECT_TRUE(sv::win::RegistryKey::Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\HMX4100Pro\\Backup").IsOpen());
}

} // namespace
