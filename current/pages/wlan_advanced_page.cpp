/*
 * Shows the adapter's advanced settings on a property page and carries them between the controls,
 * the registry and the driver. Loading, refreshing, setting defaults and applying share one path:
 * ReadControls copies the windows into m_controls, a settings function works on m_state and
 * m_controls with a store and, where needed, a driver, and WriteControls puts the result back.
 * Nothing but these two methods moves whole sets of values, so a new setting needs a place in
 * both. The global g_wmmShown outlives the page and is exchanged with m_state.wmm around those
 * calls. OnInitDialog has to fill the lists before any selection is written.
 */
#include "current/pages/wlan_advanced_page.h"

#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/pages/channel_plans.h"
#include "current/pages/mac_byte_edits.h"
#include "current/pages/page_texts.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/file_dialog.h"
#include "platform/win/message_box.h"
#include "svllib/svllib.h"

#include <string>

// A combo box index is also used as an index into the region names, so the settings code and the
// name table must agree on the count.
static_assert(kRegionCount == kRegulatoryDomainCount, "one region list");

namespace {

constexpr char kSection[] = "WLanAdvancedPage";
// The preamble names and the "Auto" data rate are looked up in this section, not in kSection.
constexpr char kPreambleSection[] = "WLanAPAdvancedPage";
constexpr char kRegionBoxTitle[] = "Region Domain Selection";

// Radio groups in value order: power save 0 None, 1 Max, 2 Min; turbo 0 OFF, 1 ON, 2 AUTO.
const UINT kPowerRadios[3] = {IDC_ADV_POWER_NONE, IDC_ADV_POWER_MAX, IDC_ADV_POWER_MIN};
// The position in these arrays is the value itself: RadioValue returns it and WriteControls
// compares with it. Reordering the ids would change the stored and applied values.
const UINT kTurboRadios[3] = {IDC_ADV_TURBO_OFF, IDC_ADV_TURBO_ON, IDC_ADV_TURBO_AUTO};

// Each row names a control, the key of its text in kSection and the English text. The channel plan
// label set from here is replaced in region mode, so OnInitDialog applies this table first.
const PageText kPageTexts[] = {
    {IDC_ADV_POWER_SAVE_GROUP, "PowerSave", "Power Save"},
    {IDC_ADV_POWER_NONE, "None", "None"},
    {IDC_ADV_POWER_MIN, "Min", "Min"},
    {IDC_ADV_POWER_MAX, "Max", "Max"},
    {IDC_ADV_TURBO_GROUP, "TurboMode", "Turbo Mode"},
    {IDC_ADV_TURBO_OFF, "TB_OFF", "OFF"},
    {IDC_ADV_TURBO_ON, "TB_ON", "ON"},
    {IDC_ADV_TURBO_AUTO, "TB_AUTO", "AUTO"},
    {IDC_ADV_WIRELESS_MODE_LABEL, "WirelessMode", "Wireless Mode:"},
    {IDC_ADV_PREAMBLE_LABEL, "PreambleMode", "Preamble Mode:"},
    {IDC_ADV_CHANNEL_PLAN_LABEL, "Channel_Plan", "Channel Plan:"},
    {IDC_ADV_DATA_RATE_LABEL, "DATA_RATE", "Data Rate:"},
    {IDC_ADV_FRAG_LABEL, "FragmentThreshold", "Fragment Threshold:"},
    {IDC_ADV_RTS_LABEL, "RTSThreshold", "RTS Threshold:"},
    {IDC_ADV_WOL_GROUP, "WOL_BOX", "WOL"},
    {IDC_ADV_WOL_TEXT, "WOL_TEXT1", "Please Input MAC Address:"},
    {IDC_ADV_WAKE_UP, "BUTTON_WOL", "Wake Up"},
    {IDC_ADV_SET_DEFAULTS, "SET_DEFAULTS", "Set Defaults"},
    {IDC_ADV_APPLY, "APPLY", "Apply"},
    {IDC_ADV_XLINK_GROUP, "PSP_XLink_Mode", "PSP XLink Mode"},
    {IDC_ADV_XLINK, "XLink_Enable", "XLink Enable"},
    {IDC_ADV_WMM_GROUP, "WMM_Parameter", "WMM Parameter"},
    {IDC_ADV_QOS, "QoS_Enable", "QoS Enable"},
    {IDC_ADV_APSD, "APSD_Enable", "Power Save (APSD) Enable"},
};

// Every option group the page shows (the template hides none of them but the WOL group).
const UINT kOptionControls[] = {
    IDC_ADV_XLINK_GROUP,   IDC_ADV_XLINK,
    IDC_ADV_WMM_GROUP,     IDC_ADV_QOS,
    IDC_ADV_APSD,          IDC_ADV_POWER_SAVE_GROUP,
    IDC_ADV_POWER_NONE,    IDC_ADV_POWER_MIN,
    IDC_ADV_POWER_MAX,     IDC_ADV_TURBO_GROUP,
    IDC_ADV_TURBO_OFF,     IDC_ADV_TURBO_ON,
    IDC_ADV_TURBO_AUTO,    IDC_ADV_WIRELESS_MODE_LABEL,
    IDC_ADV_WIRELESS_MODE, IDC_ADV_PREAMBLE_LABEL,
    IDC_ADV_PREAMBLE,      IDC_ADV_RTS_LABEL,
    IDC_ADV_RTS_EDIT,      IDC_ADV_RTS_SLIDER,
    IDC_ADV_RTS_MIN,       IDC_ADV_RTS_MAX,
    IDC_ADV_FRAG_LABEL,    IDC_ADV_FRAG_EDIT,
    IDC_ADV_FRAG_SLIDER,   IDC_ADV_FRAG_MIN,
    IDC_ADV_FRAG_MAX,      IDC_ADV_DATA_RATE_LABEL,
    IDC_ADV_DATA_RATE,
};
// OnInitDialog shows these with the other options, but WriteControls has the last word through
// m_controls.wmmShown.
const UINT kWmmControls[] = {IDC_ADV_WMM_GROUP, IDC_ADV_QOS, IDC_ADV_APSD};

// Messages are dispatched during the wait, so other handlers can run, and the page's window can go
// away, before an apply is finished.
void PumpingApplyWait(unsigned ms) {
    WaitPumping(ms);
}
AdvancedWaitFunction s_applyWait = PumpingApplyWait;

// Returns false on cancel and leaves the path as it was. The dialog adds "log" when the user types
// no extension and asks before an existing file is replaced.
bool ChooseSaveLogPath(std::string& path) {
    CFileDialog dialog(FALSE, "log", "SvWLan.log", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Log Files (*.log)|*.log|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName().GetString();
    return true;
}
SaveLogPathFunction s_chooseSaveLogPath = ChooseSaveLogPath;

class RegistryAdvancedStore : public AdvancedStore {
public:
    // A registry string need not be stored with its terminator, so the last byte is forced to
    // zero. At most kAdvancedRegValueSize - 1 characters come back.
    std::string Read(const char* name) override {
        char buffer[kAdvancedRegValueSize] = {};
        DWORD size = sizeof buffer;
        ReadUtilityRegValue(kUtilityRegKey, name, buffer, &size);
        buffer[sizeof buffer - 1] = '\0';
        return buffer;
    }
    void Write(const char* name, const std::string& text) override {
        WriteUtilityRegValue(kUtilityRegKey, name, text.c_str());
    }
};

// Joins the settings functions to the SV_ library, the log, the replaceable wait and the default
// profile's link. It holds no data, so each handler makes one on the stack for a single call.
class SvlAdvancedDriver : public AdvancedDriver {
public:
    int GetPowerSaveMode() override { return SV_GetPowerSaveMode(); }
    void SetPowerSaveMode(int mode) override { SV_SetPowerSaveMode(mode); }
    int GetTurboMode() override { return SV_GetTurboMode(); }
    void SetTurboMode(int mode) override { SV_SetTurboMode(mode); }
    int GetSupportedWirelessMode() override { return SV_GetSupportedWirelessMode(); }
    int GetWirelessMode() override { return SV_GetWirelessMode(); }
    void EnableWirelessMode(const WirelessModeBands& b) override {
        SV_EnableWirelessMode(b.a, b.b, b.g, b.n24, b.n5);
    }
    void SetWirelessMode(int code) override { SV_SetWirelessMode(code); }
    void SetAdhocDefaultWirelessMode(int code) override { SV_SetAdhocDefaultWirelessMode(code); }
    int GetPreambleMode() override { return SV_GetPreambleMode(); }
    void SetPreambleMode(int code) override { SV_SetPreambleMode(code); }
    // The library reports plan and channel together; the channel is dropped here.
    int GetChannelPlan() override {
        int plan = 0;
        int channel = 0;
        SV_GetStatusChannelInfo(&plan, &channel);
        return plan;
    }
    void SetChannelPlan(int plan) override { SV_SetChannelPlan(plan); }
    RateArguments GetRates() override {
        RateArguments arguments{1, {0, 0, 0, 0}};
        SV_GetRates(&arguments.autoRate, &arguments.rates[0], &arguments.rates[1], &arguments.rates[2],
                    &arguments.rates[3]);
        return arguments;
    }
    void SetRates(const RateArguments& a) override {
        SV_SetRates(a.autoRate, a.rates[0], a.rates[1], a.rates[2], a.rates[3]);
    }
    int GetFragmentationThreshold() override { return SV_GetFragmentationThreshold(); }
    void SetFragmentationThreshold(int value) override { SV_SetFragmentationThreshold(value); }
    int GetRtsThreshold() override { return SV_GetRTSThreshold(); }
    void SetRtsThreshold(int value) override { SV_SetRTSThreshold(value); }
    bool GetIsXlink() override { return SV_GetIsXlink() != 0; }
    void SetIsXlink(bool on) override { SV_SetIsXlink(on ? 1 : 0); }
    // The library writes bytes, the interface wants ints. On failure the caller's qos and apsd
    // stay untouched.
    bool GetWmm(int& qos, int& apsd) override {
        unsigned char q = 0;
        unsigned char a = 0;
        if (!SV_Get_WMM_QoS_APSD(&q, &a))
            return false;
        qos = q;
        apsd = a;
        return true;
    }
    void SetWmm(int qos, int apsd) override { SV_Set_WMM_QoS_APSD(qos, apsd); }
    void Log(const std::string& text) override { WriteLog(text.c_str()); }
    // Looks up s_applyWait at each call, so a function set later also serves the next apply.
    void Wait(unsigned ms) override { s_applyWait(ms); }
    void Relink() override { UILinkDefaultProfile(); }
};

// One box of a kind at a time: the one already open is closed first.
void CloseWindowTitled(const char* title) {
    // The message is posted, not sent: the box closes when its own loop takes WM_CLOSE, which can
    // be after this function has returned. The null class name lets a window of any class match
    // the title.
    if (HWND open = FindWindowA(nullptr, title))
        PostMessageA(open, WM_CLOSE, 0, 0);
}

} // namespace

// Null puts the message-pumping wait back.
void SetAdvancedApplyWaitFunction(AdvancedWaitFunction wait) {
    s_applyWait = wait ? wait : PumpingApplyWait;
}

// Replaces the file dialog behind OnSaveLog; null puts the dialog back.
void SetSaveLogPathFunction(SaveLogPathFunction choose) {
    s_chooseSaveLogPath = choose ? choose : ChooseSaveLogPath;
}

// The sliders are followed through their custom-draw notices, which arrive whenever they are
// painted. The address bytes share one handler, which needs their ids to be consecutive.
BEGIN_MESSAGE_MAP(CWLanAdvancedPage, CPropertyViewPage)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_ADV_FRAG_SLIDER, OnFragSliderDraw)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_ADV_RTS_SLIDER, OnRtsSliderDraw)
ON_EN_KILLFOCUS(IDC_ADV_FRAG_EDIT, OnFragKillFocus)
ON_EN_KILLFOCUS(IDC_ADV_RTS_EDIT, OnRtsKillFocus)
ON_BN_CLICKED(IDC_ADV_SET_DEFAULTS, OnSetDefaults)
ON_BN_CLICKED(IDC_ADV_APPLY, OnApplySettings)
ON_BN_CLICKED(IDC_ADV_SAVE_LOG, OnSaveLog)
ON_BN_CLICKED(IDC_ADV_WAKE_UP, OnWakeUp)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ADV_MAC_BYTE_FIRST, IDC_ADV_MAC_BYTE_LAST, OnMacByteChange)
ON_CBN_SELCHANGE(IDC_ADV_REGION, OnRegionSelChange)
ON_BN_CLICKED(IDC_ADV_QOS, OnQosEnable)
END_MESSAGE_MAP()

CWLanAdvancedPage::CWLanAdvancedPage() : CPropertyViewPage(IDD_WLAN_ADVANCED_PAGE) {
    // The same table fills the region combo box, so a selected index means the same region in
    // both.
    m_state.regionNames = g_regulatoryDomainNames;
}

CWLanAdvancedPage::~CWLanAdvancedPage() {
    CloseWindowTitled(kRegionBoxTitle);
}

void CWLanAdvancedPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ADV_REGION, m_region);
    // The ids run on from IDC_ADV_MAC_BYTE_FIRST, so edit i belongs to byte i of the address.
    for (int i = 0; i < kMacByteEdits; ++i)
        DDX_Control(pDX, IDC_ADV_MAC_BYTE_FIRST + i, m_macBytes[i]);
    DDX_Control(pDX, IDC_ADV_DATA_RATE, m_dataRate);
    DDX_Control(pDX, IDC_ADV_RTS_SLIDER, m_rtsSlider);
    DDX_Control(pDX, IDC_ADV_FRAG_SLIDER, m_fragSlider);
    DDX_Control(pDX, IDC_ADV_RTS_EDIT, m_rtsEdit);
    DDX_Control(pDX, IDC_ADV_FRAG_EDIT, m_fragEdit);
    DDX_Control(pDX, IDC_ADV_CHANNEL_PLAN, m_channelPlan);
    DDX_Control(pDX, IDC_ADV_PREAMBLE, m_preamble);
    DDX_Control(pDX, IDC_ADV_WIRELESS_MODE, m_wirelessMode);
}

void CWLanAdvancedPage::ShowConfiguredControls() {
    // Any text under nCountry turns region mode on, even "0"; only an empty or absent entry leaves
    // the channel plan in use.
    m_state.regionMode = !IniText(g_settingsIniPath, "Country", "nCountry", "").empty();
    g_wmmShown = 1;
}

// The order matters: attach the controls, set the texts, fill the lists, then write values. A
// selection written to a list that is still empty would be lost.
BOOL CWLanAdvancedPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    ShowConfiguredControls();
    SetPageTexts(*this, kSection, kPageTexts);

    // Filled in value order, since the selected index is what m_controls.preamble holds: 0 Long, 1
    // Short, 2 Auto.
    m_preamble.ResetContent();
    for (const char* name : {"Long", "Short", "Auto"})
        m_preamble.AddString(LanguageText(kPreambleSection, name, name).c_str());
    m_channelPlan.ResetContent();
    for (const char* name : ChannelPlanNames)
        m_channelPlan.AddString(name);
    m_region.ResetContent();
    for (const char* name : g_regulatoryDomainNames)
        m_region.AddString(name);
    // Index 0 is "Auto"; the fixed rates follow as 1 to 4, so "5.5 Mbps" is 3.
    m_dataRate.ResetContent();
    m_dataRate.AddString(LanguageText(kPreambleSection, "Auto", "Auto").c_str());
    for (const char* rate : {"1 Mbps", "2 Mbps", "5.5 Mbps", "11 Mbps"})
        m_dataRate.AddString(rate);

    m_fragSlider.SetRange(kFragmentationMin, kThresholdMax);
    m_fragSlider.SetTicFreq(kFragmentationTicks);
    m_rtsSlider.SetRange(kRtsMin, kThresholdMax);
    m_rtsSlider.SetTicFreq(kRtsTicks);

    // Writing the text raises EN_CHANGE, so OnMacByteChange already runs here and needs the edits
    // attached.
    for (CEdit& edit : m_macBytes) {
        edit.SetLimitText(kMacByteChars);
        edit.SetWindowText("00");
    }
    for (UINT id : {UINT(IDC_ADV_WAKE_UP), UINT(IDC_ADV_WOL_TEXT), UINT(IDC_ADV_WOL_GROUP)})
        ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_SHOW);
    for (UINT id = IDC_ADV_MAC_BYTE_FIRST; id <= IDC_ADV_MAC_BYTE_LAST; ++id)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_SHOW);
    for (UINT id = IDC_ADV_MAC_COLON_FIRST; id <= IDC_ADV_MAC_COLON_LAST; ++id)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_SHOW);

    // Region and channel plan share one label, and just one of the two combo boxes stays visible.
    // Neither is in kOptionControls, so the loop below does not bring the hidden one back.
    if (m_state.regionMode) {
        SetDlgItemText(IDC_ADV_CHANNEL_PLAN_LABEL, "Region Domain:");
        m_channelPlan.ShowWindow(SW_HIDE);
    } else {
        m_region.ShowWindow(SW_HIDE);
    }
    for (UINT id : kOptionControls)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_SHOW);
    g_wmmShown = 1;

    // The defaults are written to the controls first because LoadStep reads the controls as its
    // starting point.
    OnSetDefaults();
    LoadStep();
    // Reads back what the controls really took: a plan index past the end of the list leaves no
    // selection and returns as -1.
    ReadControls();
    RegistryAdvancedStore store;
    ApplyStoredRegionAtStart(m_state, m_controls, store);
    WriteControls();
    return TRUE;
}

// Calls Refresh directly, not UpdatePage, so an activation is not noted in m_refreshes.
BOOL CWLanAdvancedPage::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    LoadStep();
    Refresh(TRUE);
    return TRUE;
}

void CWLanAdvancedPage::LoadStep() {
    ReadControls();
    RegistryAdvancedStore store;
    SvlAdvancedDriver driver;
    // The shown state of the WMM group lives in the global; it goes into m_state before the load,
    // and the load's answer goes back afterwards.
    m_state.wmm = g_wmmShown != 0;
    LoadAdvancedSettings(m_state, m_controls, store, driver);
    g_wmmShown = m_state.wmm ? 1 : 0;
    WriteControls();
}

void CWLanAdvancedPage::UpdatePage(BOOL force) {
    // Noted before Refresh decides, so calls that end up changing nothing are noted too.
    m_refreshes.Note(force);
    Refresh(force);
}

void CWLanAdvancedPage::Refresh(BOOL force) {
    // These conditions stop a forced refresh as well: while a link is being made, refreshing is
    // paused or the adapter is not ready, neither the driver nor the controls are touched. Without
    // a window there is nothing to read or write.
    if (g_linkInProgress || g_refreshPaused || !g_adapterReady || g_linkStateBusy || !m_hWnd)
        return;
    // An unforced refresh works only until the first one has gone through; from then on it must be
    // forced, so periodic calls do not overwrite what the user is editing.
    if (!force && g_advancedPagesLoaded)
        return;
    ShowConfiguredControls();
    ReadControls();
    RegistryAdvancedStore store;
    SvlAdvancedDriver driver;
    // Taken before the flag is set below, because the settings function treats the first refresh
    // separately. The flag is global, so a new page object does not start over.
    const bool first = !g_advancedPagesLoaded;
    RefreshAdvancedPage(m_state, m_controls, store, driver, first);
    if (first)
        g_advancedPagesLoaded = 1;
    g_wmmShown = m_state.wmm ? 1 : 0;
    WriteControls();
}

// No driver is passed: the defaults reach the adapter only when the user applies them.
void CWLanAdvancedPage::OnSetDefaults() {
    ReadControls();
    RegistryAdvancedStore store;
    m_state.wmm = g_wmmShown != 0;
    SetAdvancedDefaults(m_state, m_controls, store);
    WriteControls();
}

// The button stays disabled throughout, since the default wait dispatches messages and a second
// click could otherwise start another apply inside this one.
void CWLanAdvancedPage::OnApplySettings() {
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_ADV_APPLY), FALSE);
    ReadControls();
    RegistryAdvancedStore store;
    SvlAdvancedDriver driver;
    m_state.wmm = g_wmmShown != 0;
    // The hardware and software radio switches are handed over as they stand at the click; a
    // switch thrown during the apply does not change this copy.
    ApplyAdvancedSettings(m_state, m_controls, store, driver,
                          AdvancedRadio{g_hwRadioOff != 0, g_swRadioOff != 0});
    // The window may have been destroyed while messages were dispatched; then there are no
    // controls left to update.
    if (m_hWnd) {
        WriteControls();
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_ADV_APPLY), TRUE);
    }
}

void CWLanAdvancedPage::OnRegionSelChange() {
    const std::string title = LanguageText("MessageBox", "Msg22_Title", kRegionBoxTitle);
    // Uses the same translated title as the box below, so a warning still open from an earlier
    // choice is told to close.
    CloseWindowTitled(title.c_str());
    const std::string text =
        LanguageText("MessageBox", "Msg22_Value",
                     "WARNING: Selecting the incorrect region may be in violating of applicable law.");
    sv::win::ShowMessageBox(m_hWnd, text.c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
    // The message box blocks until it is answered, so the controls are read only now and the
    // region taken is the one selected after the answer.
    ReadControls();
    ChooseRegion(m_state, m_controls, m_region.GetCurSel());
    WriteControls();
}

// Turns the control id into an edit index from 0: the first id gives 0, the next 1.
void CWLanAdvancedPage::OnMacByteChange(UINT id) {
    FilterMacByteEdit(m_macBytes, int(id) - IDC_ADV_MAC_BYTE_FIRST);
}

void CWLanAdvancedPage::OnWakeUp() {
    unsigned char mac[kMacByteEdits] = {};
    for (int i = 0; i < kMacByteEdits; ++i) {
        CString text;
        m_macBytes[i].GetWindowText(text);
        mac[i] = HexPairToByte(text.GetString());
    }
    // The array goes over without a length, so it must keep the size of a full address.
    SV_SendMagicPacket(mac);
}

void CWLanAdvancedPage::OnSaveLog() {
    std::string path;
    // On cancel no log is written.
    if (s_chooseSaveLogPath(path))
        SV_SaveLog(path.c_str());
}

// Power save (APSD) can be changed only while QoS is checked. Disabling it keeps its check mark,
// and ReadControls still reports that mark.
void CWLanAdvancedPage::OnQosEnable() {
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_ADV_APSD),
                   ::IsDlgButtonChecked(m_hWnd, IDC_ADV_QOS) == BST_CHECKED);
}

// Typed text is checked only when the edit loses the focus, so half-typed numbers are left alone.
// The clamped value then goes to both edit and slider to keep them in step.
void CWLanAdvancedPage::OnFragKillFocus() {
    CString text;
    m_fragEdit.GetWindowText(text);
    const int value = ClampFragmentation(StoredNumber(text.GetString()));
    m_fragEdit.SetWindowText(std::to_string(value).c_str());
    m_fragSlider.SetPos(value);
}

void CWLanAdvancedPage::OnRtsKillFocus() {
    CString text;
    m_rtsEdit.GetWindowText(text);
    const int value = ClampRts(StoredNumber(text.GetString()));
    m_rtsEdit.SetWindowText(std::to_string(value).c_str());
    m_rtsSlider.SetPos(value);
}

void CWLanAdvancedPage::OnFragSliderDraw(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // The slider is also painted when SetPos moves it. The focus test lets the edit follow only
    // when the slider itself has the focus; otherwise a repaint could replace the number being
    // typed with the old position.
    if (::GetFocus() == m_fragSlider.m_hWnd)
        m_fragEdit.SetWindowText(std::to_string(ClampFragmentation(m_fragSlider.GetPos())).c_str());
}

void CWLanAdvancedPage::OnRtsSliderDraw(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // The position is written unclamped: the range set in OnInitDialog already keeps it between
    // kRtsMin and kThresholdMax.
    if (::GetFocus() == m_rtsSlider.m_hWnd)
        m_rtsEdit.SetWindowText(std::to_string(m_rtsSlider.GetPos()).c_str());
}

// Returns the position of the checked button: with IDC_ADV_POWER_MIN checked, the power save value
// is 2. With none checked the result is kNoChoice.
int CWLanAdvancedPage::RadioValue(const UINT (&ids)[3]) const {
    for (int value = 0; value < 3; ++value) {
        if (::IsDlgButtonChecked(m_hWnd, ids[value]) == BST_CHECKED)
            return value;
    }
    return kNoChoice;
}

// A combo box without a selection gives -1. The thresholds stay as typed text, so the settings
// functions must parse and limit them. The list of wireless modes is not read back:
// m_controls.modes is its only source.
void CWLanAdvancedPage::ReadControls() {
    m_controls.powerSave = RadioValue(kPowerRadios);
    m_controls.turbo = RadioValue(kTurboRadios);
    m_controls.mode = m_wirelessMode.GetCurSel();
    m_controls.preamble = m_preamble.GetCurSel();
    m_controls.plan = m_channelPlan.GetCurSel();
    m_controls.region = m_region.GetCurSel();
    m_controls.rate = m_dataRate.GetCurSel();
    CString text;
    m_fragEdit.GetWindowText(text);
    m_controls.fragText = text.GetString();
    m_rtsEdit.GetWindowText(text);
    m_controls.rtsText = text.GetString();
    m_controls.xlink = ::IsDlgButtonChecked(m_hWnd, IDC_ADV_XLINK) == BST_CHECKED;
    m_controls.qos = ::IsDlgButtonChecked(m_hWnd, IDC_ADV_QOS) == BST_CHECKED;
    m_controls.apsd = ::IsDlgButtonChecked(m_hWnd, IDC_ADV_APSD) == BST_CHECKED;
}

// A radio value outside 0 to 2 clears all three buttons of its group.
void CWLanAdvancedPage::WriteControls() {
    for (int value = 0; value < 3; ++value) {
        ::CheckDlgButton(m_hWnd, kPowerRadios[value],
                         value == m_controls.powerSave ? BST_CHECKED : BST_UNCHECKED);
        ::CheckDlgButton(m_hWnd, kTurboRadios[value],
                         value == m_controls.turbo ? BST_CHECKED : BST_UNCHECKED);
    }
    // The modes on offer can differ from call to call, so the list is rebuilt each time.
    // ResetContent also drops the selection, so SetCurSel has to follow.
    m_wirelessMode.ResetContent();
    for (const WirelessModeEntry& entry : m_controls.modes)
        m_wirelessMode.AddString(entry.text.c_str());
    m_wirelessMode.SetCurSel(m_controls.mode);
    m_preamble.SetCurSel(m_controls.preamble);
    m_channelPlan.SetCurSel(m_controls.plan);
    // Selecting from code raises no CBN_SELCHANGE, so the region warning appears only for a choice
    // made by the user.
    m_region.SetCurSel(m_controls.region);
    m_dataRate.SetCurSel(m_controls.rate);
    m_fragEdit.SetWindowText(m_controls.fragText.c_str());
    // The slider takes its position from the same text as the edit, so both show one value without
    // a kill-focus event.
    m_fragSlider.SetPos(StoredNumber(m_controls.fragText.c_str()));
    m_rtsEdit.SetWindowText(m_controls.rtsText.c_str());
    m_rtsSlider.SetPos(StoredNumber(m_controls.rtsText.c_str()));
    ::CheckDlgButton(m_hWnd, IDC_ADV_XLINK, m_controls.xlink ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_ADV_QOS, m_controls.qos ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_ADV_APSD, m_controls.apsd ? BST_CHECKED : BST_UNCHECKED);
    for (UINT id : kWmmControls)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), m_controls.wmmShown ? SW_SHOW : SW_HIDE);
    // CheckDlgButton sends no click, so the APSD box has to be enabled or disabled here to match
    // the QoS mark just written.
    OnQosEnable();
}
