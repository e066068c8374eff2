/*
 * Ties a window to a C++ object through a window property and routes the window's messages to that
 * object. Attach stores the property and the previous procedure, ObjectWindowProc looks the object
 * up for each message, and Detach undoes both. To catch the earliest messages, a thread-local
 * pending object and a CBT hook attach the object while CreateWindowEx is still running.
 */
#include "platform/win/window_object.h"

namespace sv::win {

namespace {

constexpr const char* kObjectProperty = "SvWindowObject";

// Per thread, like the hook that reads it, so creations on other threads cannot take the object.
thread_local WindowObject* t_pendingObject = nullptr;

} // namespace

WindowObject::~WindowObject() {
    Detach();
}

WindowObject* WindowObject::FromHandle(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    return static_cast<WindowObject*>(GetPropA(hwnd, kObjectProperty));
}

HWND WindowObject::CreateAttached(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                                  int y, int width, int height, HWND parent, HMENU menuOrId,
                                  HINSTANCE instance, void* createParam) {
    if (m_hwnd)
        return nullptr;
    HWND hwnd;
    {
        AttachNextWindow attach(*this);
        hwnd = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, menuOrId,
                               instance ? instance : GetModuleHandleA(nullptr), createParam);
    }
    return hwnd;
}

bool WindowObject::Attach(HWND hwnd) {
    if (!hwnd || m_hwnd || FromHandle(hwnd))
        return false;
    if (!SetPropA(hwnd, kObjectProperty, this))
        return false;
    m_hwnd = hwnd;
    auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
    // Saving ObjectWindowProc as the previous procedure would make DefaultHandling call back into
    // the object endlessly.
    if (current == &ObjectWindowProc) {
        m_superProc = &DefWindowProcA;
    } else {
        m_superProc = current;
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ObjectWindowProc));
    }
    return true;
}

HWND WindowObject::Detach() {
    HWND hwnd = m_hwnd;
    if (!hwnd)
        return nullptr;
    if (IsWindow(hwnd)) {
        auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
        // If someone subclassed the window after Attach, their procedure is in place and must not
        // be overwritten.
        if (current == &ObjectWindowProc && m_superProc != &DefWindowProcA)
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
        RemovePropA(hwnd, kObjectProperty);
    }
    m_hwnd = nullptr;
    m_superProc = nullptr;
    return hwnd;
}

LRESULT WindowObject::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultHandling(message, wParam, lParam);
}

LRESULT WindowObject::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hwnd)
        return 0;
    if (!m_superProc || m_superProc == &DefWindowProcA)
        return DefWindowProcA(m_hwnd, message, wParam, lParam);
    return CallWindowProcA(m_superProc, m_hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ObjectWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* object = WindowObject::FromHandle(hwnd);
    if (!object)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    if (message != WM_NCDESTROY)
        return object->HandleMessage(message, wParam, lParam);
    // The result is kept because OnFinalMessage may delete the object, which must not be touched
    // afterwards.
    LRESULT result = object->HandleMessage(message, wParam, lParam);
    object->Detach();
    object->OnFinalMessage();
    return result;
}

AttachNextWindow::AttachNextWindow(WindowObject& object) : m_previousPending(t_pendingObject) {
    t_pendingObject = &object;
    m_hook = SetWindowsHookExA(WH_CBT, &AttachNextWindow::CbtHook, nullptr, GetCurrentThreadId());
}

AttachNextWindow::~AttachNextWindow() {
    if (m_hook)
        UnhookWindowsHookEx(m_hook);
    // Restoring the earlier pending object lets these guards nest.
    t_pendingObject = m_previousPending;
}

LRESULT CALLBACK AttachNextWindow::CbtHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && t_pendingObject) {
        WindowObject* object = t_pendingObject;
        // Cleared before attaching, so that windows created during this creation, such as
        // children, do not get the same object.
        t_pendingObject = nullptr;
        object->Attach(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace sv::win
