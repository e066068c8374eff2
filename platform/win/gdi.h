// GDI objects and device contexts that release themselves.
#pragma once

#include <windows.h>

#include <string>

namespace sv::win {

// Owns one GDI object (font, brush, pen, bitmap, region) and deletes it once.
template <class T> class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(T object) : m_object(object) {}
    ~GdiObject() { Reset(); }
    GdiObject(GdiObject&& other) noexcept : m_object(other.Release()) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    T Get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    T Release() {
        T object = m_object;
        m_object = nullptr;
        return object;
    }
    void Reset(T object = nullptr) {
        if (m_object)
            DeleteObject(m_object);
        m_object = object;
    }

private:
    T m_object = nullptr;
};

using FontHandle = GdiObject<HFONT>;
using BrushHandle = GdiObject<HBRUSH>;
using PenHandle = GdiObject<HPEN>;
using BitmapHandle = GdiObject<HBITMAP>;
using RegionHandle = GdiObject<HRGN>;

// Selects an object into a DC and puts the previous one back.
class SelectScope {
public:
    SelectScope(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~SelectScope() {
        if (m_previous && m_previous != HGDI_ERROR)
            SelectObject(m_dc, m_previous);
    }
    SelectScope(const SelectScope&) = delete;
    SelectScope& operator=(const SelectScope&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// BeginPaint ... EndPaint for one WM_PAINT.
class PaintScope {
public:
    explicit PaintScope(HWND hwnd) : m_hwnd(hwnd) { m_dc = BeginPaint(hwnd, &m_paint); }
    ~PaintScope() { EndPaint(m_hwnd, &m_paint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    HDC Dc() const { return m_dc; }
    const PAINTSTRUCT& Paint() const { return m_paint; }

private:
    HWND m_hwnd;
    HDC m_dc;
    PAINTSTRUCT m_paint{};
};

// The client-area DC of a window (or of the screen for nullptr).
class WindowDc {
public:
    explicit WindowDc(HWND hwnd) : m_hwnd(hwnd), m_dc(GetDC(hwnd)) {}
    ~WindowDc() {
        if (m_dc)
            ReleaseDC(m_hwnd, m_dc);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HWND m_hwnd;
    HDC m_dc;
};

// A memory DC compatible with another DC (the screen for nullptr).
class MemoryDc {
public:
    explicit MemoryDc(HDC compatibleWith = nullptr) : m_dc(CreateCompatibleDC(compatibleWith)) {}
    ~MemoryDc() {
        if (m_dc)
            DeleteDC(m_dc);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HDC m_dc;
};

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);

// An icon of a colour bitmap and its monochrome mask (white where the icon is see-through).
// The bitmaps stay the caller's; the icon is the caller's to destroy.
HICON CreateIconOfBitmaps(HBITMAP colour, HBITMAP mask);

// A 32-bit bitmap (top-down DIB section) of the given size, for drawing off screen.
BitmapHandle CreateBitmap32(int width, int height);

// A 32-bit bitmap selected into a memory DC of its own: somewhere to draw off screen and read
// the pixels back.
class MemoryBitmap {
public:
    MemoryBitmap(int width, int height)
        : m_bitmap(CreateBitmap32(width, height)), m_select(m_dc.Dc(), m_bitmap.Get()) {}
    HDC Dc() const { return m_dc.Dc(); }
    COLORREF At(int x, int y) const { return GetPixel(m_dc.Dc(), x, y); }

private:
    BitmapHandle m_bitmap;
    MemoryDc m_dc;
    SelectScope m_select;
};

// A font of `pointSize` points (at the DC's resolution, the screen's for nullptr).
FontHandle CreatePointFont(const char* face, int pointSize, bool bold = false, HDC dc = nullptr);

} // namespace sv::win
