/*
 * Carries the wizard's values between the form's controls, process-wide globals and the stored
 * profile table. The globals keep what one pass through the pages left there until
 * ResetWizardState clears them. The controls are separate storage, so resetting the globals leaves
 * the entries on screen as they are, and EmptySecurityEntries leaves the globals.
 */
#include "classic/shell/wizard_flow.h"

#include "classic/profiles/classic_profiles.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/main_form.h"

using namespace sv::vcl;

void EmptySecurityEntries(TMain_Form& form) {
    for (TEdit* entry : {form.Net_Key_1, form.Net_Key_2, form.Net_Key_3, form.Net_Key_4, form.Passphrase,
                         form.Pro_8021x_username, form.Pro_8021x_Identity, form.Pro_8021x_password})
        entry->Text = "";
    // A drop-down list shows no text without a selection.
    form.Pro_8021x_Tunnel->ItemIndex = -1;
    form.Pro_8021x_cer->ItemIndex = -1;
}

void ShowPageThrough(TMain_Form& form, TComponent* button, int page) {
    // ShowPage receives only the button, so the page number travels in its Tag and must be set
    // before the call.
    button->Tag = page;
    form.ShowPage(button);
}

void DropAppendedProfile(TMain_Form& form) {
    StoredProfileTable table;
    // Without this exit an empty table would hand over a count of -1.
    if (table.records.empty())
        return;
    // The count is one short, which leaves out the last record: of 3 records the first 2 are
    // written, of 1 none.
    WriteProfileTable(table.records.data(), static_cast<int>(table.records.size()) - 1);
    RefreshProfileList(form);
}

void ShowConfirmTexts(TMain_Form& form, const ConfirmTexts& texts) {
    form.L9_Nt_Show->Caption = texts.networkType;
    form.L9_CH_Show->Caption = texts.channel;
    form.L9_Security_Show->Caption = texts.security;
    form.L9_SSID_Show->Caption = form.net_ssid->Text.Get();
}

void ResetWizardState() {
    for (std::string* text : {&g_selName, &g_selSsid, &g_selChannel, &g_selNetType, &g_selCipher,
                              &g_selSecurity, &g_selEapType, &g_selUserName, &g_selIdentity, &g_selPassword,
                              &g_selCertificate, &g_selSignal, &g_selBssid, &g_selRates, &g_selMode})
        text->clear();
    for (int i = 0; i < kWizardKeyCount; ++i) {
        g_selKeys[i].clear();
        g_selKeyLengths[i] = 0;
    }
    g_selKeyIndex = 0;
    g_selTunnel = 0;
    g_selCertIndex = 0;
    // A new profile replaces no stored one: the name an earlier Edit loaded is forgotten.
    g_editProfileName.clear();
}
