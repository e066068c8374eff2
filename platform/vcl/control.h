// TControl: a component with a real window. Every control, labels included, is a child
// window that carries its VCL name as a window property (see control_name.h), so tests and
// other processes find it by name and read its caption even while it is hidden.
#pragma once

#include "platform/vcl/component.h"
#include "platform/win/gdi.h"
#include "platform/win/window_object.h"

#include <windows.h>

#include <string>

namespace sv::vcl {

class TWinControl;

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11; // pixels; negative for the character height, as LOGFONT has it
    bool Bold = false;
    COLORREF Color = RGB(0, 0, 0);
    int Charset = DEFAULT_CHARSET;
};

// Cursors by the VCL's numbers.
constexpr int crDefault = 0;
constexpr int crHandPoint = -21;
constexpr int crSizeAll = -22;
// The system cursor of a VCL cursor number (crDefault: none, the class's own).
LPCSTR SystemCursor(int cursor);

// What a control's window is made of: the class (registered as a superclass of
// `systemClass` when that is set) and the styles.
struct TCreateParams {
    const char* className = nullptr;
    const char* systemClass = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
};

class TControl : public TComponent, public sv::win::WindowObject {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    const char* ClassName() const override { return "TControl"; }

    TWinControl* GetParent() const { return m_parent; }
    virtual void SetParent(TWinControl* const& parent);
    int GetLeft() const { return m_left; }
    void SetLeft(const int& value) { SetBounds(value, m_top, m_width, m_height); }
    int GetTop() const { return m_top; }
    void SetTop(const int& value) { SetBounds(m_left, value, m_width, m_height); }
    int GetWidth() const { return m_width; }
    void SetWidth(const int& value) { SetBounds(m_left, m_top, value, m_height); }
    int GetHeight() const { return m_height; }
    void SetHeight(const int& value) { SetBounds(m_left, m_top, m_width, value); }
    bool GetVisible() const { return m_visible; }
    virtual void SetVisible(const bool& visible);
    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(const bool& enabled);
    // The window text; Caption and Text are two names of it.
    virtual std::string GetText() const;
    virtual void SetText(const std::string& text);

    Property<TControl, TWinControl*, &TControl::GetParent, &TControl::SetParent> Parent{this};
    Property<TControl, int, &TControl::GetLeft, &TControl::SetLeft> Left{this};
    Property<TControl, int, &TControl::GetTop, &TControl::SetTop> Top{this};
    Property<TControl, int, &TControl::GetWidth, &TControl::SetWidth> Width{this};
    Property<TControl, int, &TControl::GetHeight, &TControl::SetHeight> Height{this};
    Property<TControl, bool, &TControl::GetVisible, &TControl::SetVisible> Visible{this};
    Property<TControl, bool, &TControl::GetEnabled, &TControl::SetEnabled> Enabled{this};
    Property<TControl, std::string, &TControl::GetText, &TControl::SetText> Caption{this};
    Property<TControl, std::string, &TControl::GetText, &TControl::SetText> Text{this};

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    // The cursor shown over the control.
    int Cursor = crDefault;

    virtual void SetBounds(int left, int top, int width, int height);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    const TFont& GetFont() const { return m_font; }
    void SetFont(const TFont& font);

    bool HandleAllocated() const { return Handle() != nullptr; }
    // Creates the window (and those of the children) when the parent has one.
    virtual void HandleNeeded();

    // Fires OnClick.
    virtual void Click();
    bool SetEvent(EventKind kind, TNotifyEvent handler) override;
    bool SetTypedEvent(EventKind kind, const AnyEvent& handler) override;

    // A WM_COMMAND notification the parent passes back to the control that sent it.
    virtual void CommandNotification(WORD code) {}
    // WM_HSCROLL and WM_VSCROLL of a scrolling control, passed back likewise.
    virtual void ScrollNotification(WORD code) {}
    // A WM_NOTIFY notification passed back likewise; false leaves it to the parent.
    virtual bool NotifyNotification(NMHDR& header, LRESULT& result) { return false; }
    // WM_CTLCOLOR* passed back likewise: the brush for the background, nullptr for the
    // parent's default. Labels paint their text in the font's colour.
    virtual HBRUSH ControlColor(HDC dc) { return nullptr; }

protected:
    virtual void CreateParams(TCreateParams& params);
    // The window this control's window is a child of (or, for a top-level one, owned by).
    virtual HWND ParentWindow() const;
    // Runs once the window exists, before it is shown.
    virtual void CreateWnd() {}
    // Every message of the window, after the exception barrier.
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window size to create (a combo box adds its drop-down list).
    virtual int WindowHeight() const { return m_height; }

    void NameChanged() override;
    // The font made from Font for this window.
    HFONT CurrentFont() const { return m_fontHandle.Get(); }
    // Destroys the window and lets go of the parent (a derived destructor calls it first).
    void DestroyHandle();

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) final;
    void ApplyFont();

    void TrackMouse();
    void MouseButton(UINT message, WPARAM wParam, LPARAM lParam);

    TWinControl* m_parent = nullptr;
    bool m_mouseInside = false;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    std::string m_text;
    TFont m_font;
    sv::win::FontHandle m_fontHandle;
};

} // namespace sv::vcl
