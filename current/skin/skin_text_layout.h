// Arithmetic of the skin's text and hover controls: fonts given for 96 pixels per inch, the
// caption area of a tab picture, captions with "+" as line break, and the hover look of an icon.
#pragma once

#include <string>

// A font height given for 96 pixels per inch, at the screen's pixels per inch (truncated).
int ScaledFontHeight(int height, int pixelsPerInch);

// The top of a tab's caption area: the lower four ninths of the tab picture.
int CaptionAreaTop(int top, int height);

// A language text as a tab caption: every "+" becomes a line break.
std::string CaptionText(const std::string& text);

// Whether a caption (after CaptionText) of the measured size is one line that fits the area with
// room to spare, so that it is centred vertically; any other caption is drawn as centred lines
// from the top. A caption with line breaks never counts as one line: a vertically centred
// static draws a single line and would run its lines together.
bool CaptionFitsOnOneLine(const std::string& caption, int textWidth, int textHeight, int areaWidth,
                          int areaHeight);

// The look of a hover icon: which picture is to be shown and which was shown last.
enum class HoverLook { kNone, kNormal, kHover };

class HoverLookState {
public:
    // New pictures: the normal one is to be shown.
    void Reset() { toShow_ = HoverLook::kNormal; }
    // The pointer is over the icon. True when the look changed (track the leave, repaint).
    bool Enter() { return Show(HoverLook::kHover); }
    // The pointer left. True when the look changed (repaint).
    bool Leave() { return Show(HoverLook::kNormal); }
    HoverLook ToShow() const { return toShow_; }
    HoverLook LastShown() const { return lastShown_; }

private:
    bool Show(HoverLook look);

    HoverLook toShow_ = HoverLook::kNone;
    HoverLook lastShown_ = HoverLook::kNone;
};

// Pixels by which the hover picture is drawn up and to the left of the icon's place.
int HoverFloat(HoverLook look);
