// The set-up the skinned pages share: their picture buttons from a table, and their skinned
// lists (styles, list images, centred columns sized by share, header picture, redraw).
#pragma once

#include "current/pages/site_survey_table.h"
#include "current/skin/float_button.h"
#include "current/skin/image_quick_list.h"
#include "platform/mfc/image_list.h"

// One picture button of a page: its member, control and pictures of the skin library.
struct SkinButtonBinding {
    CFloatButton* button;
    int controlId;
    UINT hoverPicture;
    UINT normalPicture;
};
// Subclasses each button of the table on page and gives it its pictures from module.
void BindSkinButtons(CWnd& page, const SkinButtonBinding* bindings, int count, HINSTANCE module);

struct SkinListColumn {
    const char* title;
    double share; // of the list window's width (its window rectangle)
};
// Subclasses the list control of page: full-row selection and grid lines, the skin's list
// images (45 pixels each, white mask, grown by `growth`) as its small images, no cell
// navigation, tooltips, the centred columns and the header picture. False without the control.
bool SetUpSkinPageList(CWnd& page, int listId, CImageQuickList& list, CImageList& images, int growth,
                       const SkinListColumn* columns, int count);
// The lists of surveyed networks (site survey and WPS list pages): draggable headers, the
// type-and-security images as state images, columns sized as shares of the client width.
void SetUpSurveyList(CImageQuickList& list, CImageList& images, const SkinListColumn* columns, int count);
// The background of a marked row: the network the adapter is joined to, the default profile.
constexpr COLORREF kMarkedRowBackground = RGB(234, 245, 247);

// A surveyed network's picture cell: no text, the type-and-security image of the page's list,
// following the selection colours.
void FillSurveyImageCell(QuickListCellInfo& info, const SiteSurveyRow& row, CImageList& images);
// Every answered cell of the skinned lists: a marked row's background, and the system highlight
// for a selection without focus.
void ColourListCell(QuickListCellInfo& info, bool marked);

// The list shows rowCount lines; the visible ones are drawn again.
void RedrawSkinPageList(CImageQuickList& list, int rowCount);
