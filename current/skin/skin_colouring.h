// How the skin's text controls answer their reflected control-colour message: the background
// picture shows through (hollow brush) until a background colour is set.
#pragma once

#include "platform/mfc/dc.h"
#include "platform/win/gdi.h"

class SkinBackground {
public:
    // A solid brush of the colour from now on.
    void SetColor(COLORREF colour);
    bool IsSet() const { return m_set; }
    // The own brush once a colour was set, else the hollow stock brush.
    HBRUSH Brush() const;

private:
    sv::win::BrushHandle m_brush;
    bool m_set = false;
};

// Transparent text in the control's colour over the background's brush, which it returns.
HBRUSH ColourTransparently(CDC* dc, COLORREF textColour, const SkinBackground& background);
