/*
 * Connects the main window to the profile store. The list is rebuilt from a table loaded for that
 * one refresh, and a row's profile name is later read back from the row itself. The view object
 * passes the store's requests on to the form, partly through the free functions here. It holds a
 * plain reference to the form, so UnwireClassicProfiles has to run before the form goes.
 */
#include "classic/shell/profile_list.h"

#include "classic/profiles/classic_profiles.h"
#include "classic/profiles/svllib_classic_driver.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/classic_wait.h"
#include "classic/shell/main_form.h"
#include "classic/shell/link_info_refresh.h"
#include "common/secure_wipe.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace sv::vcl;

namespace {

// A renew worker sleeps 500 ms between its looks at the flag.
constexpr unsigned kRenewWorkersEndMs = 3000;

// The search for the end stops at the field's size, so a field filled to its last byte with no
// terminating zero is still read whole and never overrun.
std::string FieldText(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

} // namespace

// The vector starts at full capacity so the loader has room to write, then shrinks to the count it
// returns: 3 stored profiles leave 3 records. Shrinking keeps the same buffer, so it leaves no
// second copy of the keys.
StoredProfileTable::StoredProfileTable() : records(kMaxProfiles) {
    records.resize(size_t(LoadProfileTable(records.data(), kMaxProfiles)));
}

// This body runs before the vector frees its memory, so the bytes are still owned when they are
// wiped.
StoredProfileTable::~StoredProfileTable() {
    WipeSecretBytes(records.data(), records.size() * sizeof(ProfileRecord));
}

void RefreshProfileList(TMain_Form& form) {
    const StoredProfileTable table;
    form.Profilelist->Clear();
    for (const ProfileRecord& record : table.records) {
        TListItem row;
        row.ImageIndex = ProfileRowImage(record.Flags);
        // The name has to stay the first sub-item, since ProfileRowName reads it from there.
        row.SubItems = {FieldText(record.ProfileName, sizeof record.ProfileName),
                        FieldText(record.Ssid, sizeof record.Ssid)};
        form.Profilelist->AddItem(row);
    }
}

void WireProfileList(TMain_Form& form) {
    // The handler captures the form by reference, so the list must not paint through it once the
    // form is gone.
    form.Profilelist->OnCustomDrawItem = [&form](TObject* sender, int item, COLORREF& background) {
        form.ProfilelistCustomDrawItem(sender, item, background);
    };
}

void ShowFirstProfileRow(TMain_Form& form) {
    if (form.Profilelist->ItemCount() == 0)
        return;
    form.Profilelist->Select(0);
    form.ShowProfileInfo();
}

void RemoveSelectedProfileRow(TMain_Form& form) {
    const int row = form.Profilelist->Selected();
    if (row >= 0)
        form.Profilelist->Delete(row);
}

// On false, `name` keeps whatever the caller had in it.
bool ProfileRowName(const TListView& list, int row, std::string& name) {
    if (row < 0 || row >= list.ItemCount())
        return false;
    const TListItem& item = list.Item(row);
    if (item.SubItems.empty())
        return false;
    name = item.SubItems[0];
    return true;
}

ProfileCaptions ReadProfileCaptions(const TMain_Form& form) {
    ProfileCaptions captions;
    captions.infrastructure = form.Text("Label104");
    captions.adHoc = form.Text("Label105");
    captions.automatic = form.Text("Label112");
    captions.disabled = form.Text("Label107");
    return captions;
}

ClassicProfileTexts ReadClassicProfileTexts(const TMain_Form& form) {
    ClassicProfileTexts texts;
    texts.message1 = form.Text("Message_1");
    texts.message2 = form.Text("Message_2");
    texts.message13 = form.Text("Message_13");
    texts.label104 = form.Text("Label104");
    texts.label105 = form.Text("Label105");
    return texts;
}

bool MainFormProfileView::SelectedProfileName(std::string& name) {
    return ProfileRowName(*m_form.Profilelist, m_form.Profilelist->Selected(), name);
}

void MainFormProfileView::RemoveSelectedRow() {
    RemoveSelectedProfileRow(m_form);
}

void MainFormProfileView::RefreshProfileList() {
    ::RefreshProfileList(m_form);
}

void MainFormProfileView::SelectFirstRowAndShowInfo() {
    ShowFirstProfileRow(m_form);
}

void MainFormProfileView::ClearProfileInfo() {
    for (TLabel* label : {m_form.profile_ntshow, m_form.profile_ssidshow, m_form.profile_chshow,
                          m_form.profile_aushow, m_form.profile_tfshow})
        label->Caption = "";
}

void MainFormProfileView::SetWizardNameAndSsid(const std::string& name, const std::string& ssid) {
    m_form.Profile_name->Text = name;
    m_form.net_ssid->Text = ssid;
}

// Only the returned state counts here; the detailed reading is dropped.
bool MainFormProfileView::MediaConnected() {
    LinkStateReading reading;
    return ReadLinkState(m_form, reading) != 0;
}

void MainFormProfileView::WaitWithMessages(unsigned ms) {
    ::WaitWithMessages(ms);
}

void MainFormProfileView::WriteDebuggerText(const char* text) {
    OutputDebugStringA(text);
}

bool MainFormProfileView::ShowBox(const std::string& text, const std::string& title, ClassicBoxKind kind) {
    return ShowClassicProfileBox(m_form.Handle(), text, title, kind);
}

namespace {
// Owns the view; the store is given only the bare pointer.
std::unique_ptr<MainFormProfileView> s_view;
}

void WireClassicProfiles(TMain_Form& form, int windowsCode) {
    s_view = std::make_unique<MainFormProfileView>(form);
    SetClassicProfileView(s_view.get());
    SetClassicProfileTexts(ReadClassicProfileTexts(form));
    ClassicLinkContext context;
    context.isXpOrLater = g_isXpOrLater;
    context.osCode = windowsCode;
    SetClassicLinkContext(context);
    SetOrvLink802_1xEntry(g_pfnOrvLink802_1xProfile);
    // The flag is read at each call, so the store sees later starts and stops without being wired
    // again.
    SetDriverStartedCheck([] { return g_driverStarted.load(); });
}

void UnwireClassicProfiles() {
    // The store lets go of the pointer before the view is destroyed; the other order would leave
    // it pointing at freed memory.
    SetClassicProfileView(nullptr);
    s_view.reset();
}

void StopRenewIpWorkers() {
    // The flag is cleared before the wait because the workers end on seeing it. With a 500 ms
    // sleep between looks, 3000 ms leaves room for about six looks.
    g_driverStarted = false;
    WaitForRenewIpWorkers(kRenewWorkersEndMs);
}
