/*
 * Shows an icon in the notification area and answers the mouse on it. The constructor creates a
 * hidden window, and Notify gives the shell that window together with a callback message. Mouse
 * events then come back through HandleMessage to MouseNotification, which fires OnClick, restores
 * the application or opens the popup menu. m_visible records what the shell last accepted and
 * decides whether later changes are sent to it.
 */
#include "platform/vcl/tray_icon.h"

#include "platform/vcl/application.h"
#include "platform/vcl/form.h"
#include "platform/vcl/window_classes.h"
#include "platform/win/window_class.h"

namespace sv::vcl {

namespace {

constexpr const char* kWindowClass = "TTrayIconWindow";
// Shared by all tray icons; while it is empty, Notify calls the real shell function.
NotifyIconCall s_notifyIcon;

bool Triggered(TTrayMouseTrigger trigger, UINT mouseMessage) {
    switch (trigger) {
    case TTrayMouseTrigger::imClick:
    case TTrayMouseTrigger::imLeftClickUp:
        return mouseMessage == WM_LBUTTONUP;
    case TTrayMouseTrigger::imDoubleClick:
    case TTrayMouseTrigger::imLeftDoubleClick:
        return mouseMessage == WM_LBUTTONDBLCLK;
    case TTrayMouseTrigger::imRightClickUp:
        return mouseMessage == WM_RBUTTONUP;
    case TTrayMouseTrigger::imNone:
        break;
    }
    return false;
}

} // namespace

TTrayIcon::TTrayIcon(TComponent* AOwner) : TComponent(AOwner) {
    if (!RegisterVclClass(kWindowClass, nullptr))
        throw Exception("Cannot register the tray icon's window class");
    if (!CreateAttached(0, kWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                        sv::win::CurrentModule()))
        throw Exception("Cannot create the tray icon's window");
}

TTrayIcon::~TTrayIcon() {
    // The icon is removed while its window still exists, since the shell identifies it by window
    // handle and id.
    if (m_visible)
        Notify(NIM_DELETE);
    if (HWND hwnd = Detach())
        DestroyWindow(hwnd);
}

void TTrayIcon::SetNotifyIconCall(NotifyIconCall call) {
    s_notifyIcon = std::move(call);
}

bool TTrayIcon::Notify(DWORD message) {
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = Handle();
    data.uID = kIconId;
    // Each call sends the full description, read at that moment. A new Hint therefore reaches the
    // shell with the next add or picture change.
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = Icons ? Icons->GetIcon(m_iconIndex) : nullptr;
    // Cuts a long hint to the size of szTip and always ends it with a zero.
    lstrcpynA(data.szTip, Hint.c_str(), sizeof data.szTip);
    return (s_notifyIcon ? s_notifyIcon(message, &data) : Shell_NotifyIconA(message, &data)) != FALSE;
}

void TTrayIcon::SetVisible(const bool& visible) {
    if (visible == m_visible)
        return;
    // The state changes only after the shell agrees, so a throw leaves m_visible as it was.
    if (!Notify(visible ? NIM_ADD : NIM_DELETE))
        throw Exception(visible ? "Cannot create the tray icon" : "Cannot remove the tray icon");
    m_visible = visible;
}

void TTrayIcon::AddToNewShell() {
    // Without this, SetVisible would see no change for an icon that was visible and return without
    // adding it.
    m_visible = false;
    SetVisible(true);
}

void TTrayIcon::SetIconIndex(const int& index) {
    if (index == m_iconIndex)
        return;
    m_iconIndex = index;
    // A refused change of the picture leaves the old one; nothing to report.
    if (m_visible)
        Notify(NIM_MODIFY);
}

bool TTrayIcon::SetEvent(EventKind kind, TNotifyEvent handler) {
    if (kind != EventKind::OnClick)
        return TComponent::SetEvent(kind, std::move(handler));
    OnClick = std::move(handler);
    return true;
}

void TTrayIcon::Minimize() {
    TApplication* application = OwningApplication();
    if (!application)
        return;
    application->Minimize();
    if (Hide)
        ShowWindow(application->Handle(), SW_HIDE);
}

void TTrayIcon::Restore() {
    if (TApplication* application = OwningApplication())
        application->Restore();
}

void TTrayIcon::MouseNotification(UINT mouseMessage) {
    // One mouse message can do several things, in this order: OnClick, restore, menu. With the
    // default triggers a double click fires OnClick at both button releases and restores at the
    // WM_LBUTTONDBLCLK between them.
    if (mouseMessage == WM_LBUTTONUP)
        GuardedCall(OnClick, this);
    if (Triggered(RestoreOn, mouseMessage))
        Restore();
    if (PopupMenu && Triggered(PopupMenuOn, mouseMessage)) {
        POINT cursor{};
        GetCursorPos(&cursor);
        PopupMenu->Popup(cursor.x, cursor.y, Handle());
    }
}

LRESULT TTrayIcon::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kCallbackMessage) {
        // Stops a std::exception here, so that it does not unwind out of the window procedure into
        // the system code that called it.
        try {
            MouseNotification(static_cast<UINT>(lParam));
        } catch (const std::exception& error) {
            ReportException(error);
        }
        return 0;
    }
    return DefaultHandling(message, wParam, lParam);
}

} // namespace sv::vcl
