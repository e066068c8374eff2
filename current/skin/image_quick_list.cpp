/*
 * Adds a picture header, fixed columns and a language-dependent font to a list view. The list owns
 * the picture and m_header only borrows it, so the header is given its new value before the old
 * picture is deleted. SetHeaderBitmap marks the header items that exist when it runs, so the
 * columns must be inserted before it.
 */
#include "current/skin/image_quick_list.h"

#include "current/skin/skin_charset.h"

CImageQuickList::~CImageQuickList() {
    // The header goes with the list; its object must not outlive the picture it draws.
    m_header.SetPicture(nullptr);
    if (m_picture)
        ::DeleteObject(m_picture);
}

void CImageQuickList::PreSubclassWindow() {
    if (SkinRunsInRussian(g_SkinLanguageTable)) {
        LOGFONTA font{};
        HGDIOBJ current = GetFontHandle();
        // A window that was never given a font reports none; the system font then supplies the
        // values to copy.
        if (!current)
            current = ::GetStockObject(SYSTEM_FONT);
        ::GetObjectA(current, sizeof font, &font);
        font.lfCharSet = static_cast<BYTE>(SkinFontCharset(g_SkinLanguageTable, font.lfCharSet));
        m_font.DeleteObject();
        // The window uses the font without owning it, so the font is a member and lives on after
        // this method.
        if (m_font.CreateFontIndirect(&font))
            SetFont(&m_font, TRUE);
    }
    CQuickList::PreSubclassWindow();
}

BOOL CImageQuickList::SetHeaderBitmap(UINT nBitmapId) {
    HINSTANCE module = AfxGetResourceHandle();
    if (!module)
        return FALSE;
    HBITMAP picture = static_cast<HBITMAP>(
        ::LoadImageA(module, MAKEINTRESOURCEA(nBitmapId), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    m_header.SetPicture(picture);
    if (m_picture)
        ::DeleteObject(m_picture);
    m_picture = picture;
    HWND header = ListView_GetHeader(m_hWnd);
    if (!header)
        return TRUE;
    // A later call may only change the picture; the header must not be subclassed twice.
    if (m_header.m_hWnd != header)
        m_header.SubclassWindow(header);
    for (int i = 0; i < m_header.GetItemCount(); ++i) {
        HDITEMA item{};
        item.mask = HDI_FORMAT;
        // The format is read first so that adding the owner-draw flag keeps the item's alignment.
        m_header.GetItem(i, &item);
        item.fmt |= HDF_OWNERDRAW;
        m_header.SetItem(i, &item);
    }
    return TRUE;
}

BOOL CImageQuickList::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (reinterpret_cast<NMHDR*>(lParam)->code) {
    // The header sends the A or W code depending on its Unicode setting, so both are caught.
    case HDN_BEGINTRACKA:
    case HDN_BEGINTRACKW:
    case HDN_DIVIDERDBLCLICKA:
    case HDN_DIVIDERDBLCLICKW:
        // The user never resizes a column, by dragging or by double-clicking a divider.
        *pResult = 1;
        return TRUE;
    default:
        return CQuickList::OnNotify(wParam, lParam, pResult);
    }
}
