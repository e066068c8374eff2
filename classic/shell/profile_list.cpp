#include "classic/shell/profile_list.h"

#include "classic/profiles/classic_profiles.h"
#include "classic/profiles/svllib_classic_driver.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/classic_wait.h"
#include "classic/shell/main_form.h"
#include "classic/shell/link_info_refresh.h"
#include "common/secure_wipe.h"

#include <commctrl.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace sv::vcl;

namespace {

// A renew worker sleeps 500 ms between its looks at the flag.
constexpr unsigned kRenewWorkersEndMs = 3000;
// A row's sub-item holds the name up to the first CR LF.
constexpr const char* kRowNameEnd = "\r\n";

std::string FieldText(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

} // namespace

int ProfileRowImage(bool infrastructure, bool privacy) {
    return (infrastructure ? 0 : 2) + (privacy ? 1 : 0);
}

void RefreshProfileList(TMain_Form& form) {
    std::vector<ProfileRecord> table(kMaxProfiles);
    const int count = LoadProfileTable(table.data(), kMaxProfiles);
    form.Profilelist->Clear();
    for (int i = 0; i < count; ++i) {
        const ProfileRecord& record = table[size_t(i)];
        TListItem row;
        row.ImageIndex = ProfileRowImage(record.Flags.Infrastructure(), record.Flags.Privacy());
        row.SubItems = {FieldText(record.ProfileName, sizeof record.ProfileName),
                        FieldText(record.Ssid, sizeof record.Ssid)};
        form.Profilelist->AddItem(row);
    }
    WipeSecretBytes(table.data(), table.size() * sizeof(ProfileRecord));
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
    const int row = m_form.Profilelist->Selected();
    if (row < 0 || row >= m_form.Profilelist->ItemCount())
        return false;
    const TListItem& item = m_form.Profilelist->Item(row);
    if (item.SubItems.empty())
        return false;
    name = item.SubItems[0].substr(0, item.SubItems[0].find(kRowNameEnd));
    return true;
}

void MainFormProfileView::RemoveSelectedRow() {
    const int row = m_form.Profilelist->Selected();
    if (row >= 0)
        m_form.Profilelist->Delete(row);
}

void MainFormProfileView::RefreshProfileList() {
    ::RefreshProfileList(m_form);
}

void MainFormProfileView::SelectFirstRowAndShowInfo() {
    if (m_form.Profilelist->ItemCount() == 0)
        return;
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(m_form.Profilelist->Handle(), LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
}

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
    SetDriverStartedCheck([] { return g_driverStarted.load(); });
}

void UnwireClassicProfiles() {
    SetClassicProfileView(nullptr);
    s_view.reset();
}

void StopRenewIpWorkers() {
    g_driverStarted = false;
    WaitForRenewIpWorkers(kRenewWorkersEndMs);
}
