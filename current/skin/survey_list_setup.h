// The set-up the skinned lists of surveyed networks share (site survey and WPS list pages): full
// row selection, grid lines, draggable headers, tooltips, the type-and-security images, centred
// columns sized as shares of the list's width, and the header picture.
#pragma once

#include "current/skin/image_quick_list.h"
#include "platform/mfc/image_list.h"

#include <windows.h>

// The background of the row of the network the adapter is joined to.
constexpr COLORREF kSurveyConnectedBackground = RGB(234, 245, 247);

struct SurveyListColumn {
    const char* title;
    double share; // of the list window's width
};

// `images` is made from the current resource module's list picture.
void SetUpSurveyList(CImageQuickList& list, CImageList& images, const SurveyListColumn* columns, int count);

// The list shows rowCount lines; the visible ones are drawn again.
void RedrawSurveyList(CImageQuickList& list, int rowCount);
