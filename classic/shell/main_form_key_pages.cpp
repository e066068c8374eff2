// The profile wizard's key page (L7) and 802.1X page (L8): their handlers. The pages' set-up
// for the chosen security type is in main_form_key_setup.cpp, the key checks in
// main_form_key_checks.cpp.
#include "classic/core/key_page_rules.h"
#include "classic/core/profile_page_rules.h"
#include "classic/shell/certificate_names.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/main_form.h"
#include "classic/shell/wizard_flow.h"
#include "common/hex_text.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

using namespace sv::vcl;

namespace {

// What the passphrase edit takes: a WEP passphrase, or a pre-shared key.
constexpr int kWepPassphraseMax = 32;
constexpr int kPreSharedKeyMax = 63;
// The key edits take the hexadecimal digits of a 64-bit or a 128-bit key.
constexpr int kHexKey64Length = 10;
// Two digits stand for one byte, so 10 digits hold the 5 bytes of kKey64Bytes and 26 hold the 13
// of kKey128Bytes.
constexpr int kHexKey128Length = 26;
// The driver library's generated WEP keys: four 5-byte keys in 16-byte slots, or one 13-byte key.
constexpr int kGeneratedKeySlots = 4;
// Only the first kKey64Bytes of each slot are turned into text; the rest of the slot is ignored.
constexpr int kGeneratedKeySlotSize = 16;
constexpr size_t kKey64Bytes = 5;
constexpr size_t kKey128Bytes = 13;

// Ends the wizard run. The survey flag is copied first because it picks the page to show and is
// cleared afterwards. The adding and editing marks are cleared on either route, g_linkedFromSurvey
// only when the run came from the survey.
void LeaveSecurityPage(TMain_Form& form, TImageEx* exitButton) {
    const bool fromSurvey = g_fromSurveyConnect != 0;
    ShowPageThrough(form, exitButton, SecurityPageExit(fromSurvey));
    if (fromSurvey)
        g_linkedFromSurvey = 0;
    g_fromSurveyConnect = 0;
    g_wizardAdding = false;
    g_wizardEditing = false;
}

// Going back ends the run only if it came from the survey. Otherwise the adding and editing marks
// stay, so the earlier wizard pages still know which job is under way. The local copy keeps the
// page choice right after the flag is cleared.
void BackFromSecurityPage(TMain_Form& form, TImageEx* backButton) {
    const bool fromSurvey = g_fromSurveyConnect != 0;
    if (fromSurvey) {
        g_linkedFromSurvey = 0;
        g_wizardAdding = false;
        g_wizardEditing = false;
        g_fromSurveyConnect = 0;
    }
    ShowPageThrough(form, backButton, SecurityPageBack(fromSurvey));
}

} // namespace

void TMain_Form::Key_LengthChange(TObject* Sender) {
    Key_Index->ItemIndex = 0;
    // Emptied before the limit changes, so 26 digits entered for a 128-bit key are not left in an
    // edit that now takes 10.
    for (TEdit* key : {Net_Key_1, Net_Key_2, Net_Key_3, Net_Key_4})
        key->Text = "";
    ShowTransmitKeyEdit();
    const std::string length = Key_Length->Text;
    int maxLength = 0;
    if (length == Text("Label117"))
        maxLength = kHexKey64Length;
    else if (length == Text("Label118"))
        maxLength = kHexKey128Length;
    // A length text that matches neither caption leaves the old limits in place.
    if (maxLength != 0)
        for (TEdit* key : {Net_Key_1, Net_Key_2, Net_Key_3, Net_Key_4})
            key->MaxLength = maxLength;
}

// Runs on each edit of the passphrase. For WEP it generates all four keys from the text and locks
// their edits; for other security types it only passes the text on.
void TMain_Form::PassphraseChange(TObject* Sender) {
    TEdit* keys[] = {Net_Key_1, Net_Key_2, Net_Key_3, Net_Key_4};
    const std::string passphrase = Passphrase->Text;
    if (Authentication->Text.Get() != "WEP") {
        Passphrase->MaxLength = kPreSharedKeyMax;
        // ReadKeyPageEntries does not read the passphrase edit, so the pre-shared key reaches the
        // checks through the first key edit.
        Net_Key_1->Text = passphrase;
        return;
    }
    Passphrase->MaxLength = kWepPassphraseMax;
    // Without a passphrase the keys are typed by hand again: the edits are unlocked, and the
    // generated keys are removed from both the page and g_selKeys.
    if (passphrase.empty()) {
        for (int i = 0; i < kWizardKeyCount; ++i) {
            keys[i]->Enabled = true;
            keys[i]->Text = "";
            g_selKeys[i].clear();
        }
        return;
    }
    std::string generated[kWizardKeyCount];
    const std::string length = Key_Length->Text;
    if (length == Text("Label117")) {
        unsigned char slots[kGeneratedKeySlots][kGeneratedKeySlotSize] = {};
        SV_Passphrase64(passphrase.c_str(), slots);
        for (int i = 0; i < kWizardKeyCount; ++i)
            generated[i] = BytesToHex(slots[i], kKey64Bytes);
    } else if (length == Text("Label118")) {
        unsigned char key[kKey128Bytes] = {};
        SV_Passphrase128(passphrase.c_str(), key);
        // The 128-bit call yields a single key, so all four entries get the same text, whichever
        // transmit key is chosen.
        for (std::string& text : generated)
            text = BytesToHex(key, kKey128Bytes);
    } else {
        // With no known length nothing can be generated, and the keys and edits stay as they were.
        return;
    }
    for (int i = 0; i < kWizardKeyCount; ++i) {
        // Locked so that the shown keys keep matching the passphrase; emptying the passphrase
        // unlocks them.
        keys[i]->Enabled = false;
        g_selKeys[i] = generated[i];
        keys[i]->Text = generated[i];
    }
}

void TMain_Form::Key_IndexSelect(TObject* Sender) {
    ShowTransmitKeyEdit();
}

void TMain_Form::EncryptionSelect(TObject* Sender) {
    SetupKeyEntries();
}

void TMain_Form::L07_Next_BtnClick(TObject* Sender) {
    if (!CheckKeyPage())
        return;
    const ProfileCaptions captions = ReadProfileCaptions(*this);
    // A network type other than the infrastructure caption counts as ad hoc.
    const ConfirmTexts texts = MakeConfirmTexts(g_selNetType != captions.infrastructure, adhoc_channel->Text,
                                                Authentication->Text, captions);
    ShowConfirmTexts(*this, texts);
    ShowPage(L07_Next_Btn);
}

void TMain_Form::L07_Back_BtnClick(TObject* Sender) {
    BackFromSecurityPage(*this, L07_Back_Btn);
}

void TMain_Form::L07_Exit_BtnClick(TObject* Sender) {
    LeaveSecurityPage(*this, L07_Exit_Btn);
}

// The rows are arranged first, then the certificate list is filled. The last call returns at once
// unless the type is PEAP, where it settles the rows for the chosen inner method.
void TMain_Form::Pro_8021x_EAPTypeSelect(TObject* Sender) {
    Setup8021xRows();
    FillCertificateDropDown();
    Pro_8021x_TunnelSelect(Sender);
}

void TMain_Form::Pro_8021x_cerDropDown(TObject* Sender) {
    // Items are added one by one, so without clearing, each opening of the list would repeat the
    // names.
    Pro_8021x_cer->Items.Clear();
    for (const std::string& name : ReadCertificateNames())
        Pro_8021x_cer->Items.Add(name);
}

void TMain_Form::Pro_8021x_usernameChange(TObject* Sender) {
    // The identity follows the user name on each change, which overwrites an identity typed before
    // it.
    Pro_8021x_Identity->Text = Pro_8021x_username->Text.Get();
}

void TMain_Form::L8_Next_BtnClick(TObject* Sender) {
    Dot1xEntries entries;
    entries.eapType = Pro_8021x_EAPType->Text;
    entries.tunnel = Pro_8021x_Tunnel->Text;
    entries.userName = Pro_8021x_username->Text;
    entries.identity = Pro_8021x_Identity->Text;
    entries.password = Pro_8021x_password->Text;
    entries.certificate = Pro_8021x_cer->Text;
    const Dot1xVerdict verdict = CheckDot1xPage(entries);
    // Applied before the message test, so the tick is set even when the page is then refused.
    if (verdict.tickCertificate)
        Cert_Check->Checked = true;
    if (verdict.message != 0) {
        ShowWizardError(MessageText(verdict.message), MessageText(kWizardTitleMessage));
        return;
    }
    const ProfileCaptions captions = ReadProfileCaptions(*this);
    ConfirmTexts texts =
        MakeConfirmTexts(!Infra_check->Checked, adhoc_channel->Text, Authentication->Text, captions);
    // Replaces the security text made just above, because on this page the encryption comes from
    // the second list, Encryption2.
    texts.security = Dot1xConfirmSecurity(Authentication->Text, Encryption2->Text);
    ShowConfirmTexts(*this, texts);
    ShowPage(L8_Next_Btn);
}

void TMain_Form::L8_Back_BtnClick(TObject* Sender) {
    BackFromSecurityPage(*this, L8_Back_Btn);
}

void TMain_Form::L8_Exit_BtnClick(TObject* Sender) {
    LeaveSecurityPage(*this, L8_Exit_Btn);
}
