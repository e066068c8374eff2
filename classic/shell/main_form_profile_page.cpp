// The Profile page: the stored profiles' list, the selected one's details, Connect and Delete,
// the profile timer, and the entry for a network chosen on the Site Survey page.
#include "classic/core/profile_page_rules.h"
#include "classic/core/profile_timer_rules.h"
#include "classic/profiles/classic_profiles.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/classic_wait.h"
#include "classic/shell/driver_link_info.h"
#include "classic/shell/main_form.h"
#include "classic/shell/profile_list.h"
#include "classic/shell/site_survey.h"
#include "classic/shell/wizard_flow.h"
#include "common/profile_lookup.h"
#include "common/wipe_on_exit.h"
#include "platform/win/message_box.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <cstring>

using namespace sv::vcl;

namespace {

constexpr COLORREF kDefaultRowColor = RGB(230, 242, 255);
constexpr COLORREF kRowColor = RGB(255, 255, 255);
// The quick connect lets the page switch settle before the save, and the link after it.
constexpr unsigned kQuickConnectPauseMs = 1000;
constexpr const char* kRefusalTitle = "Information";
// The wizard state's words for the chosen network's security.
constexpr const char* kOpenCipher = "DISABLE";
constexpr const char* kWepCipher = "WEP";

// The tabs ignore clicks while a network chosen on the Site Survey page is being set up; the
// flag drops on every way out.
class QuickConnectRunning {
public:
    QuickConnectRunning() { g_quickConnectRunning = true; }
    ~QuickConnectRunning() { g_quickConnectRunning = false; }
    QuickConnectRunning(const QuickConnectRunning&) = delete;
    QuickConnectRunning& operator=(const QuickConnectRunning&) = delete;
};

bool IsAdHocSelection(const TMain_Form& form) {
    return g_selNetType == form.Text("Label105");
}

// Checks the network-type radio of the chosen network (its click sets up the wizard's pages).
void CheckNetworkType(TMain_Form& form) {
    if (IsAdHocSelection(form))
        form.Adhoc_check->Checked = true;
    else
        form.Infra_check->Checked = true;
}

// The box refusing a security type on an ad hoc network; false when it was shown.
bool AllowedForNetworkType(TMain_Form& form, bool adHoc) {
    const std::string refusal = adHoc ? AdHocRefusal(g_selSecurity) : std::string();
    if (refusal.empty())
        return true;
    sv::win::ShowMessageBox(form.Handle(), refusal.c_str(), kRefusalTitle, MB_OK | MB_ICONINFORMATION);
    return false;
}

// Links the stored profile of the selected row; its row goes until the next tick rebuilds the
// list in its new state.
void ConnectSelectedRow(TMain_Form& form) {
    std::string name;
    if (!ProfileRowName(*form.Profilelist, form.Profilelist->Selected(), name))
        return;
    g_linkedFromSurvey = 0;
    ProfileRecord record{};
    WipeOnExit wipe(record);
    SetProfileText(record.ProfileName, name.c_str());
    if (g_workProfile)
        std::memcpy(g_workProfile, &record, kClassicProfileRecordSize);
    SV_Disassociate();
    ConnectStoredProfile(record);
    RemoveSelectedProfileRow(form);
    form.ShowPage(form.Panel1);
    g_profileListDirty = 1;
}

} // namespace

void TMain_Form::ProfileTimerTimer(TObject* Sender) {
    if (g_profileListDirty) {
        RefreshProfileList(*this);
        g_profileListDirty = 0;
        ShowFirstProfileRow(*this);
    }
    const std::string ssid = LinkedSsidOfDriverText(ReadDriverLinkInfo().ssid);
    if (IsNewLinkedSsid(ssid, g_lastLinkedSsid, Text("Info_status_8"), g_adapterPresent)) {
        g_lastLinkedSsid = ssid;
        g_profileListDirty = 1;
    }
}

void TMain_Form::ProfilelistClick(TObject* Sender) {
    ShowProfileInfo();
}

void TMain_Form::ProfilelistDblClick(TObject* Sender) {
    ConnectSelectedRow(*this);
}

void TMain_Form::ProfilelistCustomDrawItem(TObject* Sender, int Item, COLORREF& Background) {
    // The table is read afresh for each row: the store may have changed since the last paint.
    const StoredProfileTable table;
    std::string name;
    ProfileRowName(*Profilelist, Item, name);
    const bool highlighted =
        IsHighlightedProfileRow(Item, DefaultProfileIndex(table.records), g_linkedFromSurvey != 0, name);
    Background = highlighted ? kDefaultRowColor : kRowColor;
}

void TMain_Form::L03_Connect_BTNClick(TObject* Sender) {
    if (g_connectBusy || Profilelist->Selected() < 0)
        return;
    g_connectBusy = true;
    ConnectSelectedRow(*this);
    g_connectBusy = false;
}

void TMain_Form::L03_Delete_BTNClick(TObject* Sender) {
    DeleteSelectedProfile();
    RemoveSelectedProfileRow(*this);
    g_profileListDirty = 1;
}

void TMain_Form::ShowProfileInfo() {
    std::string name;
    if (!ProfileRowName(*Profilelist, Profilelist->Selected(), name))
        return;
    const StoredProfileTable table;
    const int index =
        FindProfileByName(table.records.data(), static_cast<int>(table.records.size()), name.c_str());
    if (index < 0)
        return;
    const ProfileCaptions captions = ReadProfileCaptions(*this);
    const ProfileInfoTexts info = MakeProfileInfo(table.records[size_t(index)], captions);
    profile_ntshow->Caption = info.networkType;
    profile_ssidshow->Caption = info.ssid;
    profile_chshow->Caption = info.channel;
    profile_aushow->Caption = info.security;
    profile_tfshow->Caption = captions.automatic;
}

void TMain_Form::ConfigureSelectedNetwork() {
    for (std::string& key : g_selKeys)
        key.clear();
    if (!g_fromSurveyConnect) {
        // The hidden Configure button: the wizard's network page over a fresh survey.
        Profile_name->Text = g_wizardEditing ? g_editProfileName : g_selSsid;
        net_ssid->Text = g_selSsid;
        CheckNetworkType(*this);
        g_surveyTarget = true;
        if (!g_surveyBusy) {
            Scanlist_02->Clear();
            Scanlist_02->AddItem({"", {Text("Label101")}, -1});
            StartSiteSurvey(*this);
        }
        ShowPage(Panel5);
        return;
    }
    const QuickConnectRunning running;
    Profile_name->Text = g_selSsid;
    net_ssid->Text = g_selSsid;
    const bool adHoc = IsAdHocSelection(*this);
    CheckNetworkType(*this);
    if (g_selCipher == kOpenCipher)
        QuickConnectOpenNetwork();
    if (g_selCipher == kWepCipher || g_selSecurity == "WPA-PSK" || g_selSecurity == "WPA2-PSK") {
        if (g_selCipher == kWepCipher)
            g_selSecurity = "WEP";
        if (!AllowedForNetworkType(*this, adHoc) || !PrepareSecurityPage())
            return;
        ShowPage(Panel7);
    }
    if (g_selSecurity == "WPA" || g_selSecurity == "WPA2") {
        if (!AllowedForNetworkType(*this, adHoc))
            return;
        if (PrepareSecurityPage())
            ShowPage(Panel8);
    }
}

void TMain_Form::QuickConnectOpenNetwork() {
    if (!PrepareSecurityPage())
        return;
    ShowPage(Panel1);
    WaitWithMessages(kQuickConnectPauseMs);
    const bool saved = SaveWizardProfile();
    WaitWithMessages(kQuickConnectPauseMs);
    if (Profilelist->ItemCount() > 0)
        Profilelist->Select(0);
    if (saved)
        DropAppendedProfile(*this);
    g_wizardAdding = false;
    g_wizardEditing = false;
    g_fromSurveyConnect = 0;
}

void TMain_Form::Add_Profile_btnClick(TObject* Sender) {
    g_selSsid.clear();
    g_selChannel = "1";
    g_selKeyIndex = 1;
    g_selSecurity = kOpenCipher;
    g_selCipher = "Open";
    for (std::string& key : g_selKeys)
        key.clear();
    g_wizardAdding = true;
    net_ssid->Enabled = true;
}

void TMain_Form::Remove_Profile_btnClick(TObject* Sender) {
    DeleteSelectedProfile();
    RemoveSelectedProfileRow(*this);
}

void TMain_Form::Pro_Config_btnClick(TObject* Sender) {
    g_wizardAdding = true;
    ConfigureSelectedNetwork();
}

// The two buttons below sit on a sheet that is never shown. They looked a profile up by an empty
// name (a record holding only the survey row's SSID; a row's empty caption), which finds no
// record, so they do nothing.
void TMain_Form::Profile_ConnectClick(TObject* Sender) {}

void TMain_Form::Edit_Profile_btnClick(TObject* Sender) {}
