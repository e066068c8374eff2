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
    if (m_parent) {
        m_parent->RemoveControl(this);
        m_parent = nullptr;
    }
    HWND hwnd = Handle();
    if (!hwnd)
        return;
    DetachControlName(hwnd);
    Detach();
    DestroyWindow(hwnd);
}

void TControl::SetParent(TWinControl* const& parent) {
    if (parent == m_parent)
        return;
    if (m_parent)
        m_parent->RemoveControl(this);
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
    logFont.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(logFont.lfFaceName, m_font.Name.c_str(), LF_FACESIZE);
    sv::win::FontHandle font(CreateFontIndirectA(&logFont));
    SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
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
    if (m_visible && (params.style & WS_CHILD))
        ShowWindow(hwnd, SW_SHOWNA);
}

void TControl::NameChanged() {
    if (HandleAllocated())
        AttachControlName(Handle(), GetName());
}

void TControl::Click() {
    GuardedCall(OnClick, this);
}

bool TControl::SetEvent(EventKind kind, TNotifyEvent handler) {
    if (kind != EventKind::OnClick)
        return TComponent::SetEvent(kind, std::move(handler));
    OnClick = std::move(handler);
    return true;
}

void TControl::TrackMouse() {
    if (m_mouseInside)
        return;
    m_mouseInside = true;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
    TrackMouseEvent(&track);
    SendMessageA(Handle(), CM_MOUSEENTER, 0, 0);
}

LRESULT TControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        TrackMouse();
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
    try {
        return WndProc(message, wParam, lParam);
    } catch (const std::exception& error) {
        ReportException(error);
    } catch (...) {
        ReportException(Exception("Unknown exception"));
    }
    return 0;
}

} // namespace sv::vcl
