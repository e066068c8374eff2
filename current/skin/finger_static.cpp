/*
 * Turns a dialog static into a see-through tab whose text is drawn by a child window. Subclassing
 * copies the template text, empties the control and creates the child; the setters for font,
 * colour and text then work on that child, so they belong after subclassing.
 */
#include "current/skin/finger_static.h"

#include "current/skin/skin_font.h"
#include "current/skin/skin_text_layout.h"

BEGIN_MESSAGE_MAP(CFingerStatic, CStatic)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

// The template's text becomes the caption, shown by the caption window in the lower part.
void CFingerStatic::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    CString text;
    GetWindowText(text);
    m_caption = static_cast<const char*>(text);
    // The text is emptied once m_caption has its copy; otherwise the static would draw it as well
    // as the caption window.
    SetWindowText("");
    // Without SS_NOTIFY a static is transparent to hit tests, and the mouse messages go to the
    // window behind it.
    ModifyStyle(0, SS_NOTIFY);
    CRect area;
    GetClientRect(&area);
    area.top = CaptionAreaTop(area.top, area.Height());
    m_inner.Create(m_caption.c_str(), WS_CHILD, area, this, kFingerCaptionId);
    m_inner.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetFontHandle()), FALSE);
}

HBRUSH CFingerStatic::CtlColor(CDC* pDC, UINT) {
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

BOOL CFingerStatic::OnSetCursor(CWnd*, UINT, UINT) {
    ::SetCursor(::LoadCursorA(nullptr, IDC_HAND));
    return FALSE;
}

void CFingerStatic::SetCaptionFont(LOGFONTA* font, BOOL) {
    font->lfPitchAndFamily = FF_MODERN;
    sv::win::FontHandle created = CreateScaledFont(font);
    // The window gets the new font before m_captionFont gives up the old one, so it is not left
    // with a deleted font.
    SetControlFont(m_inner.m_hWnd, created.Get());
    m_captionFont = std::move(created);
}

void CFingerStatic::SetCaptionColor(COLORREF colour, int) {
    m_inner.SetTextColor(colour);
}

void CFingerStatic::SetCaption(const char* text) {
    m_caption = text;
    m_inner.LayoutCaption(text);
}
