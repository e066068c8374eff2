// The main window's side of the profile store: the Profile page's list rebuilt from the stored
// table, the view the store's operations work through, and the wiring made once at start-up.
#pragma once

#include "classic/profiles/classic_profile_view.h"

class TMain_Form;

// The row image of a stored record: infrastructure 0 or 1, ad hoc 2 or 3, the odd one with privacy.
int ProfileRowImage(bool infrastructure, bool privacy);

// Rebuilds the Profile page's list from the stored table, in stored order, unsorted.
void RefreshProfileList(TMain_Form& form);

// The hidden labels' current captions the store's boxes and panel use.
ClassicProfileTexts ReadClassicProfileTexts(const TMain_Form& form);

// The store's view over the main window. The page's information panel and the wizard's fields
// come with their pages; until then those calls change nothing.
class MainFormProfileView : public ClassicProfileView {
public:
    explicit MainFormProfileView(TMain_Form& form) : m_form(form) {}

    bool SelectedProfileName(std::string& name) override;
    void RemoveSelectedRow() override;
    void RefreshProfileList() override;
    void SelectFirstRowAndShowInfo() override;
    void ClearProfileInfo() override {}
    void SetWizardNameAndSsid(const std::string&, const std::string&) override {}
    bool MediaConnected() override;
    void WaitWithMessages(unsigned ms) override;
    void WriteDebuggerText(const char* text) override;
    bool ShowBox(const std::string& text, const std::string& title, ClassicBoxKind kind) override;

private:
    TMain_Form& m_form;
};

// Points the store at the main window's view and texts, the driver-started flag and OrvMedia's
// 802.1X entry; `windowsCode` is the version code read at start.
void WireClassicProfiles(TMain_Form& form, int windowsCode);
// The main window is going: the store falls back to boxes only.
void UnwireClassicProfiles();

// The adapter stops: the renew workers see the driver-started flag cleared and end; waits for
// them (bounded, pumping).
void StopRenewIpWorkers();
