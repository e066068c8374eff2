/*
 * Fits a combo box to the skin's language at two moments: on subclassing it swaps in a Cyrillic
 * copy of the font, and on each drop-down it measures the entries and sets the list's width. The
 * measurement asks the control for its font again, so a copy set earlier is the one measured.
 */
#include "current/skin/russian_font_combo_box.h"

#include "current/skin/float_button_geometry.h"
#include "current/skin/skin_charset.h"
#include "current/skin/skin_language_table.h"
#include "platform/win/gdi.h"

#include <vector>

BEGIN_MESSAGE_MAP(CRussianFontComboBox, CComboBoxSuper)
ON_CONTROL_REFLECT(CBN_DROPDOWN, OnDropDown)
END_MESSAGE_MAP()

namespace {

// The font a control draws with: its own, or the system font when it was given none.
HFONT ControlFont(HWND control) {
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
}

int TextWidth(HDC dc, const CString& text) {
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
    return size.cx;
}

} // namespace

void CRussianFontComboBox::PreSubclassWindow() {
    CComboBoxSuper::PreSubclassWindow();
    if (!SkinRunsInRussian(g_SkinLanguageTable))
        return;
    LOGFONTA font{};
    if (!::GetObjectA(ControlFont(m_hWnd), sizeof font, &font))
        return;
    font.lfCharSet = static_cast<BYTE>(SkinFontCharset(g_SkinLanguageTable, font.lfCharSet));
    // CreateFontIndirect needs an empty CFont, so an earlier handle goes first. WM_SETFONT does
    // not pass ownership: m_font has to live as long as the window draws with it.
    m_font.DeleteObject();
    if (m_font.CreateFontIndirect(&font))
        SetFont(&m_font, TRUE);
}

int CRussianFontComboBox::MeasureDropDownWidth() {
    sv::win::WindowDc client(m_hWnd);
    // A fresh device context holds the system font, which would give the wrong widths.
    sv::win::SelectScope select(client.Dc(), ControlFont(m_hWnd));
    std::vector<int> widths;
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        CString entry;
        GetLBText(i, entry);
        widths.push_back(TextWidth(client.Dc(), entry));
    }
    return DropDownWidth(widths, ::GetSystemMetrics(SM_CXVSCROLL), TextWidth(client.Dc(), "0"));
}

void CRussianFontComboBox::OnDropDown() {
    // The list never gets narrower than the combo box itself.
    SetDroppedWidth(static_cast<UINT>(MeasureDropDownWidth()));
}
