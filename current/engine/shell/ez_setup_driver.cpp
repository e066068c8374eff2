/*
 * Runs the easy setup wizard from the main frame. RunEzSetupWizard refuses a second wizard, waits
 * for the adapter while messages are still handled, takes the adapter over from Zero Configuration
 * and then runs the steps. The steps reach the frame through callbacks that hold its window
 * handle. g_startWizard is 1 from the start of the wait until the steps end or the wait fails.
 */
#include "current/engine/shell/ez_setup_driver.h"

#include "current/engine/core/os_version_code.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/shell/ics_setup.h"
#include "current/engine/shell/main_frame.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/svwlan_view.h"
#include "current/ezsetup/ez_setup_wizard.h"
#include "current/pages/page_texts.h"
#include "current/pages/wlan_ap_set_view.h"
#include "current/pages/wlan_set_view.h"
#include "platform/win/message_box.h"

namespace {

constexpr unsigned kAdapterWaitMs = 20000;
constexpr unsigned kAdapterPollMs = 100;
constexpr uint32_t kHeadingBlack = 0xFF000000;

bool PumpingAdapterWait(unsigned maxMs) {
    const DWORD start = ::GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    while (!g_adapterReady && ::GetTickCount() - start < maxMs)
        WaitPumping(kAdapterPollMs);
    // The flag is read once more, since the adapter may have become ready during the last poll.
    return g_adapterReady != 0;
}

// The reference lets SetEzSetupAdapterWait replace the function in place; the pumping wait is the
// initial one.
EzSetupAdapterWait& AdapterWait() {
    static EzSetupAdapterWait wait = PumpingAdapterWait;
    return wait;
}

// The frame's "Windows Zero Config" box hands the adapter over to the wizard (older systems
// whose Zero Configuration service runs).
void TakeAdapterFromZeroConfig(CMainFrame& frame) {
    ShellDriver& driver = CurrentShellDriver();
    if (g_osCode >= kEzNoTcpipStepOsCode || !g_isXpOrLater || !driver.ZeroConfigService())
        return;
    HWND bar = frame.m_commandBar.m_hWnd;
    // A command bar that was not created counts as an unchecked box.
    const bool checked = bar && ::IsDlgButtonChecked(bar, IDC_ZERO_CONFIG) == BST_CHECKED;
    g_wzcOwnsAdapter = checked;
    // An unchecked box is not enough to stop here: when the driver still reports Zero
    // Configuration in charge, the hand-over goes on.
    if (!checked && !driver.IsXpConfig())
        return;
    // The stored value, the driver, the flag and the box are all set to off, so that they agree
    // afterwards.
    WriteUtilityRegValue(kUtilityRegKey, "WZC", "0");
    driver.EnableZeroConfig(false);
    g_wzcOwnsAdapter = 0;
    if (bar)
        ::CheckDlgButton(bar, IDC_ZERO_CONFIG, BST_UNCHECKED);
}

} // namespace

void SetEzSetupAdapterWait(EzSetupAdapterWait wait) {
    AdapterWait() = wait ? std::move(wait) : EzSetupAdapterWait(PumpingAdapterWait);
}

void RunEzSetupWizard(CMainFrame& frame) {
    const std::string title = EzSetupTitle();
    // The window title is the guard against a second wizard, so it has to be the title the wizard
    // itself shows.
    if (::FindWindowA(nullptr, title.c_str()))
        return;
    // The frame is reached through its window from here on: a close during a step destroys it.
    const HWND frameWindow = frame.m_hWnd;
    g_startWizard = 1;
    bool ready = false;
    {
        // A close arriving during the wait is held until the wait is over.
        CloseHoldScope hold;
        ready = AdapterWait()(kAdapterWaitMs);
    }
    if (!ready) {
        // The flag is taken back before the message box, which keeps handling messages while it is
        // open.
        g_startWizard = 0;
        sv::win::ShowOnlyMessageBox(
            frameWindow,
            LanguageText("MessageBox", "Msg12_Value", "This device may be removed or disabled.").c_str(),
            LanguageText("MessageBox", "Msg12_Title", "SV-Set").c_str(), MB_TOPMOST | MB_ICONINFORMATION);
        return;
    }
    WriteLog(">> EzSetup");
    CEzsetupStep::SetHeadingColour(kHeadingBlack);
    if (auto* tree = dynamic_cast<CSvWLanView*>(frame.GetView(kTreeView)))
        tree->RefreshPages(TRUE);

    EzSetupFrameCalls calls;
    // A close during a step ends the step's loop only once the frame is destroyed.
    calls.gone = [frameWindow] { return !::IsWindow(frameWindow); };
    // The handle is copied, not the frame; sending to a window that is gone just fails.
    calls.switchToStation = [frameWindow] { ::SendMessageA(frameWindow, WM_COMMAND, ID_MODE_STATION, 0); };
    calls.switchToAccessPoint = [frameWindow] {
        ::SendMessageA(frameWindow, WM_COMMAND, ID_MODE_ACCESS_POINT, 0);
    };
    calls.startIcsSetup = [](const std::string& name) { StartIcsSetup(name.c_str()); };
    // The cast gives null when the view is absent or of another class.
    calls.stationView = dynamic_cast<CWLanSetView*>(frame.GetView(kStationView));
    calls.apView = dynamic_cast<CWLanAPSetView*>(frame.GetView(kApView));
    {
        EzSetupWizard wizard(calls);
        // This is the last use of the frame object, ahead of the first step.
        TakeAdapterFromZeroConfig(frame);
        RunEzSetupFlow(wizard, EzSetupEnvironment{g_osCode, g_isXpOrLater != 0});
        g_startWizard = 0;
    }
    WriteLog("<< EzSetup");
}
