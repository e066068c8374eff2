// What the profile operations need of the main window: the Profile page's list and panel, the
// wizard's name and SSID fields, the link state, pumping waits and message boxes. The shell
// implements it over its forms; tests implement it with a fake.
#pragma once

#include <string>

// Captions of the main window's hidden labels (from the language file), with their English texts.
struct ClassicProfileTexts {
    std::string message1 = "No Item be selected!!";
    std::string message2 = "Error";
    std::string message13 = "Profile full !!";
    std::string label104 = "Infrastructure ";
    std::string label105 = "Ad-hoc";
};

enum class ClassicBoxKind { Error, Warning, YesNoWarning };

class ClassicProfileView {
public:
    virtual ~ClassicProfileView() = default;

    // The name shown in the Profile page's selected row; false when no row is selected.
    virtual bool SelectedProfileName(std::string& name) = 0;
    virtual void RemoveSelectedRow() = 0;
    // RefreshProfileList, then select the first row and show its information.
    virtual void RefreshProfileList() = 0;
    virtual void SelectFirstRowAndShowInfo() = 0;
    // Empties the panel's network type, SSID, channel, security and transfer rate.
    virtual void ClearProfileInfo() = 0;
    // The wizard's Profile_name and net_ssid fields.
    virtual void SetWizardNameAndSsid(const std::string& name, const std::string& ssid) = 0;
    // The adapter reports its media as connected (ReadLinkState).
    virtual bool MediaConnected() = 0;
    // Waits `ms` while window messages run (WaitWithMessages).
    virtual void WaitWithMessages(unsigned ms) = 0;
    // A line for an attached debugger (OutputDebugString).
    virtual void WriteDebuggerText(const char* text) = 0;
    // A modal box through the program's one message-box gate; true for Yes.
    virtual bool ShowBox(const std::string& text, const std::string& title, ClassicBoxKind kind) = 0;
};
