// The HWND-to-object map and typed dispatch shared by both class layers.
//
// Every window that belongs to an object carries the object's address in a window property,
// so any module of the process finds the object of any window. ObjectWindowProc is the one
// window procedure: it finds the object and calls its HandleMessage; what the object does
// not handle goes to DefaultHandling, the window's previous procedure.
#pragma once

#include <windows.h>

namespace sv::win {

class WindowObject {
public:
    WindowObject() = default;
    // A window still attached is detached (not destroyed): it keeps working on its own.
    virtual ~WindowObject();
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;

    HWND Handle() const { return m_hwnd; }

    // The object of a window; nullptr when the window has none.
    static WindowObject* FromHandle(HWND hwnd);
    // The object of a window when it is a T.
    template <class T> static T* FromHandleAs(HWND hwnd) { return dynamic_cast<T*>(FromHandle(hwnd)); }

    // Creates a window that is attached to this object from its first message on. The class
    // may be one of ours (ObjectWindowProc) or any other (a control, a dialog), which is
    // subclassed. Returns nullptr when creation fails.
    HWND CreateAttached(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                        int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance = nullptr,
                        void* createParam = nullptr);

    // Routes an existing window through this object; its previous procedure becomes the
    // default handling. Fails when the window already has an object.
    bool Attach(HWND hwnd);
    // Stops routing; restores the previous procedure when ours is still in place.
    HWND Detach();

    // Called with every message of the window.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's previous procedure (DefWindowProc for our own classes).
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // After WM_NCDESTROY, when the window is gone and detached; an object that owns itself
    // may delete itself here.
    virtual void OnFinalMessage() {}

private:
    friend LRESULT CALLBACK ObjectWindowProc(HWND, UINT, WPARAM, LPARAM);

    HWND m_hwnd = nullptr;
    WNDPROC m_superProc = nullptr;
};

LRESULT CALLBACK ObjectWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// While alive, the next window this thread creates is attached to `object` as it is created
// (before WM_NCCREATE), whatever its class. Used for windows created by the system on our
// behalf, such as dialogs from a template.
class AttachNextWindow {
public:
    explicit AttachNextWindow(WindowObject& object);
    ~AttachNextWindow();
    AttachNextWindow(const AttachNextWindow&) = delete;
    AttachNextWindow& operator=(const AttachNextWindow&) = delete;

private:
    static LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam);

    HHOOK m_hook = nullptr;
    WindowObject* m_previousPending = nullptr;
};

} // namespace sv::win
