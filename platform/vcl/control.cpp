/*
 * Gives a component a window and keeps the two in step. Bounds, text, font and the visible and
 * enabled states live in members, so they can be set before a window exists; HandleNeeded creates
 * the window from them, and later setters pass their changes on to it. Creation waits until the
 * parent has a window. Messages enter at HandleMessage, go through the virtual WndProc inside an
 * exception barrier, and reach the event handlers by way of GuardedCall.
 */
#include "platform/vcl/control.h"

#include "platform/vcl/control_name.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/win_control.h"
#include "platform/vcl/window_classes.h"
#include "platform/win/window_class.h"
#include "platform/win/window_text.h"

namespace sv::vcl {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    DestroyHandle();
}

void TControl::DestroyHandle() {
    // A derived destructor may have run this already. Clearing m_parent here and detaching the
    // handle below leave nothing for a second call to do.
    if (m_parent) {
        m_parent->RemoveControl(this);
        m_parent = nullptr;
    }
    HWND hwnd = Handle();
    if (!hwnd)
        return;
    // The name comes off while the window still exists. When the system destroys the window
    // instead, WndProc does the same at WM_NCDESTROY.
    DetachControlName(hwnd);
    Detach();
    DestroyWindow(hwnd);
}

void TControl::SetParent(TWinControl* const& parent) {
    if (parent == m_parent)
        return;
    if (m_parent)
        m_parent->RemoveControl(this);
    // Must be set before HandleNeeded, which asks ParentWindow for the parent's handle and puts
    // creation off when there is none yet.
    m_parent = parent;
    if (!m_parent)
        return;
    m_parent->InsertControl(this);
    if (HandleAllocated())
        ::SetParent(Handle(), m_parent->Handle());
    else
        HandleNeeded();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    // Uses WindowHeight, not height, so that a combo box keeps the room for its list; m_height
    // stays the plain height.
    if (HandleAllocated())
        MoveWindow(Handle(), left, top, width, WindowHeight(), TRUE);
}

void TControl::SetVisible(const bool& visible) {
    m_visible = visible;
    if (HandleAllocated())
        ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
}

void TControl::SetEnabled(const bool& enabled) {
    m_enabled = enabled;
    if (HandleAllocated())
        EnableWindow(Handle(), enabled ? TRUE : FALSE);
}

std::string TControl::GetText() const {
    return HandleAllocated() ? sv::win::GetWindowTextString(Handle()) : m_text;
}

void TControl::SetText(const std::string& text) {
    // Compares with the live text, as m_text can be out of date: if it holds "a" and the user
    // typed "b", setting "a" must still reach the window.
    if (text == GetText())
        return;
    m_text = text;
    if (HandleAllocated())
        SetWindowTextA(Handle(), text.c_str());
}

void TControl::SetFont(const TFont& font) {
    m_font = font;
    ApplyFont();
}

void TControl::ApplyFont() {
    if (!HandleAllocated())
        return;
    LOGFONTA logFont{};
    logFont.lfHeight = m_font.Height;
    logFont.lfWeight = m_font.Bold ? FW_BOLD : FW_NORMAL;
    logFont.lfCharSet = static_cast<BYTE>(m_font.Charset);
    // Copies at most LF_FACESIZE - 1 characters and the closing null, so a longer face name is
    // cut, not overrun.
    lstrcpynA(logFont.lfFaceName, m_font.Name.c_str(), LF_FACESIZE);
    sv::win::FontHandle font(CreateFontIndirectA(&logFont));
    SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
    // WM_SETFONT does not give the window ownership of the font, so the member has to keep it.
    // Assigning after the message keeps the old font alive until the window has switched.
    m_fontHandle = std::move(font);
}

void TControl::CreateParams(TCreateParams& params) {
    params.style = WS_CHILD | WS_CLIPSIBLINGS;
}

HWND TControl::ParentWindow() const {
    return m_parent ? m_parent->Handle() : nullptr;
}

void TControl::HandleNeeded() {
    if (HandleAllocated())
        return;
    HWND parentWindow = ParentWindow();
    if (m_parent && !parentWindow)
        return; // created with the parent's window
    TCreateParams params;
    CreateParams(params);
    // The base CreateParams sets styles only, so a class that names no window class ends here with
    // an exception.
    if (!params.className || !RegisterVclClass(params.className, params.systemClass))
        throw Exception(std::string("Cannot register the window class of ") + ClassName());
    if (!m_enabled)
        params.style |= WS_DISABLED;
    HWND hwnd = CreateAttached(params.exStyle, params.className, m_text.c_str(), params.style, m_left, m_top,
                               m_width, WindowHeight(), parentWindow, nullptr, sv::win::CurrentModule());
    if (!hwnd)
        throw Exception(std::string("Cannot create the window of ") + ClassName());
    AttachControlName(hwnd, GetName());
    ApplyFont();
    CreateWnd();
    // Only child windows are shown here, and without being activated; a top-level window stays
    // hidden until SetVisible shows it.
    if (m_visible && (params.style & WS_CHILD))
        ShowWindow(hwnd, SW_SHOWNA);
}

void TControl::NameChanged() {
    // Before the window exists there is nothing to do: HandleNeeded attaches the current name when
    // it creates one.
    if (HandleAllocated())
        AttachControlName(Handle(), GetName());
}

void TControl::Click() {
    GuardedCall(OnClick, this);
}

bool TControl::SetEvent(EventKind kind, TNotifyEvent handler) {
    switch (kind) {
    case EventKind::OnClick:
        OnClick = std::move(handler);
        return true;
    case EventKind::OnDblClick:
        OnDblClick = std::move(handler);
        return true;
    default:
        return TComponent::SetEvent(kind, std::move(handler));
    }
}

bool TControl::SetTypedEvent(EventKind kind, const AnyEvent& handler) {
    // A mouse handler fits the two button events only. Other kinds return false at once, since the
    // base class takes notify handlers alone.
    if (const TMouseEvent* mouse = std::get_if<TMouseEvent>(&handler)) {
        if (kind == EventKind::OnMouseDown)
            OnMouseDown = *mouse;
        else if (kind == EventKind::OnMouseUp)
            OnMouseUp = *mouse;
        else
            return false;
        return true;
    }
    if (const TMouseMoveEvent* move = std::get_if<TMouseMoveEvent>(&handler)) {
        if (kind != EventKind::OnMouseMove)
            return false;
        OnMouseMove = *move;
        return true;
    }
    return TComponent::SetTypedEvent(kind, handler);
}

LPCSTR SystemCursor(int cursor) {
    switch (cursor) {
    case crHandPoint:
        return IDC_HAND;
    case crSizeAll:
        return IDC_SIZEALL;
    default:
        return nullptr;
    }
}

namespace {

TShiftState ShiftFromKeys(WPARAM keys) {
    TShiftState shift = 0;
    if (keys & MK_SHIFT)
        shift |= ssShift;
    if (keys & MK_CONTROL)
        shift |= ssCtrl;
    if (keys & MK_LBUTTON)
        shift |= ssLeft;
    if (keys & MK_RBUTTON)
        shift |= ssRight;
    if (keys & MK_MBUTTON)
        shift |= ssMiddle;
    return shift;
}

} // namespace

void TControl::MouseButton(UINT message, WPARAM wParam, LPARAM lParam) {
    // The cast to short keeps the sign: with the mouse captured and left of the control, 0xFFFB
    // must become -5, not 65531.
    int x = static_cast<short>(LOWORD(lParam));
    int y = static_cast<short>(HIWORD(lParam));
    // These are the keys and buttons held at the time of the message, so on WM_LBUTTONUP ssLeft is
    // no longer among them.
    TShiftState shift = ShiftFromKeys(wParam);
    TMouseButton button = TMouseButton::mbLeft;
    if (message == WM_RBUTTONDOWN || message == WM_RBUTTONUP)
        button = TMouseButton::mbRight;
    else if (message == WM_MBUTTONDOWN || message == WM_MBUTTONUP)
        button = TMouseButton::mbMiddle;
    bool down = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
    const TMouseEvent& handler = down ? OnMouseDown : OnMouseUp;
    // The lambda gives the handler the notify signature GuardedCall expects. It is never empty
    // itself, so an unset handler has to be ruled out here.
    if (handler)
        GuardedCall([&](TObject* sender) { handler(sender, button, shift, x, y); }, this);
}

void TControl::TrackMouse() {
    // A TME_LEAVE request ends with the WM_MOUSELEAVE it produces. WndProc clears the flag there,
    // and the next move asks again, so CM_MOUSEENTER is sent once per visit.
    if (m_mouseInside)
        return;
    m_mouseInside = true;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
    TrackMouseEvent(&track);
    SendMessageA(Handle(), CM_MOUSEENTER, 0, 0);
}

// Events fire first, and most messages then go on to DefaultHandling so that the system control
// still does its own work.
LRESULT TControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        TrackMouse();
        if (OnMouseMove) {
            int x = static_cast<short>(LOWORD(lParam));
            int y = static_cast<short>(HIWORD(lParam));
            TShiftState shift = ShiftFromKeys(wParam);
            GuardedCall([&](TObject* sender) { OnMouseMove(sender, shift, x, y); }, this);
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        MouseButton(message, wParam, lParam);
        break;
    // This message replaces the second button-down of a double click, so OnMouseDown fires only
    // for the first press.
    case WM_LBUTTONDBLCLK:
        GuardedCall(OnDblClick, this);
        break;
    case WM_SETCURSOR:
        // The low word of lParam is the hit-test code; outside the client area the default cursors
        // stay. Returning TRUE keeps default handling from setting the class cursor over this one.
        if (LPCSTR cursor = SystemCursor(Cursor); cursor && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorA(nullptr, cursor));
            return TRUE;
        }
        break;
    case WM_MOUSELEAVE:
        m_mouseInside = false;
        SendMessageA(Handle(), CM_MOUSELEAVE, 0, 0);
        break;
    case WM_NCDESTROY:
        DetachControlName(Handle());
        break;
    }
    return DefaultHandling(message, wParam, lParam);
}

LRESULT TControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // GuardedCall already covers the event handlers; this barrier catches what other code in
    // WndProc and its overrides throws.
    try {
        return WndProc(message, wParam, lParam);
    } catch (const std::exception& error) {
        ReportException(error);
    } catch (...) {
        ReportException(Exception("Unknown exception"));
    }
    // Reached only after an exception; the message then counts as handled, with result 0.
    return 0;
}

} // namespace sv::vcl
