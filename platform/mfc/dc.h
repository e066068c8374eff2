// Device contexts (CDC, CPaintDC, CClientDC) and GDI objects (CGdiObject, CFont, CBrush,
// CPen, CBitmap, CRgn).
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/mfc/geometry.h"

class CWnd;

// Sole owner of one GDI handle, which is deleted with the object. Derived classes add creation
// calls and typed access. Select the handle out of every DC before the wrapper goes, because GDI
// does not properly delete an object that is still in use.
class CGdiObject {
public:
    HGDIOBJ m_hObject = nullptr;
    CGdiObject() = default;
    // DeleteObject accepts an empty wrapper, so one that was detached or never filled is destroyed
    // without a GDI call.
    virtual ~CGdiObject() { DeleteObject(); }
    // A copy would hold the same handle and delete it a second time.
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    BOOL DeleteObject();
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // The object's description (LOGFONT, BITMAP ...); 0 when there is no object.
    int GetObject(int nCount, LPVOID lpObject) const;
};

class CFont : public CGdiObject {
public:
    // The cast is unchecked, so only a font handle may be attached here; the other typed wrappers
    // have the same rule. The result is null until a create call succeeds.
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    // nPointSize in tenths of a point, as MFC counts it.
    BOOL CreatePointFont(int nPointSize, LPCSTR lpszFaceName, class CDC* pDC = nullptr);
    BOOL CreateFontIndirect(const LOGFONTA* lpLogFont);
    // Returns the number of bytes stored, so 0 means that pLogFont was not filled.
    int GetLogFont(LOGFONTA* pLogFont) const { return GetObject(sizeof *pLogFont, pLogFont); }
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    // A constructor cannot return failure; GetSafeHandle gives null afterwards if the brush was
    // not created.
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    BOOL CreateSolidBrush(COLORREF color);
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    // Dashed and dotted styles work only up to width 1; GDI draws wider pens of this kind solid.
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    BOOL CreatePen(int style, int width, COLORREF color);
};

class CBitmap : public CGdiObject {
public:
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    // From the resource module.
    BOOL LoadBitmap(UINT nIDResource);
    // Pass a window or screen DC for a colour bitmap: a fresh memory DC still holds its monochrome
    // bitmap, and the new one would be monochrome too.
    BOOL CreateCompatibleBitmap(class CDC* pDC, int width, int height);
    int GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof *pBitMap, pBitMap); }
};

class CRgn : public CGdiObject {
public:
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
    // The right and bottom edges are exclusive: 0, 0, 10, 10 covers pixels 0 to 9 each way.
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
    BOOL CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
};

// Holds one DC, owned or borrowed, and passes calls on without checking for null. Colours, modes
// and selected objects live in the DC itself, so changes made through a borrowed one outlast the
// wrapper unless the caller restores them.
class CDC {
public:
    HDC m_hDC = nullptr;
    CDC() = default;
    virtual ~CDC();
    // Two wrappers with m_owned set would both delete the same DC.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    // Wraps a DC owned elsewhere; Detach before the wrapper goes.
    BOOL Attach(HDC hDC);
    // Also drops ownership, so a DC from CreateCompatibleDC must then be deleted by the caller.
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    // Returns the previous object; select it back before deleting the new one. Pass a pen or brush
    // itself, not its address: HGDIOBJ is void*, so the address would compile but is no handle.
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    CFont* SelectObject(CFont* font);
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // The brush is dereferenced, so it must not be null.
    int FillRect(LPCRECT rect, CBrush* brush) { return ::FillRect(m_hDC, rect, *brush); }
    BOOL TextOut(int x, int y, const CString& text);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    // Set this on the destination, since StretchBlt takes the mode from the DC it draws to.
    int SetStretchBltMode(int nStretchMode) { return ::SetStretchBltMode(m_hDC, nStretchMode); }
    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }
    BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
    CPoint MoveTo(int x, int y);
    // Stops just short of (x, y) but moves the current position there, so chained calls join
    // without drawing a point twice.
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }

    // The themed-less standard shapes: frame controls (DFC_*), 3-D edges (EDGE_*, BF_*), the
    // focus rectangle (drawn by XOR: a second call removes it) and disabled or embossed images
    // and texts (DSS_*; the DST_ kind follows from the overload).
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) {
        return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
    }
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags); }
    void DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
    BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, LPCSTR lpszText, UINT nFlags, BOOL bPrefixText = TRUE,
                   int nTextLen = 0, HBRUSH hBrush = nullptr);

    // Clipping: the results are the region kinds (NULLREGION, SIMPLEREGION, COMPLEXREGION,
    // ERROR). SelectClipRgn(nullptr) removes the clipping region.
    int IntersectClipRect(int x1, int y1, int x2, int y2) {
        return ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
    }
    // Intersecting can only shrink the clipping region; widen it again with SelectClipRgn or
    // RestoreDC.
    int IntersectClipRect(LPCRECT lpRect) {
        return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    int ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
    int ExcludeClipRect(LPCRECT lpRect) {
        return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    int SelectClipRgn(CRgn* pRgn) {
        // GDI works with a copy of the region, so pRgn may be deleted straight after the call.
        return ::SelectClipRgn(m_hDC, pRgn ? static_cast<HRGN>(*pRgn) : nullptr);
    }
    int SelectClipRgn(CRgn* pRgn, int nMode) {
        // nMode says how pRgn joins the current clipping region, such as RGN_AND or RGN_OR; a null
        // region is valid only with RGN_COPY.
        return ::ExtSelectClipRgn(m_hDC, pRgn ? static_cast<HRGN>(*pRgn) : nullptr, nMode);
    }
    int GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
    // Gives CLR_INVALID for a point outside the clipping region.
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    // Takes the level SaveDC returned, or a negative count back from the present: -1 restores the
    // latest save. States saved after the restored one are lost.
    BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

private:
    // True only for a DC made by CreateCompatibleDC; it keeps ~CDC from deleting one that was
    // lent.
    bool m_owned = false;
};

// Spans one BeginPaint and EndPaint pair, so keep it as a local of the paint handler.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    // Filled by BeginPaint; rcPaint bounds the area that needs redrawing. EndPaint needs this same
    // structure.
    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd;
};

// Borrows a client-area DC for drawing outside WM_PAINT; a null window gives the DC of the whole
// screen.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};
