/*
 * Gives the button a skin font as it is subclassed and answers its own reflected colour message,
 * so the parent needs no colouring code for it.
 */
#include "current/skin/radio_button.h"

#include "current/skin/skin_font.h"

namespace {

constexpr const char* kStartFontFace = "MS Sans Serif";
constexpr int kStartFontHeight = 14;

} // namespace

BEGIN_MESSAGE_MAP(CRadioButton, CButton)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

void CRadioButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    m_font = CreateSkinFont(kStartFontFace, kStartFontHeight, FW_LIGHT);
    SetControlFont(m_hWnd, m_font.Get());
}

HBRUSH CRadioButton::CtlColor(CDC* pDC, UINT) {
    return ColourTransparently(pDC, m_textColor, m_background);
}

void CRadioButton::SetTextColorAndFont(LOGFONTA* font, COLORREF colour) {
    m_textColor = colour;
    sv::win::FontHandle created = CreateScaledFont(font);
    // The control gets the new font before m_font is overwritten, so it does not keep using the
    // handle being replaced.
    SetControlFont(m_hWnd, created.Get());
    m_font = std::move(created);
}

void CRadioButton::SetBackgroundColor(COLORREF colour) {
    m_background.SetColor(colour);
}
