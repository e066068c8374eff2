// CImageQuickList: the list the skinned pages bind to their list views. A CQuickList whose
// header draws the skin's header picture (CHeaderCtrlEx), whose columns the user cannot
// resize, and which takes a Cyrillic font while the skinned interface runs in Russian.
#pragma once

#include "current/skin/header_ctrl_ex.h"
#include "current/skin/quick_list.h"

class CImageQuickList : public CQuickList {
public:
    ~CImageQuickList() override;

    // Loads the picture from the current resource module and makes every header item owner
    // drawn. FALSE only when there is no resource module; a missing picture leaves the items
    // owner drawn and blank.
    BOOL SetHeaderBitmap(UINT nBitmapId);

    void PreSubclassWindow() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    CHeaderCtrlEx m_header;
    HBITMAP m_picture = nullptr;
    CFont m_font;
};
