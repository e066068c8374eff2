/*
 * Connects the survey code to the driver library and to a list view. A survey asks
 * CurrentSurveyDriver for entries, radio state and link; the rows then go to the list by
 * SendMessage, which returns only after the list's thread has handled them, so text pointers need
 * to last only for the call. SetUpSurveyList comes first, since the rows rely on its columns and
 * images.
 */
#include "current/pages/site_survey_list.h"

#include <commctrl.h>

#include <atomic>
#include <cstring>

#include "current/engine/runtime/globals.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/win_app.h"
#include "svllib/svllib.h"

namespace {

constexpr int kIconSize = 16;
constexpr int kImageGrow = 3;
constexpr int kJoinedMarkImage = 3;
// Larger than any SSID field, so that a link SSID over 32 characters is seen whole.
constexpr int kLinkSsidBufferSize = 2 * kSvSsidSize;

// The order gives the image indexes: InsertSurveyRow uses NetworkType 0 or 1 as the index, and the
// mark must stay at kJoinedMarkImage.
const UINT kSurveyIcons[] = {IDI_PROFILE_AD_HOC, IDI_PROFILE_INFRASTRUCTURE, IDI_SURVEY_SPARE,
                             IDI_PROFILE_DEFAULT_MARK};

struct SurveyColumnHeading {
    const char* key;
    const char* text;
    int format;
};
// Same order as the texts of SurveyColumnsOf; a change in one needs the same change in the other.
const SurveyColumnHeading kSurveyColumnHeadings[kSurveyColumnCount] = {
    {"SSID", "SSID", LVCFMT_LEFT},
    {"Channel", "Channel", LVCFMT_RIGHT},
    {"Encryption", "Encryption", LVCFMT_LEFT},
    {"NetworkAuthentication", "Network Authentication", LVCFMT_LEFT},
    {"Signal", "Signal", LVCFMT_RIGHT},
    {"Type", "Type", LVCFMT_LEFT},
    {"BSSID", "BSSID", LVCFMT_LEFT},
    {"SupportedRate", "Supported Rate(s)", LVCFMT_LEFT},
    {"Mode", "Mode", LVCFMT_LEFT},
};

// Null selects the driver library. The pointer is not owned, so a driver set here must outlive its
// use.
std::atomic<SurveyDriver*> s_surveyDriver{nullptr};

} // namespace

void SetSurveyDriver(SurveyDriver* driver) {
    s_surveyDriver = driver;
}

SurveyDriver& CurrentSurveyDriver() {
    static SvlSurveyDriver library;
    SurveyDriver* driver = s_surveyDriver.load();
    return driver ? *driver : library;
}

int SvlSurveyDriver::SiteSurvey(SiteSurveyEntry* table, unsigned char* done) {
    return SV_SiteSurveyEx(table, done, 0);
}

bool SvlSurveyDriver::RadioOn() {
    return !g_hwRadioOff && !g_swRadioOff;
}

SurveyLink SvlSurveyDriver::Link() {
    return ReadSurveyLink();
}

SurveyLink ReadSurveyLink() {
    char ssid[kLinkSsidBufferSize] = {};
    unsigned char bssid[6] = {};
    // state is received but not used. If the call writes nothing, the SSID stays empty and
    // FindLinkedEntry returns -1.
    int state = kSvLinkChecking;
    int type = -1;
    SV_GetStatusLinkInfo(&state, &type, ssid, bssid);
    ssid[kLinkSsidBufferSize - 1] = '\0';
    SurveyLink link{type, ssid, {}};
    std::memcpy(link.bssid, bssid, sizeof link.bssid);
    return link;
}

void CreateSurveyImageList(CImageList& images) {
    images.Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, 4, kImageGrow);
    for (UINT icon : kSurveyIcons)
        images.Add(static_cast<HICON>(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(icon), IMAGE_ICON,
                                                 kIconSize, kIconSize, LR_SHARED)));
    images.SetOverlayImage(kJoinedMarkImage, kSurveyJoinedOverlay);
}

void SetUpSurveyList(CListCtrl& list, CImageList& images, const int (&widths)[kSurveyColumnCount],
                     const SurveyTextReader& heading) {
    // Only the images are reused on a later call; the columns would be inserted a second time, so
    // call this once per list.
    if (!images.GetSafeHandle())
        CreateSurveyImageList(images);
    list.SetImageList(&images, LVSIL_SMALL);
    for (int i = 0; i < kSurveyColumnCount; ++i) {
        const SurveyColumnHeading& column = kSurveyColumnHeadings[i];
        list.InsertColumn(i, heading(column.key, column.text).c_str(), column.format, widths[i]);
    }
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
}

void ShowSurveyWaitingRow(HWND list, const std::string& text) {
    ::SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    ::SendMessageA(list, LVM_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<char*>(text.c_str());
    ::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// Insert rows from 0 upward: the list view puts an index past its end at the end, and the hot item
// set below would then not be this row.
void InsertSurveyRow(HWND list, int row, const SiteSurveyEntry& entry, bool joined) {
    const std::string ssid = SurveyEntrySsid(entry);
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
    item.iItem = row;
    item.pszText = const_cast<char*>(ssid.c_str());
    item.iImage = entry.NetworkType;
    item.stateMask = LVIS_OVERLAYMASK;
    // Overlay 1 becomes 0x100, which lies inside the 0x0F00 of LVIS_OVERLAYMASK.
    item.state = joined ? INDEXTOOVERLAYMASK(kSurveyJoinedOverlay) : 0;
    ::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (joined)
        ::SendMessageA(list, LVM_SETHOTITEM, static_cast<WPARAM>(row), 0);
}

// The row must already exist, since setting a text does not insert one; InsertSurveyRow has
// written column 0.
void SetSurveyCell(HWND list, int row, int column, const std::string& text) {
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    ::SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}
