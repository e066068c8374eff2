// The profile wizard's flow: Add and Edit, the network step (L5), the security step (L6), the
// confirmation (L9) and the done page (L10). Every page change sets the Tag of the clicked
// navigation button first: the page switcher shows the page of that Tag.
#include "classic/core/page_table.h"
#include "classic/core/profile_page_rules.h"
#include "classic/core/survey_rows.h"
#include "classic/profiles/classic_profiles.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/hidden_ssid_prompt.h"
#include "classic/shell/main_form.h"
#include "classic/shell/profile_list.h"
#include "classic/shell/site_survey.h"
#include "classic/shell/wizard_flow.h"
#include "common/profile_lookup.h"
#include "common/profile_record.h"

#include <vector>

using namespace sv::vcl;

namespace {

constexpr int kMessageNameEmpty = 4;     // "Profile name can not be empty !"
constexpr int kMessageSsidEmpty = 6;     // "SSID can not be empty !"
constexpr int kMessageAlreadyExists = 7; // "already exists. Please enter another name."
constexpr int kMessageUtilityTitle = 8;  // the utility's caption

// Checks the radio of the network type and runs its click handler once, also when it was
// checked already (checking fires the handler only on a change).
void ChooseNetworkType(TMain_Form& form, bool adHoc) {
    TRadioButton* radio = adHoc ? form.Adhoc_check : form.Infra_check;
    if (radio->Checked)
        radio->Click();
    else
        radio->Checked = true;
}

// Puts the "Searching...." row into the wizard's survey list.
void ShowWizardSurveySearching(TMain_Form& form) {
    form.Scanlist_02->Clear();
    form.Scanlist_02->AddItem({"", {form.Text("Label101")}, -1});
}

// The security step shows either the security type or, for an ad hoc network first, the
// channel at the same place.
void ShowSecurityChoice(TMain_Form& form, bool channelStep) {
    form.Adhoc_Label->Visible = channelStep;
    form.adhoc_channel->Visible = channelStep;
    form.Auth_Label->Visible = !channelStep;
    form.Authentication->Visible = !channelStep;
}

bool StoredProfileExists(const std::string& name) {
    const StoredProfileTable table;
    return FindProfileByName(table.records.data(), static_cast<int>(table.records.size()), name.c_str()) >= 0;
}

} // namespace

void TMain_Form::L03_Add_BTNClick(TObject* Sender) {
    g_surveyTarget = true;
    ShowWizardSurveySearching(*this);
    StartSiteSurvey(*this);
    ResetWizardState();
    ResetWizardEntries();
    g_wizardAdding = true;
    Profile_name->Text = g_wizardEditing ? g_selName : g_selSsid;
    net_ssid->Text = g_selSsid;
    g_selChannel = "1";
    g_selKeyIndex = 1;
    g_selSecurity = "DISABLE";
    g_selCipher = "Open";
    ChooseNetworkType(*this, false);
    ShowPageThrough(*this, L03_Add_BTN, kPageWizardAdd);
}

void TMain_Form::L03_Edit_BTNClick(TObject* Sender) {
    std::string name;
    if (!MainFormProfileView(*this).SelectedProfileName(name))
        return;
    g_selName = name;
    auto* record = reinterpret_cast<ProfileRecord*>(g_workProfile);
    SetProfileText(record->ProfileName, name.c_str());
    g_wizardEditing = true;
    if (!LoadProfileForEdit(name.c_str())) {
        // The row outlived its profile: editing it would save over the one edited before.
        g_wizardEditing = false;
        g_profileListDirty = 1;
        return;
    }
    Profile_name->Text = g_selName;
    net_ssid->Text = g_selSsid;
    ChooseNetworkType(*this, g_selNetType == Text("Label105"));
    if (!PrepareSecurityPage())
        return;
    ShowPageThrough(*this, L03_Edit_BTN, kPageWizardAdd);
    g_surveyTarget = true;
    if (!g_surveyBusy) {
        ShowWizardSurveySearching(*this);
        StartSiteSurvey(*this);
    }
    g_profileListDirty = 1;
}

void TMain_Form::L05_Scan_BTNClick(TObject* Sender) {
    g_surveyTarget = true;
    ClearSurveyDetails();
    ShowWizardSurveySearching(*this);
    StartSiteSurvey(*this);
}

void TMain_Form::L5_Select_BTNClick(TObject* Sender) {
    const SiteSurveyEntryClassic* entry = SurveyEntryOfRow(*Scanlist_02, Scanlist_02->Selected());
    if (!entry)
        return;
    // The row's texts are taken into the wizard only once an SSID is known: a hidden network
    // whose question is cancelled leaves the wizard as it was.
    std::vector<std::string> texts = SurveyRowSubItems(*entry, {Text("Label104"), Text("Label105")});
    texts.resize(kSurveySubItemCount);
    std::string ssid = texts[kSurveySsid];
    if (ssid.empty() && !AskHiddenSsid(*this, ssid))
        return;
    g_selSsid = ssid;
    net_ssid->Text = ssid;
    g_selChannel = texts[kSurveyChannel];
    g_selSignal = texts[kSurveySignal];
    g_selCipher = texts[kSurveyCipher];
    g_selSecurity = texts[kSurveySecurity];
    g_selNetType = texts[kSurveyNetType];
    g_selBssid = texts[kSurveyBssid];
    g_selRates = texts[kSurveyRates];
    g_selMode = texts[kSurveyMode];
    NormaliseWizardSecurity(g_selCipher, g_selSecurity);
    if (g_selNetType == Text("Label105"))
        ChooseNetworkType(*this, true);
    else if (g_selNetType == Text("Label104"))
        ChooseNetworkType(*this, false);
}

void TMain_Form::Infra_checkClick(TObject* Sender) {
    g_selNetType = Text("Label104");
    adhoc_channel->Enabled = false;
    Profile_name->Enabled = true;
}

void TMain_Form::Adhoc_checkClick(TObject* Sender) {
    g_selNetType = Text("Label105");
    adhoc_channel->Enabled = true;
    Profile_name->Text = "";
    Profile_name->Enabled = false;
}

void TMain_Form::L5_Next_BTNClick(TObject* Sender) {
    const bool adHoc = Adhoc_check->Checked;
    if (adHoc) {
        Profile_name->Text = net_ssid->Text.Get();
        g_selNetType = Text("Label105");
    } else {
        if (Profile_name->Text.Get().empty()) {
            ShowWizardError(MessageText(kMessageNameEmpty), MessageText(kWizardTitleMessage));
            return;
        }
        g_selNetType = Text("Label104");
    }
    if (net_ssid->Text.Get().empty()) {
        ShowWizardError(MessageText(kMessageSsidEmpty), MessageText(kWizardTitleMessage));
        return;
    }
    const std::string name = Profile_name->Text;
    if (NameClashCheckNeeded(g_wizardAdding, g_wizardEditing, name, g_selName) && StoredProfileExists(name)) {
        ShowWizardError(NameClashText(name, MessageText(kMessageAlreadyExists)),
                        MessageText(kMessageUtilityTitle));
        if (Profile_name->HandleAllocated())
            ::SetFocus(Profile_name->Handle());
        return;
    }
    ShowSecurityChoice(*this, adHoc);
    if (g_selCipher == "WEP" && g_selSecurity != "802.1x")
        g_selSecurity = "WEP";
    if (PrepareSecurityPage())
        ShowPageThrough(*this, L5_Next_BTN, kPageWizardSecurity);
}

void TMain_Form::L5_Exit_BTNClick(TObject* Sender) {
    if (g_fromSurveyConnect)
        g_linkedFromSurvey = 0;
    g_wizardAdding = false;
    g_wizardEditing = false;
    g_fromSurveyConnect = 0;
    g_surveyTarget = false;
    ShowPageThrough(*this, L5_Exit_BTN, kPageProfile);
}

void TMain_Form::AuthenticationSelect(TObject* Sender) {
    EmptySecurityEntries(*this);
    if (g_wizardAdding || g_wizardEditing)
        g_selCipher = CipherOfSecurityChoice(Authentication->Text, ReadProfileCaptions(*this));
    SetupKeyPage();
    SetupKeyEntries();
}

void TMain_Form::L6_Next_BtnClick(TObject* Sender) {
    Pro_8021x_cer->Enabled = true;
    if (!Auth_Label->Visible) {
        // From the ad hoc channel to the security type, on the same page.
        ShowSecurityChoice(*this, false);
        LoadSkin(L6_IMG_01, SecurityPagePicture(false));
        return;
    }
    const ProfileCaptions captions = ReadProfileCaptions(*this);
    const std::string choice = Authentication->Text;
    const ClassicPage next = NextPageAfterSecurity(choice, captions);
    if (next == kPageWizardConfirm) {
        const ConfirmTexts texts =
            MakeConfirmTexts(Adhoc_check->Checked, adhoc_channel->Text, choice, captions);
        ShowConfirmTexts(*this, texts);
    } else if (next == kPageWizard8021x) {
        const bool listedCertificate = g_selEapType == "TLS" || (g_selEapType == "PEAP" && g_selTunnel == 2);
        if (g_wizardEditing && listedCertificate) {
            FillCertificateDropDown();
            if (g_selCertIndex >= 0 && g_selCertIndex < Pro_8021x_cer->Items.Count())
                Pro_8021x_cer->ItemIndex = g_selCertIndex;
        } else if (!g_wizardEditing && Pro_8021x_cer->Items.Count() > 0) {
            Pro_8021x_cer->ItemIndex = 0;
        }
    }
    ShowPageThrough(*this, L6_Next_Btn, next);
}

void TMain_Form::L6_Back_BtnClick(TObject* Sender) {
    if (Adhoc_check->Checked && !adhoc_channel->Visible) {
        // An ad hoc profile's security type goes back to its channel, on the same page.
        ShowSecurityChoice(*this, true);
        LoadSkin(L6_IMG_01, SecurityPagePicture(true));
        L06_PAGETitle_1_2->Visible = true;
        L06_PAGETitle_1->Visible = false;
        return;
    }
    ShowPageThrough(*this, L6_Back_Btn, kPageWizardAdd);
}

void TMain_Form::L6_Exit_BtnClick(TObject* Sender) {
    ShowPageThrough(*this, L6_Exit_Btn, kPageProfile);
}

void TMain_Form::L9_Back_BtnClick(TObject* Sender) {
    ShowPageThrough(*this, L9_Back_Btn, SecurityEntriesPage(Authentication->Text));
}

void TMain_Form::L9_Exit_BtnClick(TObject* Sender) {
    ShowPageThrough(*this, L9_Exit_Btn, kPageProfile);
    g_wizardAdding = false;
    g_wizardEditing = false;
}

void TMain_Form::L9_Save_BtnClick(TObject* Sender) {
    if (g_fromSurveyConnect) {
        // The network is linked through a profile that is not kept: the record the save
        // appended (the last one) is dropped again.
        if (SaveWizardProfile())
            DropAppendedProfile(*this);
        g_wizardAdding = false;
        g_wizardEditing = false;
        g_fromSurveyConnect = 0;
        ShowPageThrough(*this, L9_Save_Btn, kPageLinkInfo);
        return;
    }
    if (BuildWizardProfile()) {
        ShowPageThrough(*this, L9_Save_Btn, kPageWizardDone);
        g_wizardAdding = false;
    } else {
        ShowPageThrough(*this, L9_Save_Btn, SecurityEntriesPage(Authentication->Text));
    }
}

void TMain_Form::L10_actnow_BtnClick(TObject* Sender) {
    g_makeDefaultOnSave = 1;
    SaveWizardProfile();
    ShowPageThrough(*this, L10_actnow_Btn, kPageLinkInfo);
    g_wizardEditing = false;
    g_linkedFromSurvey = 0;
    UILinkDefaultProfile();
}

void TMain_Form::L10_actlater_BtnClick(TObject* Sender) {
    g_makeDefaultOnSave = 0;
    SaveWizardProfile();
    g_makeDefaultOnSave = 1;
    g_wizardEditing = false;
    ShowPageThrough(*this, L10_actlater_Btn, kPageLinkInfo);
}
