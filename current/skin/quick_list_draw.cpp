// CQuickList: painting one cell (custom draw of a sub-item).
#include "current/skin/quick_list.h"

#include "current/skin/quick_list_text.h"
#include "platform/win/gdi.h"

#include <string>

namespace {

constexpr int kTextIndent = 2;

RECT ToRect(const ListRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

ListSystemColors SystemColors() {
    return {::GetSysColor(COLOR_WINDOWTEXT), ::GetSysColor(COLOR_HIGHLIGHTTEXT),
            ::GetSysColor(COLOR_WINDOW),     ::GetSysColor(COLOR_HIGHLIGHT),
            ::GetSysColor(COLOR_HOTLIGHT),   ::GetSysColor(COLOR_BTNFACE)};
}

// Fills unless the colour says to leave the area as it is.
void Fill(HDC dc, const ListRect& rect, ListColor color) {
    // Empty and inverted rectangles are skipped; the bar's insets produce them when the text area
    // is very small.
    if (color != kListNoFill && rect.right > rect.left && rect.bottom > rect.top)
        sv::win::FillSolidRect(dc, ToRect(rect), color);
}

// Draws the text clipped to a rectangle.
void DrawClipped(HDC dc, const std::string& text, RECT area, const ListRect& clip, UINT format) {
    // The saved state confines the clip to this one text; otherwise each further clip would be
    // intersected with it and later painting cut off.
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
    ::RestoreDC(dc, saved);
}

} // namespace

void CQuickList::DrawCell(HDC dc, int row, int column) {
    const QuickListCellInfo info = *GetCellInfo(row, column);
    const CellParts parts = PartsOf(info);
    const ListSystemColors system = SystemColors();

    CellLook look;
    look.selected = info.selected != 0;
    look.ignoreSelection = info.noSelection != 0;
    look.navigation = m_navigation;
    look.navigated = m_navigation && column == m_navigatedColumn;
    look.focused = HasFocus();
    look.hot = info.hot != 0;
    // The check box, image and text may each ignore the selection on their own, so only that flag
    // is replaced in a copy of the look.
    auto background = [&](bool ignoreSelection) {
        CellLook part = look;
        part.ignoreSelection = ignoreSelection;
        return CellBackgroundColor(info.colors, part, system);
    };
    const bool noSelection = info.noSelection != 0;
    // Areas around the text show the selection only when whole rows are selected.
    const bool areasIgnoreSelection = !(FullRowSelect() && !noSelection);
    // Ignores the selection on purpose: the unfilled part of a progress bar keeps this colour even
    // in a selected row.
    const ListColor unselectedBackground = background(true);

    if (parts.hasCheckBox) {
        // The fill starts at the cell's left edge, not the box's, so the strip left of a centred
        // check box is painted as well.
        Fill(dc, {parts.cell.left, parts.cell.top, parts.checkBox.right, parts.cell.bottom},
             background(info.checkBoxNoSelection || noSelection));
        RECT box = ToRect(parts.checkBox);
        ::DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | info.checkBoxState);
    }

    if (parts.hasImage) {
        CImageList* images = info.imageList;
        const ListColor imageBackground = background(info.imageNoSelection || noSelection);
        // The image list is borrowed through the cell record, so its own background colour is kept
        // here and put back after drawing. kListNoFill has the value of CLR_NONE, with which an
        // image list draws masked images transparently.
        const COLORREF previous = images->SetBkColor(imageBackground);
        Fill(dc, parts.image, imageBackground);
        const ListColor selectedBackground = background(false);
        // imageNoSelection governs only the background behind the image. With the record's
        // defaults a selected cell's image therefore stands on the unselected background but is
        // still blended towards the selected one.
        const bool blend =
            info.selected && !noSelection && info.imageBlendStyle != 0 && selectedBackground != kListNoFill;
        images->DrawIndirect(dc, info.imageIndex, CPoint(parts.image.left, parts.image.top),
                             CSize(parts.image.Width(), parts.image.Height()), CPoint(0, 0),
                             blend ? info.imageBlendStyle : ILD_NORMAL, SRCCOPY, CLR_DEFAULT,
                             blend ? selectedBackground : CLR_DEFAULT);
        images->SetBkColor(previous);
    }

    const bool hasBar = info.progressMaximum >= 1;
    ListRect textArea = parts.text;
    int fillWidth = 0;
    if (hasBar) {
        const ListRect bar = ProgressBarRectangle(parts.text);
        const ListRect inner = ProgressInnerRectangle(bar, info.progressEdge != 0);
        const ListColor around = background(areasIgnoreSelection);
        const ListRect& t = parts.text;
        // The four fills above, below, left and right of the bar tile the text area around it and
        // leave the bar itself alone.
        Fill(dc, {t.left, t.top, t.right, bar.top}, around);
        Fill(dc, {t.left, bar.bottom, t.right, t.bottom}, around);
        Fill(dc, {t.left, bar.top, bar.left, bar.bottom}, around);
        Fill(dc, {bar.right, bar.top, t.right, bar.bottom}, around);
        if (info.progressEdge != 0) {
            RECT edge = ToRect(bar);
            ::DrawEdge(dc, &edge, info.progressEdge, BF_RECT);
        }
        Fill(dc, inner, unselectedBackground);
        fillWidth = ProgressFillWidth(inner.Width(), info.progressValue, info.progressMaximum);
        if (info.progressValue > 0) {
            // The CDC only wraps the caller's handle; without Detach its destructor would delete
            // the device context that is still being painted on.
            CDC device;
            device.Attach(dc);
            m_gradient.Draw(&device, inner.left, inner.top, inner.right, inner.bottom, 0, fillWidth, 0);
            device.Detach();
        }
        // Text over a bar is laid out in the inner rectangle and gets no indent.
        textArea = inner;
    }

    const std::string text = DoubleAmpersands(info.text.GetString());
    if (!text.empty()) {
        sv::win::FontHandle variant;
        HGDIOBJ previousFont = nullptr;
        if (info.bold || info.italic) {
            // The variant is derived from the font now selected in the device context, so face and
            // size stay those of the plain cells.
            LOGFONTA font{};
            ::GetObjectA(::GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
            if (info.bold)
                font.lfWeight = FW_BOLD;
            if (info.italic)
                font.lfItalic = TRUE;
            variant.Reset(::CreateFontIndirectA(&font));
            previousFont = ::SelectObject(dc, variant.Get());
        }
        RECT area = ToRect(textArea);
        if (hasBar) {
            ::SetBkMode(dc, TRANSPARENT);
            // The text is drawn twice at the same position, clipped once to the filled part and
            // once to the rest, so a letter crossing the boundary changes colour within itself.
            // With an inner area from 10 to 110 and a fill of 40, the first pass shows 10 to 50
            // and the second 50 to 110.
            const ListRect filled = {textArea.left, textArea.top, textArea.left + fillWidth, textArea.bottom};
            const ListRect rest = {textArea.left + fillWidth, textArea.top, textArea.right, textArea.bottom};
            ::SetTextColor(dc, info.progressTextColor == kListDefaultColor ? system.highlightText
                                                                           : info.progressTextColor);
            DrawClipped(dc, text, area, filled, info.textFormat);
            // The unfilled part has the unselected background, so its text takes the unselected
            // colour too, whatever the state of the row.
            CellLook unselected = look;
            unselected.ignoreSelection = true;
            ::SetTextColor(dc, CellTextColor(info.colors, unselected, system));
            DrawClipped(dc, text, area, rest, info.textFormat);
        } else {
            // The area is filled first and opaque text then paints its own background over it.
            // Without full-row selection, only the box behind the letters shows the selection.
            Fill(dc, textArea, background(areasIgnoreSelection));
            area.left += kTextIndent;
            const ListColor textBackground = background(noSelection);
            ::SetTextColor(dc, CellTextColor(info.colors, look, system));
            if (textBackground == kListNoFill) {
                ::SetBkMode(dc, TRANSPARENT);
            } else {
                ::SetBkMode(dc, OPAQUE);
                ::SetBkColor(dc, textBackground);
            }
            ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, info.textFormat);
        }
        // The earlier font must be selected again before the variant's handle goes out of scope,
        // because a font should not be deleted while a device context holds it.
        if (previousFont)
            ::SelectObject(dc, previousFont);
    } else if (!hasBar) {
        // With neither text nor bar, nothing so far has painted this area.
        Fill(dc, textArea, background(areasIgnoreSelection));
    }

    // DrawFocusRect inverts pixels, so it has to come after every fill. It frames only the text
    // part of the focused row's navigated cell, not the check box or image.
    if (m_navigation && column == m_navigatedColumn && HasFocus() && row == GetNextItem(-1, LVNI_FOCUSED)) {
        RECT focus = ToRect(parts.text);
        ::DrawFocusRect(dc, &focus);
    }
}
