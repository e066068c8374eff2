// CDialogBar: a control bar built from a dialog template, docked along an edge of its frame.
// Its controls' commands go to the frame, which routes them like menu commands; their update
// handlers (ON_UPDATE_COMMAND_UI) run when the frame updates its bars.
#pragma once

#include "platform/mfc/wnd.h"

class CDialogBar : public CWnd {
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar() = default;
    ~CDialogBar() override;

    // nStyle: CBRS_TOP or CBRS_BOTTOM (and CBRS_TOOLTIPS, CBRS_FLYBY, kept).
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    DWORD GetBarStyle() const { return m_dwStyle; }
    // The size the template gave the bar.
    CSize CalcFixedLayout() const { return CSize(m_sizeDefault.cx, m_sizeDefault.cy); }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    DWORD m_dwStyle = 0;
    SIZE m_sizeDefault{0, 0};
    HWND m_hWndOwner = nullptr;
};
