// The main window's side of the profile store: the Profile page's list rebuilt from the stored
// table, the view the store's operations work through, and the wiring made once at start-up.
#pragma once

#include "classic/core/profile_page_rules.h"
#include "classic/profiles/classic_profile_view.h"
#include "common/profile_record.h"
#include "platform/vcl/list_view.h"

#include <string>
#include <vector>

class TMain_Form;

// The stored table as loaded now (at most kMaxProfiles records); its keys are wiped when it goes.
class StoredProfileTable {
public:
    StoredProfileTable();
    ~StoredProfileTable();
    StoredProfileTable(const StoredProfileTable&) = delete;
    StoredProfileTable& operator=(const StoredProfileTable&) = delete;

    std::vector<ProfileRecord> records; // exactly the stored ones
};

// Rebuilds the Profile page's list from the stored table, in stored order, unsorted.
void RefreshProfileList(TMain_Form& form);
// The Profile page's list paints its rows through the page's handler.
void WireProfileList(TMain_Form& form);
// Selects the list's first row and shows its details; nothing for an empty list.
void ShowFirstProfileRow(TMain_Form& form);
// Removes the list's selected row, if any (the stored table is not touched).
void RemoveSelectedProfileRow(TMain_Form& form);

// The profile name of a Profile page row: its first sub-item, whole (an ad hoc profile is named
// after its SSID, which may hold CR LF). False for a row that is not there.
bool ProfileRowName(const sv::vcl::TListView& list, int row, std::string& name);

// The hidden labels' captions the Profile page's and wizard's texts are made of.
ProfileCaptions ReadProfileCaptions(const TMain_Form& form);

// The hidden labels' current captions the store's boxes and panel use.
ClassicProfileTexts ReadClassicProfileTexts(const TMain_Form& form);

// The store's view over the main window: the Profile page's list and panel, the wizard's fields.
class MainFormProfileView : public ClassicProfileView {
public:
    explicit MainFormProfileView(TMain_Form& form) : m_form(form) {}

    bool SelectedProfileName(std::string& name) override;
    void RemoveSelectedRow() override;
    void RefreshProfileList() override;
    void SelectFirstRowAndShowInfo() override;
    void ClearProfileInfo() override;
    void SetWizardNameAndSsid(const std::string& name, const std::string& ssid) override;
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
