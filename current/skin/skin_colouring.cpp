/*
 * Keeps a control's background brush and prepares its device context; SkinBackground still owns
 * the brush it returns, so callers must not delete it.
 */
#include "current/skin/skin_colouring.h"

void SkinBackground::SetColor(COLORREF colour) {
    m_brush.Reset(CreateSolidBrush(colour));
    m_set = true;
}

HBRUSH SkinBackground::Brush() const {
    if (m_set)
        return m_brush.Get();
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

HBRUSH ColourTransparently(CDC* dc, COLORREF textColour, const SkinBackground& background) {
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(textColour);
    return background.Brush();
}
