/*
 * Prepares the controls of skinned pages and fills in the cells of their lists. A page binds its
 * buttons from a table and sets up its list once; after that a redraw only sets the row count and
 * asks for the visible rows, whose picture and colours the cell functions write into a
 * QuickListCellInfo. The image list stays the caller's object and has to live as long as the list
 * shows it.
 */
#include "current/skin/skin_page_setup.h"

#include "brennicimg/brennic_ids.h"
#include "current/skin/skin_list_rows.h"

namespace {

constexpr COLORREF kListImageMask = RGB(255, 255, 255);
constexpr int kSurveyListImageGrowth = 32;

} // namespace

void BindSkinButtons(CWnd& page, const SkinButtonBinding* bindings, int count, HINSTANCE module) {
    for (int i = 0; i < count; ++i) {
        const SkinButtonBinding& b = bindings[i];
        // A control missing from the page is skipped: its button stays unbound and gets no
        // pictures, and the loop goes on.
        if (b.button->SubclassDlgItem(b.controlId, &page))
            b.button->SetBitmaps(b.hoverPicture, b.normalPicture, module, 0);
    }
}

bool SetUpSkinPageList(CWnd& page, int listId, CImageQuickList& list, CImageList& images, int growth,
                       const SkinListColumn* columns, int count) {
    // Everything below needs the control's window, so a failed binding ends here, before images is
    // created.
    if (!list.SubclassDlgItem(listId, &page))
        return false;
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // If the images can't be created the list is still set up, only without them.
    if (images.Create(IDB_SKIN_LIST_IMAGES, SKIN_LIST_IMAGE_WIDTH, growth, kListImageMask))
        ::SendMessageA(list.m_hWnd, LVM_SETIMAGELIST, LVSIL_SMALL,
                       reinterpret_cast<LPARAM>(images.GetSafeHandle()));
    list.SetNavigation(FALSE);
    list.EnableToolTips(TRUE);
    RECT window = {};
    list.GetWindowRect(&window);
    // The outer width, borders included. A share of 0.25 of 430 pixels is 107.5 and gives a column
    // of 107.
    const int width = window.right - window.left;
    for (int i = 0; i < count; ++i)
        list.InsertColumn(i, columns[i].title, LVCFMT_CENTER, static_cast<int>(width * columns[i].share));
    list.SetHeaderBitmap(IDB_SKIN_LIST_HEADER);
    return true;
}

void SetUpSurveyList(CImageQuickList& list, CImageList& images, const SkinListColumn* columns, int count) {
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                          LVS_EX_GRIDLINES);
    list.EnableToolTips(TRUE);
    // The images go into the state slot here, not into the small-image slot that SetUpSkinPageList
    // uses.
    if (images.Create(IDB_SKIN_LIST_IMAGES, SKIN_LIST_IMAGE_WIDTH, kSurveyListImageGrowth, kListImageMask))
        ::SendMessageA(list.m_hWnd, LVM_SETIMAGELIST, LVSIL_STATE,
                       reinterpret_cast<LPARAM>(images.GetSafeHandle()));
    RECT client = {};
    list.GetClientRect(&client);
    const int width = client.right - client.left;
    for (int i = 0; i < count; ++i)
        list.InsertColumn(i, columns[i].title, LVCFMT_CENTER, static_cast<int>(width * columns[i].share));
    list.SetHeaderBitmap(IDB_SKIN_LIST_HEADER);
}

void RedrawSkinPageList(CImageQuickList& list, int rowCount) {
    if (!list.m_hWnd)
        return;
    // The count is set first, because a shorter list can change the top row that is read next.
    list.SetItemCount(rowCount);
    const int top = static_cast<int>(list.SendMessage(LVM_GETTOPINDEX));
    const int perPage = static_cast<int>(list.SendMessage(LVM_GETCOUNTPERPAGE));
    // The range includes both ends, and the count per page covers fully visible rows only, so the
    // sum also takes in a row cut off at the bottom: top 10 with 8 per page redraws 10 to 18.
    list.SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(top), top + perPage);
}

void FillSurveyImageCell(QuickListCellInfo& info, const SiteSurveyRow& row, CImageList& images) {
    info.text = "";
    info.tooltip = "";
    // Type 1 is infrastructure; every other value gets an ad hoc image.
    info.imageIndex = ListImageOf(row.type == 1, row.secured != 0);
    info.imageList = &images;
    info.imageNoSelection = 0;
}

void ColourListCell(QuickListCellInfo& info, bool marked) {
    // An unmarked row keeps whatever background info came with.
    if (marked)
        info.colors.background = kMarkedRowBackground;
    info.colors.selectedBackgroundNoFocus = ::GetSysColor(COLOR_HIGHLIGHT);
}
