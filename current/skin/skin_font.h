// Fonts of the skin controls: a font as the caller describes it for 96 pixels per inch, scaled
// to the screen, and the few fixed fonts the controls start with.
#pragma once

#include "platform/win/gdi.h"

// The caller's font with its height scaled by the screen's LOGPIXELSX / 96; the caller's
// structure is left as it was given.
sv::win::FontHandle CreateScaledFont(LOGFONTA* font);

// A font by face, height (unscaled), weight and character set.
sv::win::FontHandle CreateSkinFont(const char* face, int height, int weight, BYTE charSet = DEFAULT_CHARSET);

// Gives a control a font and redraws it.
void SetControlFont(HWND control, HFONT font);
