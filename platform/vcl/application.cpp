/*
 * Shows the main form, runs the message loop and keeps a hidden top-level window that stands for
 * the program. Run dispatches until WM_QUIT, which Terminate posts; WM_CLOSE and the end of the
 * session lead to Terminate as well. Exceptions handed to HandleException go to OnException or end
 * in a message box. Minimize and Restore swap the main form for the application's window, with
 * m_minimized marking the time between them.
 */
#include "platform/vcl/application.h"

#include "platform/vcl/form.h"
#include "platform/vcl/window_classes.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "platform/win/window_class.h"

namespace sv::vcl {

std::string DefaultTitle() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // GetModuleFileNameA returns the buffer size when the path does not fit, so a cut-off path
    // gives an empty name, as a failure (0) does.
    std::string name(path, length < sizeof path ? length : 0);
    size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    // Only the last dot counts: C:\tools\my.app.exe gives my.app. The folder is gone by now, so a
    // dot in its name cannot cut here.
    size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

void ShowDefaultException(HWND owner, const std::string& title, const std::exception& error) {
    std::string text = error.what();
    // The unsigned cast puts bytes from 0x80 up above '.', so a message ending in an accented
    // letter also gets its full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    sv::win::ShowMessageBox(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
}

TApplication::TApplication() : TComponent(nullptr), m_title(DefaultTitle()) {
    if (!RegisterVclClass(kWindowClass, nullptr))
        throw Exception("Cannot register the application window class");
    if (!CreateAttached(0, kWindowClass, m_title.c_str(),
                        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                        nullptr, nullptr, sv::win::CurrentModule()))
        throw Exception("Cannot create the application window");
}

TApplication::~TApplication() {
    // Owned components must go while this is still a whole TApplication: in the base destructor
    // the dynamic_cast of OwningApplication would no longer find it.
    DestroyComponents();
    m_mainForm = nullptr;
    if (HWND hwnd = Detach())
        DestroyWindow(hwnd);
}

void TApplication::SetTitle(const std::string& title) {
    m_title = title;
    if (Handle())
        SetWindowTextA(Handle(), title.c_str());
}

void TApplication::Run() {
    if (m_mainForm && ShowMainForm && !m_terminated)
        m_mainForm->Show();
    // After an early Terminate the loop takes its WM_QUIT at once.
    sv::win::RunMessageLoop();
    m_terminated = true;
}

void TApplication::Terminate() {
    m_terminated = true;
    PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
    // A false return from the pump counts as the end of the program, so a loop around
    // ProcessMessages can watch Terminated.
    if (!sv::win::PumpPendingMessages())
        m_terminated = true;
}

void TApplication::HandleException(TObject* sender, const std::exception& error) {
    if (OnException) {
        // An exception from OnException itself is shown directly; passing it to HandleException
        // would call the failing handler again.
        try {
            OnException(sender, error);
            return;
        } catch (const std::exception& inner) {
            ShowException(inner);
            return;
        } catch (...) {
            ShowException(Exception("Unknown exception"));
            return;
        }
    }
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error) {
    ShowDefaultException(Handle(), m_title, error);
}

void TApplication::Minimize() {
    if (m_mainForm)
        m_mainForm->Hide();
    // HandleMessage acts on SIZE_RESTORED only while this flag is set.
    m_minimized = true;
    ShowWindow(Handle(), SW_MINIMIZE);
}

void TApplication::Restore() {
    if (IsIconic(Handle()))
        ShowWindow(Handle(), SW_RESTORE); // arrives as WM_SIZE, SIZE_RESTORED
    else
        ShowMainFormAgain();
}

void TApplication::ShowMainFormAgain() {
    // Cleared first, so a WM_SIZE caused by the calls below cannot enter this method again.
    m_minimized = false;
    // The window itself has no size; it only carries the title and the taskbar state.
    ShowWindow(Handle(), SW_HIDE);
    if (!m_mainForm)
        return;
    m_mainForm->Show();
    SetForegroundWindow(m_mainForm->Handle());
}

void TApplication::FormDestroyed(TForm* form) {
    // Run, Minimize and ShowMainFormAgain test the pointer, so clearing it keeps them off a
    // destroyed form.
    if (form == m_mainForm)
        m_mainForm = nullptr;
}

LRESULT TApplication::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The hidden window is never closed by the system: closing it ends the program.
    if (message == WM_CLOSE) {
        Terminate();
        return 0;
    }
    // wParam is zero when the shutdown was cancelled; the program then carries on.
    if (message == WM_ENDSESSION && wParam) {
        Terminate();
        return 0;
    }
    if (message == WM_SIZE && wParam == SIZE_RESTORED && m_minimized) {
        ShowMainFormAgain();
        return 0;
    }
    return DefaultHandling(message, wParam, lParam);
}

} // namespace sv::vcl
