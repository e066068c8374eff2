/*
 * Sets up a list of surveyed networks and redraws its visible rows when the row count changes.
 * SetUpSurveyList needs a list already bound to its control, while RedrawSurveyList does nothing
 * until there is a window.
 */
#include "current/skin/survey_list_setup.h"

#include "brennicimg/brennic_ids.h"

namespace {
constexpr int kListImageWidth = 45;
constexpr int kListImageGrowth = 32;
constexpr COLORREF kListImageMask = RGB(255, 255, 255);
} // namespace

void SetUpSurveyList(CImageQuickList& list, CImageList& images, const SurveyListColumn* columns, int count) {
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                          LVS_EX_GRIDLINES);
    list.EnableToolTips(TRUE);
    // A failure here leaves the list without state images; the columns and header are still set
    // up.
    if (images.Create(IDB_SKIN_LIST_IMAGES, kListImageWidth, kListImageGrowth, kListImageMask))
        ::SendMessageA(list.m_hWnd, LVM_SETIMAGELIST, LVSIL_STATE,
                       reinterpret_cast<LPARAM>(images.GetSafeHandle()));
    RECT client = {};
    list.GetClientRect(&client);
    // The client width leaves out the borders. A share of 0.25 of 310 pixels is 77.5 and gives a
    // column of 77.
    const int width = client.right - client.left;
    for (int i = 0; i < count; ++i)
        list.InsertColumn(i, columns[i].title, LVCFMT_CENTER, static_cast<int>(width * columns[i].share));
    list.SetHeaderBitmap(IDB_SKIN_LIST_HEADER);
}

void RedrawSurveyList(CImageQuickList& list, int rowCount) {
    if (!list.m_hWnd)
        return;
    // Must come before the top row is read, which can move when the list gets shorter.
    list.SetItemCount(rowCount);
    const int top = static_cast<int>(list.SendMessage(LVM_GETTOPINDEX));
    const int perPage = static_cast<int>(list.SendMessage(LVM_GETCOUNTPERPAGE));
    // Both ends are included, so top 0 with 12 per page redraws rows 0 to 12, the last being one
    // that may be only partly visible.
    list.SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(top), top + perPage);
}
