/*
 * Runs the last stage of the wizard in two phases. Activating the page copies the sheet's choices
 * and starts a worker that puts the adapter on the configuration network and reports back by
 * posted messages. The link-up message then starts the settings exchange, and a timer on the
 * window thread polls it until a result or a timeout reaches the common ending, which leaves that
 * network and stores the profile or relinks the default. The worker uses its own copy of the data
 * and never touches the controls.
 */
#include "current/pages/ez_config_wizard_progress.h"

#include <cstring>

#include "common/ez_config_link_key.h"
#include "common/secure_wipe.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/program_messages.h"
#include "current/pages/autoconf.h"
#include "current/pages/ez_config_network.h"
#include "current/pages/ez_config_settings_ini.h"
#include "current/pages/ez_config_wizard.h"
#include "current/pages/wlan_set_view.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"

namespace {

constexpr UINT kTickMs = 1000;
constexpr unsigned kLinkCheckMs = 1000;
constexpr unsigned kStopCheckMs = 50;
// The link thread checks its stop flag at least every kStopCheckMs; this bounds the join.
constexpr DWORD kLinkStopWaitMs = 5000;
constexpr int kBarEnd = 100;
// Fifty steps fill the bar. A link that fails takes 32 of them, two for the opening texts and one
// for each of the 30 attempts, so the bar stands at 64 before it jumps to the end.
constexpr int kBarStep = 2;
// The driver query the link starts with (its answer is not used).
constexpr unsigned kLinkQueryCode = 0x813BFE20;
constexpr unsigned kLinkQuerySize = 572;
constexpr int kWepBits = 64;

// The link thread's steps, as the page shows them.
enum LinkStep : WPARAM {
    kStepNone,
    kStepInvalidBssid,
    kStepTryLink,
    kStepPleaseWait,
    kStepLinked,
    kStepLinkFailed,
};
const char* const kStepTexts[] = {
    "",
    "Invalid BSSID.\n",
    "Try to link with AP.\n",
    "Please wait for a while...\n",
    "Link is created.\n",
    "Link failed.\n",
};
// WM_EZCONFIG_LINKED's wParam: the link is up, or it failed and the previous link comes back.
constexpr WPARAM kLinkUp = 1;
constexpr WPARAM kLinkFailed = 0;

// Sleeps in 50 ms slices so that a stop is noticed early: 1000 ms is up to 20 slices, and 120 ms
// rounds up to three, or 150 ms. Returns the stop flag, not whether the time ran out.
bool PausePolling(unsigned ms, const std::atomic<bool>& stop) {
    for (unsigned waited = 0; waited < ms && !stop; waited += kStopCheckMs)
        Sleep(kStopCheckMs);
    return stop;
}

EzLinkWaitFunction s_linkWait = PausePolling;
UINT s_tickPeriodMs = kTickMs;

// What the link thread needs, copied so that it never reads the page.
struct LinkRequest {
    HWND page = nullptr;
    std::string ssid;
    BYTE bssid[6] = {};
    BYTE channel = 0;
    BYTE mac[6] = {};
    std::string linkText;
};

// Posts instead of sending, because the window thread may be waiting in StopWorkers for this
// thread; a sent message would block both until the join gave up.
void PostStep(const LinkRequest& r, LinkStep step, bool full) {
    ::PostMessageA(r.page, WM_EZCONFIG_LINK_STEP, step, full ? 1 : 0);
}

// Joins the configuration network on the temporary key; true once associated.
bool LinkWithAp(const LinkRequest& r, const std::atomic<bool>& stop) {
    BYTE answer[kLinkQuerySize] = {};
    unsigned length = kLinkQuerySize;
    SV_CustomRequest(kLinkQueryCode, answer, &length);
    static const BYTE kNoBssid[6] = {};
    // Refused before the adapter is reconfigured; the page gets only the text, with no kLinkFailed
    // message and so no relink from OnLinked.
    if (std::memcmp(r.bssid, kNoBssid, sizeof kNoBssid) == 0) {
        PostStep(r, kStepInvalidBssid, true);
        return false;
    }
    PostStep(r, kStepTryLink, false);
    SV_Set802_1xStatus(0);
    LeaveEzConfigLink();
    SV_SetNetworkType(1);
    SV_SetChannel(r.channel);
    SV_SetBSSID(r.bssid);
    SV_SetPrivacy(1, kWepBits);
    SV_SetAuthenticaionMode(kSvAuthOpen);
    SV_SetDefaultKeyID(0);
    uint8_t key[kEzConfigLinkKeySize];
    DeriveEzConfigLinkKey(r.bssid, r.mac, r.linkText.c_str(), key);
    SV_SetWEPKey(0, kEzConfigLinkKeySize, key);
    WipeSecretBytes(key, sizeof key);
    for (int index = 1; index <= 3; ++index)
        SV_SetWEPKey(index, 0, nullptr);
    SV_SetSSID(r.ssid.c_str());
    PostStep(r, kStepPleaseWait, false);
    // The state is read before each pause, so an adapter already associated passes at once;
    // otherwise 30 pauses of one second give about half a minute. A stop during a pause returns
    // without a further message, since the page no longer needs one.
    for (int attempt = 0; attempt < kEzLinkAttempts; ++attempt) {
        if (ReadEzConfigLinkState() == kSvLinkAssociated) {
            PostStep(r, kStepLinked, false);
            return true;
        }
        if (s_linkWait(kLinkCheckMs, stop))
            return false;
        PostStep(r, kStepNone, false);
    }
    PostStep(r, kStepLinkFailed, true);
    ::PostMessageA(r.page, WM_EZCONFIG_LINKED, kLinkFailed, 0);
    return false;
}

} // namespace

void SetEzLinkWaitFunction(EzLinkWaitFunction wait) {
    // Null restores the default pause. The link thread reads this pointer without a lock, so
    // change it only while no link thread runs.
    s_linkWait = wait ? wait : PausePolling;
}

void SetEzProgressTickPeriod(UINT ms) {
    s_tickPeriodMs = ms;
}

BEGIN_MESSAGE_MAP(CEzConfigWizardProgress, CPropertyPage)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_MESSAGE(WM_EZCONFIG_LINKED, OnLinked)
ON_MESSAGE(WM_EZCONFIG_LINK_STEP, OnLinkStep)
END_MESSAGE_MAP()

CEzConfigWizardProgress::CEzConfigWizardProgress(CEzConfigWizard& sheet)
    : CPropertyPage(IDD_EZ_CONFIG_PROGRESS), m_sheet(sheet) {}

CEzConfigWizardProgress::~CEzConfigWizardProgress() {
    StopWorkers();
}

void CEzConfigWizardProgress::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EZ_PROGRESS_BAR, m_progress);
}

// Takes the sheet's values afresh on each activation, since earlier pages may have changed them. A
// missing access point only shows a box here; the thread still starts and reports the invalid
// BSSID itself.
BOOL CEzConfigWizardProgress::OnSetActive() {
    m_sheet.PostMessage(PSM_SETWIZBUTTONS, 0, 0);
    m_configSsid = m_sheet.m_configSsid.GetString();
    std::memcpy(m_bssid, m_sheet.m_bssid, sizeof m_bssid);
    m_channel = m_sheet.m_channel;
    m_method = m_sheet.m_method;
    if (m_method != kEzConfigPushButton)
        std::memcpy(m_digest, m_sheet.m_digest, sizeof m_digest);
    static const BYTE kNoBssid[6] = {};
    if (std::memcmp(m_bssid, kNoBssid, sizeof kNoBssid) == 0)
        AfxMessageBox("Please back to last step and select one AP to link.");
    m_running = false;
    SV_GetMacAddress(m_mac);
    StartLinkThread();
    return CPropertyPage::OnSetActive();
}

void CEzConfigWizardProgress::InitProgressBar() {
    m_progress.SetRange32(0, kBarEnd);
    m_progress.SetStep(kBarStep);
    m_progress.SetPos(0);
}

bool CEzConfigWizardProgress::StartLinkThread() {
    InitProgressBar();
    // The link engine's thread would take the adapter back to the current profile meanwhile; the
    // wizard links the default again when it ends.
    StopLinkProfileThread();
    LinkRequest request;
    request.page = m_hWnd;
    request.ssid = m_configSsid;
    std::memcpy(request.bssid, m_bssid, sizeof request.bssid);
    request.channel = m_channel;
    std::memcpy(request.mac, m_mac, sizeof request.mac);
    request.linkText = ReadEzConfigLinkText();
    m_link.reset(new sv::win::WorkerThread);
    return m_link->Start([request](const std::atomic<bool>& stop) -> DWORD {
        // The flag is read again after a successful link, so that no link-up message is posted
        // once a stop has been seen.
        if (LinkWithAp(request, stop) && !stop)
            ::PostMessageA(request.page, WM_EZCONFIG_LINKED, kLinkUp, 0);
        return 0;
    });
}

LRESULT CEzConfigWizardProgress::OnLinkStep(WPARAM wParam, LPARAM lParam) {
    if (wParam < sizeof kStepTexts / sizeof kStepTexts[0])
        ShowProgress(kStepTexts[wParam], lParam != 0);
    return 0;
}

LRESULT CEzConfigWizardProgress::OnLinked(WPARAM wParam, LPARAM) {
    if (wParam != kLinkUp) {
        RelinkEzConfigDefault();
        return 0;
    }
    if (m_autoconf == nullptr) {
        m_autoconf = StartAutoconfThread();
        if (m_autoconf == nullptr) {
            AfxMessageBox("Cannot Create ServiceSocket Thread.\n");
            return 0;
        }
    }
    ShowProgress(kStepTexts[kStepPleaseWait], false);
    m_running = true;
    m_count.Reset();
    // A start that failed has shown its box and will never end: the page ends now.
    if (!m_autoconf->Start(m_method, m_mac, m_bssid, kEzConfigParameterByte,
                           m_method == kEzConfigPushButton ? nullptr : m_digest)) {
        Finish(kEzConfigStatusTimeout, nullptr, nullptr);
        return 0;
    }
    SetTimer(kEzProgressTimerId, s_tickPeriodMs);
    return 0;
}

void CEzConfigWizardProgress::OnTimer(UINT_PTR nIDEvent) {
    // A timer message can still be queued after KillTimer; the running flag drops it, so Finish is
    // not entered twice.
    if (nIDEvent != kEzProgressTimerId || m_autoconf == nullptr || !m_running)
        return;
    int result = 0;
    char ssid[kEzConfigSsidElementSize] = {};
    BYTE key[kEzConfigKeySize] = {};
    const bool ended = m_autoconf->GetResult(&result, ssid, key) != FALSE;
    std::string adapterSsid;
    if (ended)
        ReadEzConfigLinkState(&adapterSsid);
    // Poll counts its calls, so it runs exactly once per handled tick. When it reports a timeout,
    // that status replaces whatever the exchange returned.
    if (m_count.Poll(ended, adapterSsid.c_str()))
        Finish(m_count.TimedOut() ? kEzConfigStatusTimeout : result, ssid, key);
    else
        ShowProgress("", false);
    WipeSecretBytes(key, sizeof key);
}

// The common ending for success, failure and timeout of the exchange. ssid and key are read only
// on kEzConfigStatusSuccess, which is why a failed start may pass null for both. The exchange
// stops and the configuration network is left before anything else is linked.
void CEzConfigWizardProgress::Finish(int result, const char* ssid, const BYTE* key) {
    ShowResult(result);
    if (m_autoconf != nullptr)
        m_autoconf->Stop();
    KillTimer(kEzProgressTimerId);
    m_running = false;
    LeaveEzConfigLink();
    if (result != kEzConfigStatusSuccess)
        RelinkEzConfigDefault();
    else
        StoreReceivedProfile(ssid, key);
    m_sheet.PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_FINISH);
    if (CWnd* cancel = m_sheet.GetDlgItem(IDCANCEL))
        cancel->EnableWindow(FALSE);
}

void CEzConfigWizardProgress::StoreReceivedProfile(const char* ssid, const BYTE* key) {
    ProfileRecord record = BuildEzConfigProfile(ssid, key, m_bssid, m_channel);
    if (CWLanSetView* view = g_pStationSetView)
        view->m_profilePage.AddReplacingProfile(&record);
    else
        WriteLog("EasyConfig: no station view to store the profile");
    WipeSecretBytes(&record, sizeof record);
}

void CEzConfigWizardProgress::ShowProgress(const char* text, bool full) {
    if (!m_hWnd)
        return;
    // Empty text keeps the sentence already shown and only moves the bar, as the kStepNone message
    // and the timer ticks need.
    if (text != nullptr && text[0] != '\0')
        SetDlgItemText(IDC_EZ_PROGRESS_TEXT, text);
    if (full) {
        int lower = 0;
        int upper = 0;
        m_progress.GetRange(lower, upper);
        m_progress.SetPos(upper);
    } else {
        m_progress.StepIt();
    }
}

void CEzConfigWizardProgress::ShowResult(int code) {
    ShowProgress(EzConfigResultText(code).c_str(), true);
}

// May run several times in one closing, from the sheet, OnKillActive, OnDestroy and the
// destructor, so the steps that end something first check that it is there.
void CEzConfigWizardProgress::StopWorkers() {
    if (m_autoconf != nullptr)
        EndAutoconfThread(m_autoconf);
    if (m_hWnd)
        KillTimer(kEzProgressTimerId);
    m_running = false;
    if (m_link) {
        // The stop request comes first; otherwise the join could wait out its full five seconds
        // while the link attempts went on.
        m_link->RequestStop();
        m_link->Join(kLinkStopWaitMs);
        m_link.reset();
    }
}

BOOL CEzConfigWizardProgress::OnKillActive() {
    StopWorkers();
    return CPropertyPage::OnKillActive();
}

void CEzConfigWizardProgress::OnDestroy() {
    StopWorkers();
    CPropertyPage::OnDestroy();
}
