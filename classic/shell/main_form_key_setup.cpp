// The wizard's security pages arranged for the chosen security type, encryption and EAP type:
// the encryption lists, which key rows show and where, the 802.1X rows, the certificate list
// and the edit of the chosen transmit key; the PEAP inner method's rows.
#include "classic/core/key_page_rules.h"
#include "classic/core/wizard_record_build.h"
#include "classic/shell/certificate_names.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/main_form.h"
#include "classic/shell/wizard_flow.h"

#include <algorithm>

using namespace sv::vcl;

namespace {

// Row tops on the key page: WEP without the encryption row (ad hoc), WEP with it, and the
// pre-shared key alone.
struct KeyRowTops {
    // One top serves all four key labels and one all four key edits, since they share a place and
    // one pair shows at a time.
    int item2, item3, item4, keyLabels, encryption, passphrase, keyIndex, keyEdits;
};
// Label rows are 25 pixels apart, and each control sits 3 above its label: item3 at 107 has the
// passphrase at 104, and item4 at 132 has the key index at 129.
constexpr KeyRowTops kWepAdHocTops{82, 107, 132, 157, 0 /* hidden: stays */, 104, 129, 154};
// The ad hoc rows moved down by 25 to make room for the encryption row: item3 goes from 107 to 132
// and the passphrase from 104 to 129.
constexpr KeyRowTops kWepInfrastructureTops{107, 132, 157, 182, 104, 129, 154, 179};
constexpr int kPskItem2Top = 82;
constexpr int kPskItem3Top = 107;
constexpr int kPskEncryptionTop = 79;
constexpr int kPskPassphraseTop = 104;

// Row tops on the 802.1X page: the certificate row moved up into the password row's place, and
// the certificate and inner-method rows below it.
constexpr int kCertIconUpTop = 141;
constexpr int kCertLabelUpTop = 138;
constexpr int kCertListUpTop = 137;
constexpr int kLowerLabelTop = 163;
constexpr int kLowerListTop = 162;
constexpr int kInnerIconTop = 165;
// The PEAP inner list's items ("TLS", "MSCHAP-V2") are the record's inner methods from 2 on.
constexpr int kPeapInnerOfFirstItem = kPeapTls;
// Item 1 is "MSCHAP-V2", the inner method that needs a password and no certificate row.
constexpr int kPeapDefaultInnerItem = 1;
constexpr int kInnerTlsItem = 0;
constexpr int kInnerPasswordItem = 1;

// Returns a reference into the g_workProfile buffer itself, so each setter called on it changes
// the working record at once.
ProfileFlags& WorkFlags() {
    return reinterpret_cast<ProfileRecord*>(g_workProfile)->Flags;
}

// An unfilled choice leaves the list's items and selection alone. The index is set last because it
// refers to the new items.
void Fill(TComboBox* list, const ListChoice& choice) {
    if (!choice.filled)
        return;
    list->Items.Clear();
    for (const std::string& item : choice.items)
        list->Items.Add(item);
    list->ItemIndex = choice.index;
}

void ShowControls(std::initializer_list<TControl*> controls, bool visible) {
    for (TControl* control : controls)
        control->Visible = visible;
}

// The certificate row shown in the password row's place.
void ShowCertificateRowUp(TMain_Form& form) {
    form.L08_Icon_04->Top = kCertIconUpTop;
    form.L8_Item_4->Top = kCertLabelUpTop;
    form.Pro_8021x_cer->Top = kCertListUpTop;
    ShowControls({form.L08_Icon_04, form.L8_Item_4, form.Pro_8021x_cer}, true);
}

} // namespace

// Arranges the key page in three steps: gather the wizard's choices, let PlanEncryptionLists
// decide, then carry the plan out on the lists, the working record's flags and the rows. The
// plan's texts are compared with the controls later, so both must use the same language's
// captions.
void TMain_Form::SetupKeyPage() {
    TEdit* keys[] = {Net_Key_1, Net_Key_2, Net_Key_3, Net_Key_4};
    TLabel* keyLabels[] = {L7_Item_5_1, L7_Item_5_2, L7_Item_5_3, L7_Item_5_4};
    WorkFlags().SetDot1x(false);
    // When a profile is being edited, its entries must survive; otherwise they are emptied.
    if (!g_wizardEditing)
        EmptySecurityEntries(*this);

    EncryptionChoice choice;
    choice.security = Authentication->Text;
    choice.infrastructure = Infra_check->Checked && !Adhoc_check->Checked;
    choice.adding = g_wizardAdding;
    choice.editing = g_wizardEditing;
    choice.linkedFromSurvey = g_linkedFromSurvey != 0;
    choice.cipher = g_selCipher;
    choice.disabled = Text("Label107");
    choice.open = Text("Label109");
    choice.shared = Text("Label110");
    const EncryptionLists plan = PlanEncryptionLists(choice);
    Fill(Encryption, plan.encryption);
    Fill(Encryption2, plan.encryption2);
    ProfileFlags& flags = WorkFlags();
    flags.SetDot1x(plan.dot1x);
    // A negative kind means the plan has none, and the record keeps the one it holds.
    if (plan.dot1xKind >= 0)
        flags.SetDot1xKind(static_cast<uint32_t>(plan.dot1xKind));
    if (plan.caption == SecondRowCaption::Authentication)
        L7_Item_2->Caption = Text("Label97");
    else if (plan.caption == SecondRowCaption::Encryption)
        L7_Item_2->Caption = Text("Label98");

    // A plan with neither WEP nor pre-shared key rows leaves the layout of this page untouched.
    if (plan.rows == KeyPageRows::WepAdHoc || plan.rows == KeyPageRows::WepInfrastructure) {
        const bool adHoc = plan.rows == KeyPageRows::WepAdHoc;
        const KeyRowTops& tops = adHoc ? kWepAdHocTops : kWepInfrastructureTops;
        ShowControls({L07_Icon_5, L7_Item_2, Encryption}, !adHoc);
        L7_Item_2->Top = tops.item2;
        L7_Item_3->Top = tops.item3;
        L7_Item_4->Top = tops.item4;
        for (int i = 0; i < kWizardKeyCount; ++i) {
            keyLabels[i]->Top = tops.keyLabels;
            keys[i]->Top = tops.keyEdits;
            // Starts with the first key's pair alone; ShowTransmitKeyEdit swaps in another when a
            // different index is chosen.
            keyLabels[i]->Visible = i == 0;
            keys[i]->Visible = i == 0;
        }
        // The ad hoc table holds only a placeholder for this hidden row, so its top must not be
        // applied.
        if (!adHoc)
            Encryption->Top = tops.encryption;
        Passphrase->Top = tops.passphrase;
        Key_Index->Top = tops.keyIndex;
        ShowControls({L7_Item_1, L7_Item_4, Key_Index, Key_Length, L07_Icon_3, L07_Icon_4, Passphrase}, true);
        L7_Item_3->Caption = Text("Label100");
    } else if (plan.rows == KeyPageRows::PreSharedKey) {
        ShowControls({L7_Item_1, L7_Item_4, Key_Index, Key_Length, L07_Icon_3, L07_Icon_4, L07_Icon_5},
                     false);
        // The pre-shared key is typed in the passphrase edit, so no key edit needs to show,
        // although PassphraseChange still writes the first one.
        for (int i = 0; i < kWizardKeyCount; ++i) {
            keyLabels[i]->Hide();
            keys[i]->Hide();
        }
        ShowControls({Passphrase, L7_Item_2, Encryption}, true);
        L7_Item_2->Top = kPskItem2Top;
        L7_Item_3->Top = kPskItem3Top;
        Encryption->Top = kPskEncryptionTop;
        Passphrase->Top = kPskPassphraseTop;
        L7_Item_3->Caption = Text("Label99");
    }
}

// Shows the entries that fit the chosen encryption. The three tests are separate, not
// alternatives, and a text that matches none changes nothing. Label109 and Label110 are the
// captions SetupKeyPage passes to the plan as open and shared.
void TMain_Form::SetupKeyEntries() {
    TEdit* keys[] = {Net_Key_1, Net_Key_2, Net_Key_3, Net_Key_4};
    TControl* dot1xEntries[] = {Pro_8021x_EAPType, Pro_8021x_Tunnel, Pro_8021x_username, Pro_8021x_password,
                                Pro_8021x_cer};
    const std::string encryption = Encryption->Text;
    const std::string encryption2 = Encryption2->Text;
    const std::string security = Authentication->Text;
    if (encryption == Text("Label109")) {
        for (TEdit* key : keys)
            key->Enabled = true;
        ShowControls({Ascii_Check, Hex_Check, passphrase_check, Net_Key_2, Net_Key_3, Net_Key_4}, false);
        ShowControls({Key_Length, Net_Key_1, Passphrase, Key_Index}, true);
        for (TControl* entry : dot1xEntries)
            entry->Hide();
        // The lines above leave only the first key edit showing; a profile being edited may use
        // another transmit key, so its edit is brought up instead.
        if (g_wizardEditing)
            ShowTransmitKeyEdit();
    }
    if (encryption == Text("Label110")) {
        for (TEdit* key : keys)
            key->Enabled = true;
        Hex_Check->Checked = true;
        if (g_wizardEditing)
            ShowTransmitKeyEdit();
    }
    // Both lists are tested because the 802.1X page has its encryption in Encryption2. The
    // security type then decides whether the 802.1X entries are hidden or take the place of the
    // key entries.
    if (IsWpaCipherText(encryption) || IsWpaCipherText(encryption2) || encryption2 == "WEP") {
        if (IsPreSharedKeySecurity(security) || security == "WPA-None") {
            for (TControl* entry : dot1xEntries)
                entry->Hide();
        } else if (IsDot1xSecurity(security)) {
            ShowControls({Ascii_Check, Hex_Check, passphrase_check, Key_Length, Net_Key_1, Net_Key_2,
                          Net_Key_3, Net_Key_4, Passphrase, Key_Index},
                         false);
            for (TControl* entry : dot1xEntries)
                entry->Show();
            Setup8021xRows();
        }
    }
}

// Stores the EAP type in the working record and lays out the rows for it. TLS shows a certificate
// and no password; PEAP first resets the rows and then leaves the final layout to
// Pro_8021x_TunnelSelect.
void TMain_Form::Setup8021xRows() {
    const std::string eapType = Pro_8021x_EAPType->Text;
    const int eapBits = EapTypeOfText(eapType);
    // A negative result means the text is no known EAP type, and the record keeps its earlier one.
    if (eapBits >= 0)
        WorkFlags().SetEapType(static_cast<uint32_t>(eapBits));
    if (eapBits == kEapTls) {
        ShowControls({L08_Icon_03, L8_Item_3, Pro_8021x_password, L08_Icon_05, L8_Item_5, Pro_8021x_Tunnel},
                     false);
        ShowCertificateRowUp(*this);
        Cert_Check->Checked = true;
        FillCertificateDropDown();
    } else if (eapBits == kEapPeap) {
        Pro_8021x_Tunnel->Items.Clear();
        Pro_8021x_Tunnel->Items.Add("TLS");
        Pro_8021x_Tunnel->Items.Add("MSCHAP-V2");
        // Turns the record's inner method into a list position: with the first item standing for
        // method 2, a stored 3 gives item 1, "MSCHAP-V2". Anything lower than 2 is raised to item
        // 0. A new profile starts on the default item.
        Pro_8021x_Tunnel->ItemIndex =
            g_wizardEditing ? std::max(g_selTunnel - kPeapInnerOfFirstItem, 0) : kPeapDefaultInnerItem;
        L8_Item_5->Caption = Text("Label123");
        ShowControls({L08_Icon_03, L08_Icon_04, L8_Item_3, L8_Item_5, Pro_8021x_Tunnel, Pro_8021x_username,
                      Pro_8021x_password},
                     true);
        Pro_8021x_password->Enabled = true;
        ShowControls({L8_Item_4, Pro_8021x_cer, L08_Icon_05}, false);
        L8_Item_4->Top = kLowerLabelTop;
        Pro_8021x_cer->Top = kLowerListTop;
        L8_Item_5->Top = kLowerLabelTop;
        Pro_8021x_Tunnel->Top = kLowerListTop;
        Cert_Check->Checked = false;
        // Must come last: it overrides the tops, visibility and certificate tick set above to suit
        // the item just selected.
        Pro_8021x_TunnelSelect(Pro_8021x_Tunnel);
    }
}

// Swaps the password row and the certificate row for PEAP, as both use the same place on the page.
// The certificate tick follows the row that shows. Other EAP types return at once, so their layout
// is not disturbed.
void TMain_Form::Pro_8021x_TunnelSelect(TObject* Sender) {
    if (Pro_8021x_EAPType->Text.Get() != "PEAP")
        return;
    const int inner = Pro_8021x_Tunnel->ItemIndex;
    if (inner == kInnerPasswordItem) {
        ShowControls({L08_Icon_03, L8_Item_3, Pro_8021x_password}, true);
        ShowControls({L08_Icon_04, L8_Item_4, Pro_8021x_cer}, false);
        Cert_Check->Checked = false;
    } else if (inner == kInnerTlsItem) {
        ShowControls({L08_Icon_03, L8_Item_3, Pro_8021x_password}, false);
        ShowCertificateRowUp(*this);
        Cert_Check->Checked = true;
    } else {
        // With no item selected the rows stay as they are.
        return;
    }
    // The inner method row sits below the shared place, at the same height for both methods.
    L08_Icon_05->Top = kInnerIconTop;
    L8_Item_5->Top = kLowerLabelTop;
    Pro_8021x_Tunnel->Top = kLowerListTop;
    ShowControls({L08_Icon_05, L8_Item_5, Pro_8021x_Tunnel}, true);
}

void TMain_Form::FillCertificateDropDown() {
    // The list mirrors the store: filled anew, so a second filling adds no copies and list
    // positions stay the certificate indexes.
    Pro_8021x_cerDropDown(Pro_8021x_cer);
    // Clearing the list drops its selection, so the first certificate is selected again after each
    // filling, whatever was chosen before.
    Pro_8021x_cer->ItemIndex = 0;
}

void TMain_Form::ShowTransmitKeyEdit() {
    const int number = TransmitKeyNumber(Key_Index->Text);
    // Zero means the text names no key, and the edit now showing stays.
    if (number == 0)
        return;
    TEdit* keys[] = {Net_Key_1, Net_Key_2, Net_Key_3, Net_Key_4};
    TLabel* keyLabels[] = {L7_Item_5_1, L7_Item_5_2, L7_Item_5_3, L7_Item_5_4};
    for (int i = 0; i < kWizardKeyCount; ++i) {
        // Key numbers start at 1 and the array at 0: number 3 shows keys[2] with its label and
        // hides the other three.
        keys[i]->Visible = i + 1 == number;
        keyLabels[i]->Visible = i + 1 == number;
    }
}
