#include "current/skin/skin_text_layout.h"

#include <algorithm>

int ScaledFontHeight(int height, int pixelsPerInch) {
    return static_cast<int>(height * (static_cast<double>(pixelsPerInch) / kSkinDesignPixelsPerInch));
}

std::string CaptionWithLineBreaks(const std::string& caption) {
    std::string text = caption;
    std::replace(text.begin(), text.end(), '+', '\n');
    return text;
}

int CaptionAreaTop(int top, int bottom) {
    return top + (bottom - top) * 5 / 9;
}

bool CaptionFitsOneLine(int textWidth, int textHeight, int areaWidth, int areaHeight) {
    return textWidth < areaWidth && textHeight < areaHeight * 4 / 5;
}
