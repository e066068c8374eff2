/*
 * Carries GDI handles from creation to release and forwards drawing calls to the held DC.
 * Functions that create or load an object pass the new handle to Attach, which accepts it only
 * into an empty wrapper. For DCs, m_owned decides whether the destructor deletes:
 * CreateCompatibleDC sets it, Attach clears it. The paint and client DCs attach a borrowed handle
 * in their constructor and give it back through the matching Windows call in their destructor.
 */
#include "platform/mfc/dc.h"

#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/win/gdi.h"

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    BOOL ok = ::DeleteObject(m_hObject);
    // Forgotten even when GDI refuses, so neither the destructor nor a second call tries the same
    // handle again.
    m_hObject = nullptr;
    return ok;
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
    // A wrapper holds one handle at a time; to reuse it, call DeleteObject or Detach before
    // creating again.
    if (m_hObject || !object)
        return FALSE;
    m_hObject = object;
    return TRUE;
}

// The caller now owns the handle and must delete it; the destructor will find null.
HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
    if (!m_hObject)
        return 0;
    return ::GetObjectA(m_hObject, nCount, lpObject);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC) {
    sv::win::WindowDc screen(nullptr);
    HDC dc = pDC ? pDC->m_hDC : screen.Dc();
    LOGFONTA font{};
    // An inch has 72 points, so 720 tenths: 120 (12 points) at 96 dpi gives 120 * 96 / 720 = 16.
    // The minus sign asks for character height instead of cell height.
    font.lfHeight = -MulDiv(nPointSize, GetDeviceCaps(dc, LOGPIXELSY), 720);
    font.lfCharSet = DEFAULT_CHARSET;
    // Cuts a long name to 31 characters plus the terminator, the room lfFaceName has.
    lstrcpynA(font.lfFaceName, lpszFaceName ? lpszFaceName : "", LF_FACESIZE);
    return CreateFontIndirect(&font);
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* lpLogFont) {
    return Attach(::CreateFontIndirectA(lpLogFont));
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    return Attach(::CreateSolidBrush(color));
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    return Attach(::CreatePen(style, width, color));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int width, int height) {
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, width, height));
}

CDC::~CDC() {
    if (m_owned)
        DeleteDC();
}

BOOL CDC::Attach(HDC hDC) {
    if (m_hDC || !hDC)
        return FALSE;
    m_hDC = hDC;
    m_owned = false;
    return TRUE;
}

HDC CDC::Detach() {
    HDC dc = m_hDC;
    m_hDC = nullptr;
    m_owned = false;
    return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (m_hDC)
        return FALSE;
    // A null pDC gives a memory DC compatible with the screen. It starts with a 1 by 1 monochrome
    // bitmap, so select a real one before drawing.
    m_hDC = ::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr);
    m_owned = m_hDC != nullptr;
    return m_owned;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC)
        return FALSE;
    // Deletes whatever DC is held, borrowed or not; give up a borrowed one with Detach instead.
    BOOL ok = ::DeleteDC(m_hDC);
    m_hDC = nullptr;
    m_owned = false;
    return ok;
}

// The result is null in every case, so code that must restore the old font selects through the
// HGDIOBJ overload, which returns it.
CFont* CDC::SelectObject(CFont* font) {
    // The previous font is not one of our objects: the caller restores it by handle.
    ::SelectObject(m_hDC, font ? font->m_hObject : nullptr);
    return nullptr;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    sv::win::FillSolidRect(m_hDC, *rect, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    // Sizes become edges: x 10, y 20, cx 30, cy 40 gives the rectangle 10, 20, 40, 60.
    RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, color);
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    return ::TextOutA(m_hDC, x, y, text, text.GetLength());
}

// With DT_CALCRECT the text is measured, not drawn, and rect receives the result.
int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    return ::DrawTextA(m_hDC, text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(const CString& text) const {
    SIZE size{};
    ::GetTextExtentPoint32A(m_hDC, text, text.GetLength(), &size);
    return CSize(size);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
    // A null source suits only raster operations that read none, such as PATCOPY or BLACKNESS.
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, xSrc, ySrc, rop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop) {
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush) {
    return ::DrawStateA(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hBitmap), 0, pt.x, pt.y, size.cx,
                        size.cy, nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush) {
    return DrawState(pt, size, pBitmap ? static_cast<HBITMAP>(*pBitmap) : nullptr, nFlags,
                     pBrush ? static_cast<HBRUSH>(*pBrush) : nullptr);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush) {
    return ::DrawStateA(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hIcon), 0, pt.x, pt.y, size.cx,
                        size.cy, nFlags | DST_ICON);
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    HBRUSH hBrush) {
    // A length of 0 makes Windows count up to the terminator. DST_PREFIXTEXT turns "&" into an
    // underline below the next letter; DST_TEXT draws it as it stands.
    return ::DrawStateA(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(lpszText),
                        static_cast<WPARAM>(nTextLen), pt.x, pt.y, size.cx, size.cy,
                        nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}

CPoint CDC::MoveTo(int x, int y) {
    POINT previous{};
    ::MoveToEx(m_hDC, x, y, &previous);
    return CPoint(previous);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd) {
    // Belongs in a WM_PAINT handler: BeginPaint also validates the update region, without which
    // WM_PAINT would keep coming.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    // EndPaint has already released the DC, so the base class must be left without a handle.
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    Attach(::GetDC(m_hWnd));
}

// Detach empties the wrapper and supplies the handle in one step; ReleaseDC needs the same window
// that GetDC was given.
CClientDC::~CClientDC() {
    ::ReleaseDC(m_hWnd, Detach());
}
