/*
 * Sizes, centres and paints a caption that lies over a tab's picture. LayoutCaption fits the
 * window to the tab, measures the text and picks a style. As the caption is drawn transparently,
 * each change of text or colour has the page repaint the whole tab area.
 */
#include "current/skin/finger_inner_static.h"

#include "current/skin/skin_text_layout.h"
#include "platform/win/gdi.h"

#include <string>

BEGIN_MESSAGE_MAP(CFingerInnerStatic, CStatic)
ON_WM_CREATE()
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

int CFingerInnerStatic::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    int result = CStatic::OnCreate(lpCreateStruct);
    // The first argument removes, the second adds. Without SS_NOTIFY a static control lets mouse
    // hits through to the tab below.
    ModifyStyle(SS_NOTIFY, WS_VISIBLE | SS_CENTER);
    m_textColor = RGB(0, 0, 0);
    return result;
}

HBRUSH CFingerInnerStatic::CtlColor(CDC* pDC, UINT) {
    return ColourTransparently(pDC, m_textColor, m_background);
}

void CFingerInnerStatic::SetTextColor(COLORREF colour) {
    m_textColor = colour;
    RedrawTab();
}

void CFingerInnerStatic::LayoutCaption(const char* text) {
    CWnd* tab = GetParent();
    if (!tab)
        return;
    CRect area;
    tab->GetClientRect(&area);
    area.top = CaptionAreaTop(area.top, area.Height());
    SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);

    const std::string caption = CaptionText(text);
    // DT_CALCRECT overwrites the rectangle it is given, so a copy is measured and area keeps the
    // space available.
    CRect measured = area;
    {
        sv::win::WindowDc dc(m_hWnd);
        // The window's own font must be selected, or the text would be measured in the device
        // context's default font.
        sv::win::SelectScope font(dc.Dc(), reinterpret_cast<HGDIOBJ>(GetFontHandle()));
        ::DrawTextA(dc.Dc(), caption.c_str(), -1, &measured, DT_CALCRECT | DT_CENTER);
    }
    if (CaptionFitsOnOneLine(caption, measured.Width(), measured.Height(), area.Width(), area.Height()))
        ModifyStyle(0, SS_CENTERIMAGE);
    else
        ModifyStyle(SS_CENTERIMAGE, WS_VISIBLE | SS_CENTER);
    SetWindowText(caption.c_str());
    RedrawTab();
}

void CFingerInnerStatic::RedrawTab() {
    CWnd* tab = GetParent();
    CWnd* page = tab ? tab->GetParent() : nullptr;
    if (!page)
        return;
    CRect place;
    tab->GetWindowRect(&place);
    page->ScreenToClient(&place);
    page->InvalidateRect(&place, TRUE);
}
