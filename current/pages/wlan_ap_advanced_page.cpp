/*
 * Lets the user edit the access point's timing, preamble, rate and WMM options, and moves those
 * values between the controls, the utility registry key and the driver. Showing the tab puts
 * registry values into the controls, and Refresh then overwrites them with the driver's; on the
 * first load the stored values are put back and applied instead. Apply runs the other way, from
 * controls to registry to driver, and then starts a relink. m_wmm decides whether the WMM group is
 * shown and sent, and the global g_advancedPagesLoaded marks the first load as done.
 */
#include "current/pages/wlan_ap_advanced_page.h"

#include "common/wipe_on_exit.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/pages/advanced_page_rules.h"
#include "current/pages/ap_address_rules.h"
#include "current/pages/page_texts.h"
#include "current/pages/page_wait.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_box.h"
#include "svllib/svllib.h"

#include <cstring>
#include <string>

namespace {

constexpr char kSection[] = "WLanAPAdvancedPage";
// The WMM captions are read from this second language-file section; the other captions of the tab
// use kSection.
constexpr char kWmmSection[] = "WLanAdvancedPage";
// The driver's APSD byte is compared under this mask. One set bit is enough to tick the box, but
// Apply writes all three or none: a driver value of 0x04 shows as ticked, and Apply then compares
// 0x04 with 0x07, counts that as a change and writes 0x07.
constexpr uint8_t kApsdBits = 0x07;
constexpr unsigned kRestartOffWaitMs = 100;
constexpr unsigned kRestartOnWaitMs = 250;
// Set Defaults: beacon, DTIM, preamble Short, automatic rate, authentication Both.
constexpr char kDefaultBeacon[] = "100";
constexpr char kDefaultDtim[] = "3";
// This index and the next are positions in the lists that OnInitDialog fills, so a change of order
// there must be made here too.
constexpr int kDefaultPreambleIndex = 1;
constexpr int kDefaultAuthIndex = 2;

const PageIniTextEntry kPageTexts[] = {
    {IDC_APADV_GENERAL_GROUP, kSection, "General", "General:"},
    {IDC_APADV_BEACON_LABEL, kSection, "BeaconInterval", "Beacon Interval:"},
    {IDC_APADV_PREAMBLE_LABEL, kSection, "PreambleMode", "Preamble Mode:"},
    {IDC_APADV_SECURITY_LABEL, kSection, "Security", "Security:"},
    {IDC_APADV_AUTH_LABEL, kSection, "AcceptAuthenticationType", "Accept Authentication Type:"},
    {IDC_APADV_SET_DEFAULTS, kSection, "SetDefaults", "Set Defaults"},
    {IDC_APADV_APPLY, kSection, "Apply", "Apply"},
    {IDC_ADV_WMM_GROUP, kWmmSection, "WMM_Parameter", "WMM Parameter"},
    {IDC_ADV_QOS, kWmmSection, "QoS_Enable", "QoS Enable"},
    {IDC_ADV_APSD, kWmmSection, "APSD_Enable", "Power Save (APSD) Enable"},
};
const UINT kWmmControls[] = {IDC_ADV_WMM_GROUP, IDC_ADV_QOS, IDC_ADV_APSD};

// The zeroed buffer and a size one byte short of it keep the text terminated. The result of the
// read is not examined; a buffer left untouched gives an empty string, which
// ReadSettingsFromRegistry takes as nothing stored.
std::string StoredText(const char* name) {
    char buffer[kAdvancedRegValueSize] = {};
    DWORD size = sizeof buffer - 1;
    ReadUtilityRegValue(kUtilityRegKey, name, buffer, &size);
    buffer[sizeof buffer - 1] = '\0';
    return buffer;
}

void Store(const char* name, const std::string& text) {
    WriteUtilityRegValue(kUtilityRegKey, name, text.c_str());
}

bool IsChecked(HWND page, UINT id) {
    return ::IsDlgButtonChecked(page, id) == BST_CHECKED;
}

// The range boxes: caption and text as the language file pairs them.
void ShowRangeBox(const char* titleKey, const char* titleText, const char* valueKey, const char* valueText) {
    const std::string caption = LanguageText("MessageBox", titleKey, titleText);
    const std::string text = LanguageText("MessageBox", valueKey, valueText);
    CWnd* main = AfxGetMainWnd();
    sv::win::ShowOnlyMessageBox(main ? main->m_hWnd : nullptr, text.c_str(), caption.c_str(),
                                MB_OK | MB_ICONWARNING);
}

} // namespace

BEGIN_MESSAGE_MAP(CWLanAPAdvancedPage, CPropertyViewPage)
ON_BN_CLICKED(IDC_APADV_APPLY, OnApplyButton)
ON_BN_CLICKED(IDC_APADV_SET_DEFAULTS, OnSetDefaults)
ON_BN_CLICKED(IDC_ADV_QOS, OnQosEnable)
END_MESSAGE_MAP()

void CWLanAPAdvancedPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_APADV_DTIM, m_dtim);
    DDX_Control(pDX, IDC_APADV_BEACON, m_beacon);
    DDX_Control(pDX, IDC_ADV_DATA_RATE, m_dataRate);
    DDX_Control(pDX, IDC_APADV_AUTH_TYPE, m_authType);
    DDX_Control(pDX, IDC_ADV_PREAMBLE, m_preamble);
}

BOOL CWLanAPAdvancedPage::OnInitDialog() {
    // The base call comes first because the combo box members must be attached before they are
    // filled.
    CPropertyViewPage::OnInitDialog();
    SetPageIniTexts(m_hWnd, kPageTexts);
    m_preamble.ResetContent();
    for (const char* name : {"Long", "Short"})
        m_preamble.AddString(LanguageText(kSection, name, name).c_str());
    // Index 0 is the automatic rate and 1 to 4 are the fixed rates. The registry holds this index,
    // and RateArgumentsOfIndex turns it into the driver's arguments.
    m_dataRate.ResetContent();
    m_dataRate.AddString(LanguageText(kSection, "Auto", "Auto").c_str());
    for (const char* rate : {"1 Mbps", "2 Mbps", "5.5 Mbps", "11 Mbps"})
        m_dataRate.AddString(rate);
    m_authType.ResetContent();
    m_authType.AddString(LanguageText(kSection, "OpenSystem", "Open System").c_str());
    m_authType.AddString(LanguageText(kSection, "SharedKey", "Shared Key").c_str());
    m_authType.AddString(LanguageText(kSection, "Both", "Both").c_str());

    IniFileReader settings;
    settings.SetFileName(g_settingsIniPath.c_str());
    // Must be set before ReadSettingsFromRegistry, which can clear m_wmm but never sets it. The
    // lists above must be filled by then too, since that method selects entries in them.
    m_wmm = std::strcmp(settings.ReadString("UI Config", "WMM_SHOW", ""), "1") == 0;
    ShowWmm(m_wmm);
    ReadSettingsFromRegistry();
    return TRUE;
}

BOOL CWLanAPAdvancedPage::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    // Stored values go in first, and the forced Refresh then replaces them with what the driver
    // reports. OnQosEnable comes last because the boxes were ticked by code, which raises no
    // click.
    ReadSettingsFromRegistry();
    Refresh(TRUE);
    OnQosEnable();
    return TRUE;
}

void CWLanAPAdvancedPage::ShowWmm(bool show) {
    for (UINT id : kWmmControls)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), show ? SW_SHOW : SW_HIDE);
}

int CWLanAPAdvancedPage::EditNumber(const CEdit& edit) const {
    CString text;
    edit.GetWindowText(text);
    return StoredNumber(text.GetString());
}

void CWLanAPAdvancedPage::ReadSettingsFromRegistry() {
    struct Stored {
        const char* name;
        int32_t* field;
    };
    // The field's address also picks the control in the loop below. A new row therefore needs its
    // own branch there; without one it would fall into the last branch and change the data rate
    // selection.
    const Stored stored[] = {{advanced_reg::kBeaconInterval, &m_settings.nBeaconInterval},
                             {advanced_reg::kDtimCount, &m_settings.nDTIMCount},
                             {advanced_reg::kAuthType, &m_settings.nAuthType},
                             {advanced_reg::kPreambleMode, &m_settings.nPreambleMode},
                             {advanced_reg::kDataRate, &m_settings.nDataRate}};
    for (const Stored& value : stored) {
        const std::string text = StoredText(value.name);
        // With nothing stored, both the field and its control keep what they had.
        if (text.empty())
            continue;
        *value.field = StoredNumber(text.c_str());
        if (value.field == &m_settings.nBeaconInterval)
            m_beacon.SetWindowText(std::to_string(*value.field).c_str());
        else if (value.field == &m_settings.nDTIMCount)
            m_dtim.SetWindowText(std::to_string(*value.field).c_str());
        else if (value.field == &m_settings.nAuthType)
            m_authType.SetCurSel(*value.field);
        else if (value.field == &m_settings.nPreambleMode)
            m_preamble.SetCurSel(*value.field);
        else
            m_dataRate.SetCurSel(*value.field);
    }
    unsigned char qos = 0;
    unsigned char apsd = 0;
    const bool known = SV_Get_WMM_QoS_APSD(&qos, &apsd) != 0;
    // One failed driver query hides the WMM group until OnInitDialog reads the ini setting again.
    // Below, APSD is shown unticked while QoS is off, whatever bits the driver holds.
    m_wmm = known && m_wmm;
    ShowWmm(m_wmm);
    ::CheckDlgButton(m_hWnd, IDC_ADV_QOS, qos ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_ADV_APSD, qos && (apsd & kApsdBits) ? BST_CHECKED : BST_UNCHECKED);
}

// The registry part is done before the WMM part, so the early returns below skip just the driver
// call and the adapter restart. The two edit texts are stored as typed, while m_settings gets the
// parsed number.
void CWLanAPAdvancedPage::WriteSettingsToRegistry() {
    CString text;
    m_beacon.GetWindowText(text);
    m_settings.nBeaconInterval = StoredNumber(text.GetString());
    Store(advanced_reg::kBeaconInterval, text.GetString());
    m_dtim.GetWindowText(text);
    m_settings.nDTIMCount = StoredNumber(text.GetString());
    Store(advanced_reg::kDtimCount, text.GetString());
    // An unfilled list would report -1 as its selection; the count check keeps that from replacing
    // the stored value.
    if (m_authType.GetCount() > 1) {
        m_settings.nAuthType = m_authType.GetCurSel();
        Store(advanced_reg::kAuthType, std::to_string(m_settings.nAuthType));
    }
    if (m_preamble.GetCount() > 1) {
        m_settings.nPreambleMode = m_preamble.GetCurSel();
        Store(advanced_reg::kPreambleMode, std::to_string(m_settings.nPreambleMode));
    }
    m_settings.nDataRate = m_dataRate.GetCurSel();
    Store(advanced_reg::kDataRate, std::to_string(m_settings.nDataRate));

    const bool qosWanted = IsChecked(m_hWnd, IDC_ADV_QOS);
    const uint8_t apsdWanted = qosWanted && IsChecked(m_hWnd, IDC_ADV_APSD) ? kApsdBits : 0;
    unsigned char qos = 0;
    unsigned char apsd = 0;
    if (!SV_Get_WMM_QoS_APSD(&qos, &apsd) || !m_wmm)
        return;
    // Leaving here when the driver already has the wanted state spares the adapter a restart on an
    // Apply that changed something else.
    if ((qos != 0) == qosWanted && (apsd & kApsdBits) == apsdWanted)
        return;
    if (!SV_Set_WMM_QoS_APSD(qosWanted ? 1 : 0, apsdWanted))
        return;
    char guid[kSvGuidTextSize] = {};
    SV_GetNicGuid(guid);
    guid[sizeof guid - 1] = '\0';
    g_nicName.Set(guid);
    // A local copy makes both state calls name the same adapter, even if g_nicName is changed
    // during the pause between them.
    const std::string nicName = g_nicName.Get();
    SV_NicChangeState(nicName.c_str(), 0);
    PageWait(kRestartOffWaitMs);
    SV_NicChangeState(nicName.c_str(), 1);
    PageWait(kRestartOnWaitMs);
}

void CWLanAPAdvancedPage::OnApplyButton() {
    const int beacon = EditNumber(m_beacon);
    const int dtim = EditNumber(m_dtim);
    switch (CheckApTiming(beacon, dtim)) {
    case ApTimingCheck::kBeaconOutOfRange:
        ShowRangeBox("Msg1_Title", "Beacon interval value should between 20 and 1000", "Msg1_Value",
                     "Beacon Interval Value Error");
        return;
    case ApTimingCheck::kDtimOutOfRange:
        ShowRangeBox("Msg2_Title", "DTIM period value should between 1 and 255", "Msg2_Value",
                     "DTIM period Value Error");
        return;
    case ApTimingCheck::kOk:
        break;
    }
    // This may switch the adapter off and on, so it comes before the driver calls below, which
    // then reach the restarted adapter.
    WriteSettingsToRegistry();
    SV_SetBeaconInterval(beacon);
    SV_SetDTIMPeriod(dtim);
    m_settings.nPreambleMode = m_preamble.GetCurSel();
    SV_SetPreambleMode(PreambleCodeOfIndex(m_settings.nPreambleMode));
    const RateArguments rates = RateArgumentsOfIndex(m_dataRate.GetCurSel());
    SV_SetRates(rates.autoRate, rates.rates[0], rates.rates[1], rates.rates[2], rates.rates[3]);
    OnQosEnable();
    // With a radio off, the values are already stored and sent; just the relink is left out.
    if (g_hwRadioOff || g_swRadioOff)
        return;
    ProfileRecord record{};
    // Declared after the record, so it is destroyed before it and wipes it on the way out of the
    // scope.
    WipeOnExit wipeRecord(record);
    LoadModeProfile(record);
    StartLinkProfileThread(&record, 1, g_apProfileName.c_str());
}

// Changes the controls alone; the registry and the driver keep their values until Apply.
void CWLanAPAdvancedPage::OnSetDefaults() {
    m_beacon.SetWindowText(kDefaultBeacon);
    m_dtim.SetWindowText(kDefaultDtim);
    m_preamble.SetCurSel(kDefaultPreambleIndex);
    m_dataRate.SetCurSel(0);
    m_authType.SetCurSel(kDefaultAuthIndex);
    if (!m_wmm)
        return;
    ::CheckDlgButton(m_hWnd, IDC_ADV_QOS, BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_ADV_APSD, BST_UNCHECKED);
    // CheckDlgButton sends no BN_CLICKED, so the APSD box has to be greyed by a direct call.
    OnQosEnable();
}

void CWLanAPAdvancedPage::OnQosEnable() {
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_ADV_APSD), IsChecked(m_hWnd, IDC_ADV_QOS));
}

void CWLanAPAdvancedPage::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    Refresh(force);
}

void CWLanAPAdvancedPage::Refresh(BOOL force) {
    if (g_linkInProgress || g_refreshPaused || g_linkStateBusy || g_adapterUnplugged || !m_hWnd)
        return;
    // After the first load an unforced refresh stops here, so it does not replace numbers the user
    // is still typing.
    if (!force && g_advancedPagesLoaded)
        return;
    ProfileRecord record{};
    WipeOnExit wipeRecord(record);
    LoadModeProfile(record);
    m_beacon.SetWindowText(std::to_string(SV_GetBeaconInterval()).c_str());
    m_dtim.SetWindowText(std::to_string(SV_GetDTIMPeriod()).c_str());
    const int preamble = SV_GetPreambleMode();
    // Driver codes 1 and 2 both show as Short, and 0 as Long. Another code leaves the selection
    // alone.
    if (preamble == 0)
        m_preamble.SetCurSel(0);
    else if (preamble == 1 || preamble == 2)
        m_preamble.SetCurSel(1);
    RateArguments rates{1, {0, 0, 0, 0}};
    SV_GetRates(&rates.autoRate, &rates.rates[0], &rates.rates[1], &rates.rates[2], &rates.rates[3]);
    m_dataRate.SetCurSel(RateIndexOfArguments(rates, m_dataRate.GetCurSel()));
    const uint32_t authentication = record.Flags.Authentication();
    m_authType.SetCurSel(authentication <= kAuthWpaPsk ? static_cast<int>(authentication) : -1);
    // On the first load, stored values replace the driver's where they exist, and Apply sends the
    // result on. The flag is set even if Apply stopped at a range box, so later refreshes do not
    // repeat this.
    if (!g_advancedPagesLoaded) {
        ReadSettingsFromRegistry();
        OnApplyButton();
        g_advancedPagesLoaded = 1;
    }
}
