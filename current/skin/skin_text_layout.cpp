/*
 * Computes font heights, caption places and line breaks for skinned texts, and tracks the hover
 * look, all without drawing.
 */
#include "current/skin/skin_text_layout.h"

#include "current/skin/split_string.h"

#include <vector>

int ScaledFontHeight(int height, int pixelsPerInch) {
    constexpr double kDesignPixelsPerInch = 96.0;
    // The cast cuts toward zero: -11 at 120 pixels per inch is -13.75 and becomes -13.
    return static_cast<int>(height * (pixelsPerInch / kDesignPixelsPerInch));
}

int CaptionAreaTop(int top, int height) {
    // Multiplied before dividing, as 5 / 9 alone is 0: top 10 and height 90 give 60.
    return top + height * 5 / 9;
}

std::string CaptionText(const std::string& text) {
    std::vector<std::string> lines;
    SplitString(text, '+', lines);
    // There is a first piece even for an empty text, so front is valid.
    std::string caption = lines.front();
    for (size_t i = 1; i < lines.size(); ++i)
        caption += "\n" + lines[i];
    return caption;
}

bool CaptionFitsOnOneLine(const std::string& caption, int textWidth, int textHeight, int areaWidth,
                          int areaHeight) {
    if (caption.find('\n') != std::string::npos)
        return false;
    return textWidth < areaWidth && textHeight < areaHeight * 4 / 5;
}

bool HoverLookState::Show(HoverLook look) {
    // Set even when the look is unchanged, because Reset alters toShow_ alone.
    toShow_ = look;
    if (lastShown_ == look)
        return false;
    lastShown_ = look;
    return true;
}

int HoverFloat(HoverLook look) {
    return look == HoverLook::kHover ? 1 : 0;
}
