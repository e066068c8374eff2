/*
 * Draws a static's text over the page's picture: the parent's colour request is reflected to
 * CtlColor, which answers with the current text colour and background. The setters store what that
 * answer needs. While no background colour is set, a changed text also invalidates the ancestors,
 * since they paint what lies behind the letters.
 */
#include "current/skin/transparent_static.h"

#include "current/skin/skin_font.h"

namespace {

constexpr int kStartFontHeight = 12;
constexpr int kDefaultFontHeight = 14;
constexpr const char* kFontFace = "Arial";

} // namespace

BEGIN_MESSAGE_MAP(CTransparentStatic, CStatic)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

void CTransparentStatic::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    m_font = CreateSkinFont(kFontFace, kStartFontHeight, FW_SEMIBOLD);
    SetControlFont(m_hWnd, m_font.Get());
}

HBRUSH CTransparentStatic::CtlColor(CDC* pDC, UINT) {
    return ColourTransparently(pDC, m_textColor, m_background);
}

void CTransparentStatic::SetText(const char* text) {
    if (!text)
        text = "";
    m_shownText = text;
    SetWindowText(text);
    if (m_lastText == text)
        return;
    m_lastText = text;
    if (!m_background.IsSet())
        RedrawInParents();
}

void CTransparentStatic::SetTextColorAndFont(COLORREF colour, LOGFONTA* font) {
    m_textColor = colour;
    sv::win::FontHandle created =
        font ? CreateScaledFont(font) : CreateSkinFont(kFontFace, kDefaultFontHeight, FW_SEMIBOLD);
    // The control switches to the new font before the assignment gives up the old handle, which it
    // would otherwise still be using.
    SetControlFont(m_hWnd, created.Get());
    m_font = std::move(created);
}

void CTransparentStatic::SetBackgroundColor(COLORREF colour) {
    m_background.SetColor(colour);
}

void CTransparentStatic::RedrawInParents() {
    CRect onScreen;
    GetWindowRect(&onScreen);
    for (HWND ancestor = ::GetParent(m_hWnd); ancestor; ancestor = ::GetParent(ancestor)) {
        // MapWindowPoints converts in place, so each ancestor needs a fresh copy of the screen
        // rectangle.
        CRect place = onScreen;
        ::MapWindowPoints(nullptr, ancestor, reinterpret_cast<LPPOINT>(&place), 2);
        ::InvalidateRect(ancestor, &place, TRUE);
    }
}
