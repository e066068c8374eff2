// CFingerStatic: a tab of the skinned main window: a picture area of the background that shows
// a hand cursor and a caption (CFingerInnerStatic) in its lower part.
#pragma once

#include "current/skin/finger_inner_static.h"
#include "platform/mfc/basic_controls.h"
#include "platform/win/gdi.h"

#include <string>

// The control id of the caption window inside a tab.
constexpr UINT kFingerCaptionId = 0xFFFF;

class CFingerStatic : public CStatic {
public:
    // The caption's font (for 96 pixels per inch) as a modern-pitch font scaled to the screen;
    // the caller's structure keeps the FF_MODERN family. The flag is not used.
    void SetCaptionFont(LOGFONTA* font, BOOL unused);
    // The caption's colour; the second argument is not used.
    void SetCaptionColor(COLORREF colour, int unused);
    // A language text as the caption: "+" breaks lines.
    void SetCaption(const char* text);

protected:
    void PreSubclassWindow() override;
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    CFingerInnerStatic m_inner;
    std::string m_caption;
    sv::win::FontHandle m_captionFont;
};
