// The adapter: finding it, opening it one second after the first show, watching for unplug
// and session changes, the start's registry housekeeping and the Zero Config menu item.
#include "classic/core/install_counters.h"
#include "classic/shell/about_pop_page.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/classic_wait.h"
#include "classic/shell/data_rate.h"
#include "classic/shell/install_registry_win.h"
#include "classic/shell/link_info_refresh.h"
#include "classic/shell/main_form.h"
#include "classic/profiles/classic_profiles.h"
#include "classic/shell/profile_list.h"
#include "classic/shell/status_refresh.h"
#include "classic/shell/system_checks.h"
#include "platform/win/message_box.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <wtsapi32.h>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace sv::vcl;

namespace {

constexpr const char* kOrvMediaName = "OrvMedia.dll";
// Handed zero-filled to g_pfnOrvEnumInterface, which is given no length, so this size is the only
// room the callee has.
constexpr size_t kOrvScratchSize = 4096;
constexpr unsigned kTimerStaggerMs = 500;
constexpr unsigned kReplugSettleMs = 4000;
constexpr unsigned kSessionRestartMs = 2000;
constexpr unsigned kDriverStopDelayMs = 1000;
constexpr const char* kZeroConfigFlagFile = "Zerocfg.zeo";

// These match the WTS_ codes that Windows passes in wParam of WM_WTSSESSION_CHANGE, so the values
// must not be renumbered.
enum SessionEvent : WPARAM {
    kConsoleConnect = 1,
    kConsoleDisconnect = 2,
    kSessionLock = 7,
    kSessionUnlock = 8,
};

// The list is zeroed before the call, so a call that fills nothing reads as "no adapters". The
// count is clamped because callers use it as the loop bound over the per-adapter arrays.
std::unique_ptr<AdapterList> ReadAdapterList() {
    auto list = std::make_unique<AdapterList>();
    std::memset(list.get(), 0, sizeof *list);
    SV_GetAdapterList(list.get(), 0);
    if (list->AdapterNumber > kSvMaxAdapters)
        list->AdapterNumber = kSvMaxAdapters;
    return list;
}

// strnlen stops at the field's size, so a description that fills its slot without a terminating
// zero is still read within bounds.
std::string Description(const AdapterList& list, int index) {
    const char* text = list.AdapterDescription[index];
    return std::string(text, strnlen(text, kSvAdapterDescriptionSize));
}

// gSelectAdapterIdex counts from zero: with index 1 and one adapter listed, 1 >= 2 fails and the
// selection counts as gone; with index 0 it passes.
bool SelectedInList(const AdapterList& list) {
    return static_cast<int>(list.AdapterNumber) >= gSelectAdapterIdex + 1;
}

// The index is not range-checked here. The two polling timers call SelectedInList first and rely
// on || to skip this read when the adapter is not listed.
bool SelectedDisabled(const AdapterList& list) {
    return list.AdapterDisabled[gSelectAdapterIdex] != 0;
}

// Re-enables a timer on every way out of a tick.
class TimerPause {
public:
    explicit TimerPause(TTimer* timer) : m_timer(timer) { m_timer->Enabled = false; }
    ~TimerPause() { m_timer->Enabled = true; }
    // A copy's destructor would enable the timer while the first pause is still in force.
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;

private:
    TTimer* m_timer;
};

// The data-rate window may not exist, so callers can switch its timer without testing for it.
void SetDataRateTimer(bool enabled) {
    if (Data_Rate)
        Data_Rate->Timer1->Enabled = enabled;
}

} // namespace

// Makes the timer a one-shot that is switched off only after activation returns. The busy flag
// turns away ticks that arrive while Program_Active is still waiting inside its timer stagger.
void TMain_Form::FormactivetimerTimer(TObject* Sender) {
    if (g_activationBusy)
        return;
    Program_Active();
    Formactivetimer->Enabled = false;
}

// Does its work only while g_startPending is set. Exits that hand over to Cardfindtimer count on
// that timer to set the flag again and call this method directly, without passing the busy check
// in FormactivetimerTimer.
void TMain_Form::Program_Active() {
    g_activationBusy = true;
    if (g_startPending) {
        std::unique_ptr<AdapterList> list = ReadAdapterList();
        if (list->AdapterNumber == 0) {
            TrayIcon->Minimize();
            SetTrayVisible(false);
            if (TApplication* application = OwningApplication())
                application->ShowMainForm = false;
            Cardfindtimer->Enabled = true;
            return;
        }
        SetTrayVisible(true);
        Show();
        if (!g_sessionRestart)
            TrayIcon->Minimize();

        // A failed scan only abandons this activation, while a scan that finds no device ends the
        // program.
        NetworkDeviceScan scan = FindPresentNetworkDevice();
        if (scan == NetworkDeviceScan::Failed)
            return;
        if (scan == NetworkDeviceScan::NoneFound) {
            SetTrayVisible(false);
            Terminate();
            return;
        }

        // A session restart sets g_adapterChosen beforehand, so the earlier selection survives.
        // Otherwise the first listed adapter is taken, and its description becomes the key by
        // which CreatForm finds it again.
        if (!g_adapterChosen) {
            if (g_pfnOrvEnumInterface && g_pfnOrvSelectInterface) {
                // The buffer's content is not read afterwards; the interface is selected by the
                // description from the adapter list instead.
                std::unique_ptr<char[]> scratch(new char[kOrvScratchSize]());
                g_pfnOrvEnumInterface(scratch.get());
                std::string first = Description(*list, 0);
                g_pfnOrvSelectInterface(first.c_str(), Handle());
            }
            for (int i = 0; i < static_cast<int>(list->AdapterNumber) && i < kAdapterDescriptionSlots; ++i)
                g_adapterDescriptions[i] = Description(*list, i);
            // The periodic refreshes are held off while the selected adapter's globals are
            // replaced; they start again once CreatForm has succeeded.
            Information_timer->Enabled = false;
            TrayIcon_Timer->Enabled = false;
            ProfileTimer->Enabled = false;
            gSelectAdapterIdex = 0;
            g_selectedAdapterDescription = Description(*list, 0);
            std::memcpy(g_selectedNicGuid, list->AdapterNicGuid[0], kNicGuidSize);
            // The copy has a fixed length and may carry no terminator, so the last byte is forced
            // to zero.
            g_selectedNicGuid[kNicGuidSize - 1] = '\0';
        }

        // A disabled adapter parks the program: timers off, tray icon hidden and not restorable.
        // Clearing g_adapterChosen makes the next activation select afresh once Cardfindtimer sees
        // the adapter enabled.
        if (SelectedDisabled(*list)) {
            ProfileTimer->Enabled = false;
            TrayIcon_Timer->Enabled = false;
            Information_timer->Enabled = false;
            SetDataRateTimer(false);
            g_startPending = false;
            g_adapterChosen = false;
            TrayIcon->RestoreOn = TTrayMouseTrigger::imNone;
            SetTrayVisible(false);
            Cardfindtimer->Enabled = true;
            return;
        }

        SetTrayVisible(true);
        if (CreatForm() == -1) {
            Cardfindtimer->Enabled = true;
            return;
        }
        // The timers start about 0, 500 and 1000 ms after CreatForm, which spreads their first
        // ticks instead of letting them fall together.
        ProfileTimer->Enabled = true;
        WaitWithMessages(kTimerStaggerMs);
        TrayIcon_Timer->Enabled = true;
        WaitWithMessages(kTimerStaggerMs);
        Information_timer->Enabled = true;
        SetDataRateTimer(true);
        SV_SetRadioOff(0);
        g_startPending = false;
        // After a session restart the window keeps its current place, and no profile is linked
        // from here.
        if (!g_sessionRestart)
            SetBounds(g_savedLeft, g_savedTop, Width, Height);
        TrayIcon->RestoreOn = TTrayMouseTrigger::imDoubleClick;
        if (!g_sessionRestart)
            LinkDefaultOrAny();
    }
    g_activationBusy = false;
    g_sessionRestart = false;
}

// Decides by the rows in Profilelist, so CreatForm, which refreshes that list, has to run first.
void TMain_Form::LinkDefaultOrAny() {
    if (Profilelist->ItemCount() > 0)
        UILinkDefaultProfile();
    else
        LinkAnyProfile();
}

// Returns -1 if no adapter is listed or the driver does not initialize, and callers then retry
// later. If the selected description is not in the list, the driver start is skipped but the pages
// are still refreshed and the result is 0.
int TMain_Form::CreatForm() {
    g_statisticsBaselineDue = true;
    std::unique_ptr<AdapterList> list = ReadAdapterList();
    if (list->AdapterNumber == 0)
        return -1;
    int found = -1;
    // Matching by description finds the adapter even if its position changed. The first match
    // wins: for A, B, B and a selected B, found is 1.
    for (int i = 0; i < static_cast<int>(list->AdapterNumber) && found < 0; ++i)
        if (Description(*list, i) == g_selectedAdapterDescription)
            found = i;
    if (found >= 0) {
        // The index has to be set before SV_Initialize, so that the driver library starts on the
        // matched adapter.
        SV_SetDefaultAdapterIndex(found);
        if (SV_Initialize(0) == 0)
            return -1;
        for (TLabel* label : {Scan_List_Channel, Scan_List_Mode, Scan_List_EAP, Scan_List_MAC,
                              Scan_List_NetType, Scan_List_Time})
            label->Caption = "";
        ShowSurveySearching();
        g_driverStarted = true;
    }
    RefreshProfileList(*this);
    ShowVersionPanel();
    LoadAdapterSettings();
    return 0;
}

// Polls until the selected adapter is listed and enabled, then restarts the activation.
void TMain_Form::CardfindtimerTimer(TObject* Sender) {
    std::unique_ptr<AdapterList> list = ReadAdapterList();
    if (!SelectedInList(*list))
        return;
    if (SelectedDisabled(*list)) {
        Hide();
        return;
    }
    g_startPending = true;
    // Switched off before the wait, so that no further tick can begin a second activation during
    // those four seconds.
    Cardfindtimer->Enabled = false;
    WaitWithMessages(kReplugSettleMs);
    Program_Active();
}

// Each tick takes one of three paths: entering the unplugged state, trying to leave it, or the
// normal refresh. The timer itself keeps running while unplugged, because its ticks are what
// notice the adapter's return.
void TMain_Form::Information_timerTimer(TObject* Sender) {
    TimerPause pause(Information_timer);
    if (SV_IsUnplug() != 0 && !g_unplugged) {
        std::unique_ptr<AdapterList> list = ReadAdapterList();
        // The driver's unplug report is acted on only if the list also shows the selected adapter
        // as disabled; otherwise the tick ends without refreshing anything.
        if (!SelectedInList(*list) || !SelectedDisabled(*list))
            return;
        g_adapterPresent = false;
        ProfileTimer->Enabled = false;
        TrayIcon_Timer->Enabled = false;
        SetDataRateTimer(false);
        SetTrayVisible(false);
        Hide();
        if (Data_Rate)
            Data_Rate->Close();
        if (About_Pop_Page)
            About_Pop_Page->Close();
        g_unplugged = true;
        SV_Stop();
        return;
    }
    if (g_unplugged) {
        std::unique_ptr<AdapterList> list = ReadAdapterList();
        if (!SelectedInList(*list) || SelectedDisabled(*list))
            return;
        WaitWithMessages(kReplugSettleMs);
        // On failure g_unplugged stays set, so the next tick tries again.
        if (CreatForm() == -1)
            return;
        SetTrayVisible(true);
        TrayIcon_Timer->Enabled = true;
        if (TApplication* application = OwningApplication())
            ShowWindow(application->Handle(), SW_RESTORE);
        Show();
        SetDataRateTimer(true);
        ProfileTimer->Enabled = true;
        g_unplugged = false;
        g_adapterPresent = true;
        LinkDefaultOrAny();
        return;
    }
    RefreshStatusLabels(*this);
    RefreshStatistics(*this);
    RefreshLinkInfo(*this);
}

// Handles connect and unlock as a restart, and disconnect as a shutdown of the driver. Other
// codes, lock among them, only update the session globals. A restart happens only if the program's
// session is still the one it started in and is active.
LRESULT TMain_Form::OnSessionChange(WPARAM code, LPARAM) {
    m_nSessionID = GetOwnSessionId();
    g_sessionActive = g_startSessionId == m_nSessionID && IsSessionActive(m_nSessionID);
    bool restart = false;
    switch (code) {
    case kConsoleConnect:
    case kSessionUnlock:
        restart = g_sessionActive;
        break;
    case kConsoleDisconnect:
        Information_timer->Enabled = false;
        TrayIcon_Timer->Enabled = false;
        ProfileTimer->Enabled = false;
        SetDataRateTimer(false);
        // Windows' own wireless configuration is enabled before the driver is stopped. The IP
        // renewal workers are stopped and given a second before SV_Stop.
        SV_EnableZeroConfig(1);
        if (g_driverStarted) {
            StopRenewIpWorkers();
            WaitWithMessages(kDriverStopDelayMs);
            SV_Stop();
        }
        break;
    default:
        break;
    }
    if (restart) {
        WaitWithMessages(kSessionRestartMs);
        // The flags must be set before the timer is enabled, as its tick runs Program_Active,
        // which reads all three.
        g_startPending = true;
        g_sessionRestart = true;
        g_adapterChosen = true;
        Formactivetimer->Enabled = true;
        SetDataRateTimer(true);
    }
    return 0;
}

// Reads the current settings and writes them back. Only the first rate value changes: any nonzero
// number, such as 4, is passed on as 1.
void TMain_Form::ApplyWlanSettings() {
    SV_SetPowerSaveMode(SV_GetPowerSaveMode());
    int rates[5] = {};
    SV_GetRates(&rates[0], &rates[1], &rates[2], &rates[3], &rates[4]);
    SV_SetRates(rates[0] != 0 ? 1 : 0, rates[1], rates[2], rates[3], rates[4]);
    SV_SetPreambleMode(SV_GetPreambleMode());
}

LRESULT TMain_Form::OnWlanConnected(WPARAM, LPARAM) {
    ApplyWlanSettings();
    return 0;
}

LRESULT TMain_Form::OnWlanAttemptFailed(WPARAM, LPARAM) {
    ApplyWlanSettings();
    return 0;
}

// The library is not freed here, because the stored pointers are valid only while it stays loaded.
// An export that is not found leaves its pointer null, which is why Program_Active tests both
// pointers before calling them.
bool TMain_Form::LoadOrvMedia() {
    HMODULE library = LoadLibraryA(kOrvMediaName);
    if (!library) {
        sv::win::ShowMessageBox(Handle(), "Can not find OrvMedia.dll", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    g_pfnOrvInitCertList = reinterpret_cast<OrvInitCertListFn>(GetProcAddress(library, "OrvInitCertList"));
    g_pfnOrvLink802_1xProfile =
        reinterpret_cast<OrvLink802_1xProfileFn>(GetProcAddress(library, "OrvLink802_1xProfile"));
    g_pfnOrvSelectInterface =
        reinterpret_cast<OrvSelectInterfaceFn>(GetProcAddress(library, "OrvSelectInterface"));
    g_pfnOrvEnumInterface = reinterpret_cast<OrvEnumInterfaceFn>(GetProcAddress(library, "OrvEnumInterface"));
    return true;
}

// The :: is needed: the bare name would find this member, which takes no argument.
void TMain_Form::CheckInstallation() {
    MachineInstallRegistry registry;
    ::CheckInstallation(registry);
}

// The check mark is flipped first, and both the flag file and the driver then take the new state
// from it.
void TMain_Form::ZeroconfClick(TObject* Sender) {
    Zeroconf->Checked = !Zeroconf->Checked;
    WriteZeroConfigFlag(Zeroconf->Checked);
    SV_EnableZeroConfig(Zeroconf->Checked ? 1 : 0);
}

// Replaces the whole file with a single "1" or "0" line. If it cannot be opened, the flag is
// silently not saved, but ZeroconfClick still switches the driver.
void TMain_Form::WriteZeroConfigFlag(bool on) {
    FILE* file = std::fopen(kZeroConfigFlagFile, "w");
    if (!file)
        return;
    std::fputs(on ? "1\n" : "0\n", file);
    std::fclose(file);
}

void TMain_Form::Reset_tx_rxClick(TObject* Sender) {
    ResetStatistics();
}

void TMain_Form::Exit1Click(TObject* Sender) {
    Close();
}
