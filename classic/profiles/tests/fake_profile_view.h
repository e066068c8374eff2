// For tests: the main window's side of the profile operations, recorded.
#pragma once

#include "classic/profiles/classic_profile_view.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Stands in for the window during profile operations: the actions the code under test asks for
// land as text in events, in call order, while message boxes go to boxes. Questions are answered
// from fields the test sets beforehand, and asking them leaves no entry in events.
class FakeProfileView : public ClassicProfileView {
public:
    std::vector<std::string> events;
    std::vector<std::string> boxes; // "title: text"
    std::deque<bool> answers;       // Yes/No answers in turn, then Yes
    std::string selected;           // empty: no row selected
    bool connected = false;
    std::function<void()> onWait;

    bool SelectedProfileName(std::string& name) override {
        name = selected;
        return !selected.empty();
    }
    void RemoveSelectedRow() override { events.push_back("RemoveSelectedRow"); }
    void RefreshProfileList() override { events.push_back("RefreshProfileList"); }
    void SelectFirstRowAndShowInfo() override { events.push_back("SelectFirstRowAndShowInfo"); }
    void ClearProfileInfo() override { events.push_back("ClearProfileInfo"); }
    void SetWizardNameAndSsid(const std::string& name, const std::string& ssid) override {
        events.push_back("SetWizardNameAndSsid(" + name + ", " + ssid + ")");
    }
    bool MediaConnected() override { return connected; }
    void WaitWithMessages(unsigned ms) override {
        events.push_back("WaitWithMessages(" + std::to_string(ms) + ")");
        // Called after the wait is recorded and without a real delay, so a test can change
        // connected or selected here as if it happened during the wait.
        if (onWait)
            onWait();
    }
    void WriteDebuggerText(const char* text) override { events.push_back(std::string("Debugger: ") + text); }
    bool ShowBox(const std::string& text, const std::string& title, ClassicBoxKind) override {
        boxes.push_back(title + ": " + text);
        // The box is recorded before this. With answers holding one false, the first box gets No
        // and the later ones Yes.
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
