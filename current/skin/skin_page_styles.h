// The fonts and colours the skinned pages give their texts, and a table form that binds a page's
// text statics, styles them and fills them from the skin language table in one pass.
#pragma once

#include "current/skin/transparent_static.h"

#include <windows.h>

// A font for 96 pixels per inch with the text colour drawn in it.
struct SkinTextStyle {
    const char* face;
    int height;
    int weight;
    COLORREF colour;
};

constexpr COLORREF kSkinTextGrey = RGB(79, 79, 79);
constexpr SkinTextStyle kSkinTitleStyle = {"Arial", -12, 800, RGB(255, 255, 255)};
constexpr SkinTextStyle kSkinLabelStyle = {"Tahoma", -11, 800, kSkinTextGrey};
constexpr SkinTextStyle kSkinValueStyle = {"Tahoma", -11, 300, kSkinTextGrey};

// The style as a LOGFONT for the controls' SetTextColorAndFont.
LOGFONTA SkinLogFont(const SkinTextStyle& style);

// One text static of a page: its control, its style, and the language slot whose text it shows
// (kNoSkinSlot: the text is the page's to set).
constexpr int kNoSkinSlot = -1;
struct SkinTextBinding {
    int controlId;
    const SkinTextStyle* style;
    int slot;
};

// Binds statics[i] to bindings[i]'s control of page, gives it the style and, for a slot, its text.
void BindSkinTexts(CWnd& page, CTransparentStatic* statics, const SkinTextBinding* bindings, int count);
