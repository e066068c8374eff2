/*
 * Lists what the driver reports about the adapter and its link. The constructor loads the texts,
 * and OnInitDialog fixes which rows exist and where they stand. Each refresh then gathers a
 * StatusContext from the program's globals, lets UpdateStatusValues query the driver through
 * SvlStatusDriver, and copies the results into the value column. m_rowIndex ties a status row to
 * its list position and must be used for each cell access.
 */
#include "current/pages/wlan_status_page.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/pages/wlan_set_view.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"
#include "platform/win/window_text.h"
#include "svllib/svl_records.h"
#include "svllib/svllib.h"

#include <cstring>

namespace {

constexpr char kSection[] = "WLanStatusPage";
constexpr int kNameColumnWidth = 250;
constexpr int kEqualsColumnWidth = 10;
constexpr int kValueColumnWidth = 250;
constexpr int kValueColumn = 2;
// Stands in when the mask resource is missing or empty.
constexpr char kAllRowsMask[] = "FFFFFFFF";

std::string PageString(const char* key, const char* defaultText) {
    IniFileReader reader;
    reader.SetFileName(g_stringIniPath.c_str());
    return reader.ReadString(kSection, key, defaultText);
}

// The driver library's answers as the rows read them.
class SvlStatusDriver : public StatusDriver {
public:
    bool MediaConnected() override { return SV_GetStatusMediaStatus() != 0; }
    void DriverInfo(std::string& text, int& upTimeTenths) override {
        // One byte larger than the text size and zeroed, so the text stays terminated even when
        // the library fills it completely.
        char buffer[kSvDriverInfoTextSize + 1] = {};
        int upTime = 0;
        SV_GetStatusDriverInfo(buffer, &upTime);
        buffer[kSvDriverInfoTextSize] = '\0';
        text = buffer;
        upTimeTenths = upTime;
    }
    int ShortRadioHeader() override {
        int flag = 0;
        // The call also delivers a text, which needs a buffer although only the flag is used.
        char text[kSvPerformanceTextSize + 1] = {};
        SV_GetStatusPerformanceInfo(&flag, text);
        return flag;
    }
    void SecurityInfo(int& cipher, int& authentication) override {
        // Preset so that a call that writes nothing reads as no encryption with open
        // authentication.
        cipher = kSvEncryptNone;
        authentication = kSvAuthOpen;
        SV_GetStatusSecurityInfo(&cipher, &authentication);
    }
    void ChannelInfo(int& plan, int& channel) override {
        plan = 0;
        channel = 0;
        SV_GetStatusChannelInfo(&plan, &channel);
    }
    std::string MacAddressText() override {
        char text[kSvMacTextSize + 1] = {};
        SV_GetMacAddressString(text);
        text[kSvMacTextSize] = '\0';
        return text;
    }
    int DynamicRate() override { return SV_GetStatusDynamicRate(); }
    int RxRate() override { return SV_GetStatus_11N_Rxrate(); }
    void LinkInfo(int& state, int& type, std::string& ssid, uint8_t bssid[6]) override {
        char text[kSvSsidSize + 1] = {};
        unsigned char address[6] = {};
        // Without an answer the link counts as still being checked, with -1 as its type.
        state = kSvLinkChecking;
        type = -1;
        SV_GetStatusLinkInfo(&state, &type, text, address);
        text[kSvSsidSize] = '\0';
        ssid = text;
        // The size is taken from the local array because bssid is a pointer here, and its sizeof
        // would not be 6.
        std::memcpy(bssid, address, sizeof address);
    }
    int PowerMode() override { return SV_GetStatusPowerMode(); }
};

} // namespace

CWLanStatusPage::CWLanStatusPage() : CPropertyViewPage(IDD_WLAN_STATUS_PAGE) {
    // The texts are read at construction, so g_stringIniPath must be set before the page object is
    // created.
    for (int i = 0; i < kStatusTextCount; ++i)
        m_texts[i] = PageString(kStatusTextSpecs[i].key, kStatusTextSpecs[i].defaultText);
    // Until OnInitDialog assigns positions all rows count as hidden, and no cell would be written.
    m_rowIndex.fill(kStatusRowHidden);
}

void CWLanStatusPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATUS_LIST, m_list);
}

BOOL CWLanStatusPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    m_list.InsertColumn(0, PageString("CounterName", "Counter Name").c_str(), LVCFMT_LEFT, kNameColumnWidth);
    m_list.InsertColumn(1, PageString("Equal", "Equal").c_str(), LVCFMT_LEFT, kEqualsColumnWidth);
    m_list.InsertColumn(2, PageString("Value", "Value").c_str(), LVCFMT_LEFT, kValueColumnWidth);

    std::string mask = sv::win::LoadStringResource(AfxGetResourceHandle(), IDS_STATUS_ROW_MASK);
    m_rowIndex = StatusRowIndexes(ParseStatusRowMask(mask.empty() ? kAllRowsMask : mask.c_str()));

    IniFileReader settings;
    settings.SetFileName(g_settingsIniPath.c_str());
    m_values[0] = settings.ReadString("WLan Utility", "MANUFACTURER", "");
    // The settings file takes precedence; the resource supplies the manufacturer only when the
    // entry is missing or empty.
    if (m_values[0].empty())
        m_values[0] = sv::win::LoadStringResource(AfxGetResourceHandle(), IDS_STATUS_MANUFACTURER);

    m_list.DeleteAllItems();
    for (int i = 0; i < kStatusRowCount; ++i) {
        if (m_rowIndex[i] == kStatusRowHidden)
            continue;
        const StatusRowSpec& row = kStatusRows[i];
        // A row without a key has no translation and shows its default name.
        const std::string name = row.key ? PageString(row.key, row.defaultName) : row.defaultName;
        m_list.InsertItem(m_rowIndex[i], name.c_str());
        m_list.SetItemText(m_rowIndex[i], 1, StatusEqualsText(name));
        // Refresh starts its loop at row 1, so the manufacturer in row 0 reaches the list only
        // here.
        m_list.SetItemText(m_rowIndex[i], kValueColumn, m_values[i].c_str());
    }
    m_initialised = true;
    return TRUE;
}

BOOL CWLanStatusPage::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    // The flag holds from OnInitDialog until a refresh gets past its checks. The first activation
    // therefore fills the list at once, and later ones leave it to UpdatePage. If the first
    // attempt was turned away, the next activation tries again.
    if (m_initialised)
        Refresh(TRUE);
    return TRUE;
}

void CWLanStatusPage::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    Refresh(force);
}

void CWLanStatusPage::Refresh(BOOL) {
    // Returning here leaves m_initialised untouched, which is what keeps that second attempt
    // possible.
    if (g_linkInProgress || g_refreshPaused || g_adapterUnplugged || m_busy || !m_hWnd)
        return;
    m_busy = true;
    m_initialised = false;

    StatusContext context;
    context.linkStateBusy = g_linkStateBusy != 0;
    context.hwRadioOff = g_hwRadioOff != 0;
    context.swRadioOff = g_swRadioOff != 0;
    // Asked of the driver: the program keeps no mismatch flag the pages could read.
    context.wepKeyMismatch = SV_GetStatusWEPKeyMisMatch() != 0;
    context.chipCode = g_chipCode;
    // Profiles come from the station view's profile page. Without that view the context keeps its
    // initial profile fields.
    if (g_pStationSetView) {
        context.profiles = g_pStationSetView->m_profilePage.Records();
        context.profileCount = g_pStationSetView->m_profilePage.Count();
    }
    SvlStatusDriver driver;
    UpdateStatusValues(driver, context, m_texts, m_values);
    // Hidden rows have no list position to write to, and the blank row gets no value.
    for (int i = 1; i < kStatusRowCount; ++i) {
        if (i != kStatusBlankRow && m_rowIndex[i] != kStatusRowHidden)
            m_list.SetItemText(m_rowIndex[i], kValueColumn, m_values[i].c_str());
    }
    m_busy = false;
}
