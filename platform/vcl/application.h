// TApplication: the program's hidden top-level window (class "TApplication", the title as
// its caption, so a second instance finds the first), its forms and its message loop, and
// the default exception box. The end of the Windows session ends the program. A program makes one and keeps
// it itself; the layer holds no global application.
#pragma once

#include "platform/vcl/component.h"
#include "platform/win/window_object.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <string>

namespace sv::vcl {

class TForm;

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

// The executable's file name without folder and extension (the default title).
std::string DefaultTitle();
// The standard exception box: the message, with a full stop added when it ends in a letter
// or digit, under `title`, with OK and the stop icon, through ShowMessageBox.
void ShowDefaultException(HWND owner, const std::string& title, const std::exception& error);

class TApplication : public TComponent, public sv::win::WindowObject {
public:
    static constexpr const char* kWindowClass = "TApplication";

    TApplication();
    ~TApplication() override;

    const char* ClassName() const override { return "TApplication"; }

    std::string GetTitle() const { return m_title; }
    void SetTitle(const std::string& title);
    Property<TApplication, std::string, &TApplication::GetTitle, &TApplication::SetTitle> Title{this};

    // Shows the main form when Run starts; switch off before the form is created to keep it
    // hidden.
    bool ShowMainForm = true;
    TExceptionEvent OnException;

    void Initialize() {}
    TForm* MainForm() const { return m_mainForm; }
    bool Terminated() const { return m_terminated; }

    // Creates a form owned by the application, sets `reference` before its OnCreate runs,
    // and makes the first form created the main form.
    template <class T> void CreateForm(T*& reference) {
        T* form = new T(this);
        reference = form;
        form->AfterConstruction();
        if (!m_mainForm)
            m_mainForm = form;
    }

    // Shows the main form (when ShowMainForm) and runs the message loop until Terminate.
    void Run();
    // Ends Run: posts WM_QUIT to this thread.
    void Terminate();
    // Dispatches the messages waiting for this thread.
    void ProcessMessages();

    // Hides the main form and minimises the application's window; restoring that window,
    // here or by another process (ShowWindow with SW_RESTORE), brings the main form back.
    void Minimize();
    void Restore();
    bool Minimized() const { return m_minimized; }

    // Where exceptions of event handlers end: OnException when set, else ShowException.
    void HandleException(TObject* sender, const std::exception& error);
    void ShowException(const std::exception& error);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class TForm;
    void FormDestroyed(TForm* form);
    void ShowMainFormAgain();

    std::string m_title;
    TForm* m_mainForm = nullptr;
    bool m_terminated = false;
    bool m_minimized = false;
};

} // namespace sv::vcl
