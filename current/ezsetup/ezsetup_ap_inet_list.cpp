/*
 * Lets the user pick the internet connection to share and mirrors the choice into the sharing
 * page's controls. At each showing OnInitDialog sets up the list and ListConnections fills it,
 * from the sharing page's table if that yields entries and from the driver otherwise. A single
 * connection is taken at once; with none or several the dialog stays open and OnNext judges the
 * selected row. Connections, ConnectionCount and the list rows share one numbering, so Selected is
 * an index into Connections.
 */
#include "current/ezsetup/ezsetup_ap_inet_list.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/ics_connection_rules.h"
#include "current/pages/page_texts.h"
#include "current/pages/res/pages_resource.h"
#include "current/pages/wlan_soft_page.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_box.h"

#include <commctrl.h>

#include <cstdio>

namespace {
constexpr int kLargeSize = 32, kSmallSize = 16;
constexpr int kInitialImages = 8, kImageGrowth = 1;
// Pixels of this magenta in the strips become transparent.
constexpr COLORREF kMaskColour = RGB(255, 0, 255);
constexpr int kNameColumnWidth = 110, kDeviceColumnWidth = 340;
constexpr size_t kConfirmTextBytes = 300;

// Adds a bitmap strip to an image list, which cuts it into pictures of its own image width: a
// strip 64 pixels wide gives two 32-pixel pictures.
void AddStrip(CImageList& images, UINT bitmapId) {
    HBITMAP strip = static_cast<HBITMAP>(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(bitmapId),
                                                      IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!strip)
        return; // the program carries no such strip: the rows go without pictures
    // The image list copies the pixels, so the bitmap can be deleted right afterwards.
    ImageList_AddMasked(images.GetSafeHandle(), strip, kMaskColour);
    ::DeleteObject(strip);
}

void InsertColumn(HWND list, int index, const std::string& title, int width, int format) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = format;
    column.cx = width;
    column.pszText = const_cast<char*>(title.c_str());
    ::SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

// Adds the row with its connection name and status picture first, since the device name in column
// 1 can only be set on an existing item. The second message uses the index the list returned, not
// the requested one.
void InsertRow(HWND list, int row, const IcsConnectionEntry& entry) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    item.iImage = IsIcsConnected(entry) ? kIcsIconConnected : kIcsIconNotConnected;
    item.pszText = const_cast<char*>(entry.ConnectionName);
    const int at =
        static_cast<int>(::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    LVITEMA device{};
    device.iSubItem = 1;
    device.pszText = const_cast<char*>(entry.ConnectionDevice);
    ::SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&device));
}

// The page object can exist without a window, so the pointer, the handle and the window itself are
// checked before the page is used.
bool PageWindowExists(const WLanSoft* page) {
    return page && page->m_hWnd && ::IsWindow(page->m_hWnd);
}
} // namespace

EzsetupApInetList::EzsetupApInetList() : CEzsetupStep(IDD_EZSETUP_AP_INET_LIST) {}

BOOL EzsetupApInetList::OnInitDialog() {
    CEzsetupStep::OnInitDialog();
    ConnectionCount = 0;
    HWND list = ::GetDlgItem(m_hWnd, IDC_EZSETUP_CONNECTION_LIST);
    // The step object can be shown more than once, so the pictures are loaded only while it has no
    // image list; columns and rows belong to the new window and are added each time.
    if (!m_largeImages.GetSafeHandle()) {
        m_largeImages.Create(kLargeSize, kLargeSize, ILC_COLOR24 | ILC_MASK, kInitialImages, kImageGrowth);
        AddStrip(m_largeImages, IDB_EZSETUP_CONNECTIONS_LARGE);
        m_smallImages.Create(kSmallSize, kSmallSize, ILC_COLOR24 | ILC_MASK, kInitialImages, kImageGrowth);
        // The small pictures are the connection sharing page's own strip.
        AddStrip(m_smallImages, IDB_ICS_ICONS);
    }
    ::SendMessageA(list, LVM_SETIMAGELIST, LVSIL_NORMAL,
                   reinterpret_cast<LPARAM>(m_largeImages.GetSafeHandle()));
    ::SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL,
                   reinterpret_cast<LPARAM>(m_smallImages.GetSafeHandle()));
    InsertColumn(list, 0, LanguageText("SoftApPage", "ConnName", "ConnName"), kNameColumnWidth, LVCFMT_LEFT);
    InsertColumn(list, 1, LanguageText("SoftApPage", "DeviceName", "Device Name"), kDeviceColumnWidth,
                 LVCFMT_CENTER);
    ::SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    ListConnections();
    // Ending the dialog inside OnInitDialog closes it before it becomes visible. The result is the
    // Next button's id, and the connection is taken without the status question OnNext may ask.
    if (ConnectionCount == 1) {
        ChooseOnPage(0);
        Selected = 0;
        EndDialog(IDC_EZSETUP_NEXT);
        return TRUE;
    }
    Selected = -1;
    return TRUE;
}

// Leaves ConnectionCount at 0 and the list empty when the page gives nothing and the driver call
// fails.
void EzsetupApInetList::ListConnections() {
    if (PageWindowExists(SharingPage))
        ConnectionCount =
            EzTakeConnections(SharingPage->IcsConnectionTable, SharingPage->IcsEntryCount, Connections);
    if (ConnectionCount == 0) {
        IcsConnectionEntry found[kIcsTableEntries] = {};
        int count = 0;
        if (!CurrentShellDriver().EnumIcsConnections(g_nicName.Get().c_str(), found, &count))
            return;
        ConnectionCount = EzTakeConnections(found, count, Connections);
    }
    HWND list = ::GetDlgItem(m_hWnd, IDC_EZSETUP_CONNECTION_LIST);
    for (int i = 0; i < ConnectionCount; ++i) {
        // The names sit in fixed-size arrays and are read as C strings from here on, so the last
        // byte of each is forced to zero to bound those reads.
        Connections[i].ConnectionName[sizeof Connections[i].ConnectionName - 1] = '\0';
        Connections[i].ConnectionDevice[sizeof Connections[i].ConnectionDevice - 1] = '\0';
        InsertRow(list, i, Connections[i]);
    }
}

// Any index outside 0 to ConnectionCount - 1 empties the public connection box, disables it and
// unchecks the sharing box. Without a page window nothing happens, and the step's own Selected
// still holds the choice.
void EzsetupApInetList::ChooseOnPage(int index) {
    if (!PageWindowExists(SharingPage))
        return;
    SharingPage->IcsChosenIndex = index;
    const bool chosen = index >= 0 && index < ConnectionCount;
    const std::string text = chosen ? EzPublicConnectionText(Connections[index]) : std::string();
    ::SetDlgItemTextA(SharingPage->m_hWnd, IDC_SOFT_PUBLIC, text.c_str());
    if (HWND box = ::GetDlgItem(SharingPage->m_hWnd, IDC_SOFT_PUBLIC))
        ::EnableWindow(box, chosen);
    ::CheckDlgButton(SharingPage->m_hWnd, IDC_SOFT_ICS, chosen ? BST_CHECKED : BST_UNCHECKED);
}

void EzsetupApInetList::OnNext() {
    HWND list = ::GetDlgItem(m_hWnd, IDC_EZSETUP_CONNECTION_LIST);
    // Starting the search at -1 covers the whole list; the answer is the first selected row, or -1
    // if there is none.
    const int row =
        static_cast<int>(::SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    switch (EzConnectionNextAction(Connections, ConnectionCount, row)) {
    case EzConnectionNext::kNoneSelected:
        ShowLanguageBox("Msg8_Title", "Connection", "Msg9_Value", "No internet connection is selected!",
                        MB_ICONERROR);
        Selected = -1;
        return;
    case EzConnectionNext::kConfirm: {
        char text[kConfirmTextBytes];
        std::snprintf(text, sizeof text, "Check '%s' connection status!\n",
                      Connections[row].ConnectionDevice);
        // This question closes no earlier window of its title first.
        if (sv::win::ShowMessageBox(m_hWnd, text, "Connection", MB_OKCANCEL) != IDOK) {
            ChooseOnPage(-1);
            Selected = -1;
            return;
        }
        break;
    }
    case EzConnectionNext::kTake:
        break;
    }
    // The page and Selected are updated before the base class handles Next, so the choice is in
    // place when the step is left.
    ChooseOnPage(row);
    Selected = row;
    CEzsetupStep::OnNext();
}
