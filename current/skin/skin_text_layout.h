// Arithmetic of the skin's texts: fonts sized for 96 pixels per inch and scaled to the screen,
// and tab captions, where "+" breaks a line and a short caption sits in the middle of its area.
#pragma once

#include <string>

// The resolution the skinned pages' font heights are given for.
constexpr int kSkinDesignPixelsPerInch = 96;

// A font height given for 96 pixels per inch, scaled to the screen's horizontal pixels per inch
// (truncated toward zero, so negative character heights scale as well).
int ScaledFontHeight(int height, int pixelsPerInch);

// The caption with every "+" turned into a line break.
std::string CaptionWithLineBreaks(const std::string& caption);

// The top of a tab's caption area: the lower four ninths of the tab.
int CaptionAreaTop(int top, int bottom);

// Whether a measured caption is one line with room to spare, so it is centred vertically.
bool CaptionFitsOneLine(int textWidth, int textHeight, int areaWidth, int areaHeight);
