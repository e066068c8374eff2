// CSkinPopupDialog: what the skinned modal popups without a caption share (the About box and
// the data-rate dialog): a background picture of the skin library drawn over the client area,
// dragging by any point of it, and a place centred over the skinned main window.
#pragma once

#include "current/skin/skin_page_dialog.h"
#include "platform/win/gdi.h"

class CSkinPopupDialog : public CSkinPageDialog {
public:
    enum class BackgroundFit { Unscaled, Stretched };

    CSkinPopupDialog(UINT nIDTemplate, CWnd* pParent, UINT backgroundId, BackgroundFit fit)
        : CSkinPageDialog(nIDTemplate, pParent), m_backgroundId(backgroundId), m_fit(fit) {}

    // Draws the background picture into dc; FALSE when there is none.
    BOOL PaintBackground(HDC dc);
    SIZE BackgroundSize() const { return m_backgroundSize; }

protected:
    // Loads the background picture from the resource module (the skin library while the dialog
    // is made); call from OnInitDialog.
    void LoadBackground();
    // Centres the dialog over the skinned main window, or over its owner while there is none.
    void CenterOverSkinnedWindow();

    afx_msg void OnPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    UINT m_backgroundId;
    BackgroundFit m_fit;
    sv::win::BitmapHandle m_background;
    SIZE m_backgroundSize = {0, 0};
};
