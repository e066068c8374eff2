// For tests of modal dialogs, nested ones included: steps that run inside the modal loops. A
// thread timer (every modal loop and pumping wait dispatches it) runs each step once the
// innermost open modal dialog is of the step's class. A test never hangs on a modal loop:
// when nothing moves on for kStallMs (a step does not come due, or the steps are done and a
// dialog stays open), every modal dialog still open is ended with IDABORT and the test fails.
#pragma once

#include "platform/mfc/dialog.h"
#include "platform/win/thread_timer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class ModalScript {
public:
    static constexpr UINT kTickMs = 10;
    static constexpr DWORD kStallMs = 10000;

    ModalScript() {
        m_lastMove = GetTickCount();
        m_timer.Start(kTickMs, [this] { Tick(); });
    }
    ~ModalScript() {
        m_timer.Stop();
        EXPECT_EQ(m_steps.size(), m_next) << "steps that never ran, the first: " << NextName();
    }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Adds a step for the innermost modal dialog when it is a `Dialog`.
    template <class Dialog> ModalScript& On(std::string name, std::function<void(Dialog&)> action) {
        m_steps.push_back({std::move(name), [action](CDialog& open) {
                               Dialog* dialog = dynamic_cast<Dialog*>(&open);
                               if (dialog)
                                   action(*dialog);
                               return dialog != nullptr;
                           }});
        return *this;
    }

    bool Done() const { return m_next == m_steps.size(); }
    // True when a stall ended the dialogs.
    bool Aborted() const { return m_aborted; }

private:
    struct Step {
        std::string name;
        std::function<bool(CDialog&)> run; // false: the open dialog is of another class
    };

    // The modal dialogs of this thread, the innermost (the enabled one) last.
    static std::vector<CDialog*> OpenModalDialogs() {
        std::vector<CDialog*> open;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM list) -> BOOL {
                CDialog* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(window));
                if (dialog && dialog->ContinueModal() && IsWindowVisible(window))
                    reinterpret_cast<std::vector<CDialog*>*>(list)->push_back(dialog);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&open));
        std::stable_partition(open.begin(), open.end(), [](CDialog* d) { return !d->IsWindowEnabled(); });
        return open;
    }

    std::string NextName() const { return m_next < m_steps.size() ? m_steps[m_next].name : "(none)"; }

    void Tick() {
        const std::vector<CDialog*> open = OpenModalDialogs();
        if (open.empty()) {
            m_lastMove = GetTickCount();
            return;
        }
        CDialog* innermost = open.back();
        // A step that pumps runs no further step on its own dialog, only on one it opened.
        if (std::find(m_busy.begin(), m_busy.end(), innermost) != m_busy.end())
            return;
        if (m_next < m_steps.size()) {
            const size_t index = m_next++; // first: the step's nested dialogs run the next ones
            m_busy.push_back(innermost);
            const bool ran = m_steps[index].run(*innermost);
            m_busy.pop_back();
            if (ran) {
                m_lastMove = GetTickCount();
                return;
            }
            m_next = index;
        }
        if (GetTickCount() - m_lastMove < kStallMs)
            return;
        ADD_FAILURE() << "a modal dialog stayed open; the next step: " << NextName();
        m_aborted = true;
        for (CDialog* dialog : open)
            dialog->EndDialog(IDABORT);
        m_lastMove = GetTickCount();
    }

    sv::win::ThreadTimer m_timer;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    DWORD m_lastMove = 0;
    std::vector<CDialog*> m_busy;
    bool m_aborted = false;
};
