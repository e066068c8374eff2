/*
 * Collects the access point's key and turns it into the form the profile takes. Cipher has to be
 * set before the dialog opens, because OnInitDialog picks the visible controls from it: WEP offers
 * ASCII input or a passphrase with a key length, while for other ciphers the ASCII choice is
 * hidden and the passphrase button is selected. OnNext hands the typed text to MakeApKey together
 * with Key; a refused key brings up a message and leaves the step open, and an accepted one also
 * renews KeyText.
 */
#include "current/ezsetup/ezsetup_ap_a_key_set.h"

#include "current/ezsetup/ez_setup_keys.h"
#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/page_texts.h"
#include "svllib/svllib.h"

BEGIN_MESSAGE_MAP(EzsetupApAKeySet, CEzsetupStep)
ON_BN_CLICKED(IDC_EZSETUP_KEY_ASCII, OnAscii)
ON_BN_CLICKED(IDC_EZSETUP_KEY_PASSPHRASE, OnPassphrase)
END_MESSAGE_MAP()

namespace {
constexpr int kKeyReadChars = 99;
const PageText kTexts[] = {
    {IDC_EZSETUP_KEY_ASCII, "RADIO_ASCII", "ASCII"},
    {IDC_EZSETUP_KEY_ASCII_TEXT, "STATIC_ASCII", "Input character type is ASCII."},
    {IDC_EZSETUP_KEY_PASSPHRASE, "RADIO_PASSPHRASE", "PASSPHRASE"},
    {IDC_EZSETUP_KEY_PASSPHRASE_TEXT, "STATIC_PASSPHRASE", "Input character type is PASSPHRASE."},
    {IDC_EZSETUP_KEY_LENGTH_LABEL, "STATIC_KEYLENGTH", "Key Length:"},
    {IDC_EZSETUP_KEY_LABEL, "STATIC_Networkkey", "Network key:"},
};
// The row order carries the meaning: OnNext stores the row number as KeyLengthIndex, so row 0 has
// to stay 64 bits and row 1 128 bits.
const char* const kKeyLengths[] = {"64 bits", "128 bits"};

// Wraps the library's two passphrase functions in callables so that OnNext can pass them to
// MakeApKey as an argument.
EzWepPassphrase LibraryPassphrase() {
    EzWepPassphrase p;
    p.keys64 = [](const char* text, uint8_t(*rows)[16]) { SV_Passphrase64(text, rows); };
    p.key128 = [](const char* text, uint8_t* key) { SV_Passphrase128(text, key); };
    return p;
}
} // namespace

EzsetupApAKeySet::EzsetupApAKeySet() : CEzsetupStep(IDD_EZSETUP_AP_AKEY_SET) {}

BOOL EzsetupApAKeySet::OnInitDialog() {
    CEzsetupStep::OnInitDialog();
    SetPageTexts(*this, "EzsetupApAKeySet", kTexts);
    // Dialog templates cannot carry list entries here, so the key lengths are filled in code.
    SendDlgItemMessage(IDC_EZSETUP_KEY_LENGTH, CB_RESETCONTENT);
    for (const char* length : kKeyLengths)
        SendDlgItemMessage(IDC_EZSETUP_KEY_LENGTH, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(length));
    SendDlgItemMessage(IDC_EZSETUP_KEY_LENGTH, CB_SETCURSEL, 0);
    const bool wep = Cipher == 1;
    EnableItem(IDC_EZSETUP_KEY_PASSPHRASE, true);
    ShowItem(IDC_EZSETUP_KEY_ASCII, wep);
    ShowItem(IDC_EZSETUP_KEY_ASCII_TEXT, wep);
    ShowItem(IDC_EZSETUP_KEY_PASSPHRASE_TEXT, wep);
    ShowItem(IDC_EZSETUP_KEY_WPA_TEXT, !wep);
    ShowItem(IDC_EZSETUP_KEY_LENGTH_LABEL, wep);
    ShowItem(IDC_EZSETUP_KEY_LENGTH, wep);
    if (wep) {
        EnableItem(IDC_EZSETUP_KEY_ASCII, true);
        CheckRadioButton(IDC_EZSETUP_KEY_ASCII, IDC_EZSETUP_KEY_PASSPHRASE, IDC_EZSETUP_KEY_ASCII);
        // CheckRadioButton sends no click message, so the handler is called directly to empty the
        // key box and disable the length list.
        OnAscii();
    } else {
        CheckRadioButton(IDC_EZSETUP_KEY_ASCII, IDC_EZSETUP_KEY_PASSPHRASE, IDC_EZSETUP_KEY_PASSPHRASE);
        OnPassphrase();
    }
    return TRUE;
}

// Changing the input kind empties the key box, so text typed as one kind is not carried over to
// the other.
void EzsetupApAKeySet::OnAscii() {
    ShowItem(IDC_EZSETUP_KEY_LENGTH_LABEL, true);
    SetDlgItemText(IDC_EZSETUP_KEY, "");
    EnableItem(IDC_EZSETUP_KEY_LENGTH, false);
}

void EzsetupApAKeySet::OnPassphrase() {
    SetDlgItemText(IDC_EZSETUP_KEY, "");
    EnableItem(IDC_EZSETUP_KEY_LENGTH, true);
}

void EzsetupApAKeySet::OnNext() {
    // Holds 99 characters and the terminator; GetDlgItemTextA cuts a longer entry to fit.
    char typed[kKeyReadChars + 1] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_EZSETUP_KEY, typed, sizeof typed);
    const LRESULT length = SendDlgItemMessage(IDC_EZSETUP_KEY_LENGTH, CB_GETCURSEL);
    // With no row selected the list answers CB_ERR (-1), which is taken as row 0, 64 bits.
    KeyLengthIndex = length == CB_ERR ? 0 : static_cast<int>(length);
    EzKeyInput input;
    input.cipher = Cipher;
    input.ascii = IsDlgButtonChecked(IDC_EZSETUP_KEY_ASCII) == BST_CHECKED;
    input.keyLengthIndex = KeyLengthIndex;
    input.key = typed;
    switch (MakeApKey(input, LibraryPassphrase(), Key)) {
    case EzKeyCheck::kAsciiLength:
        ShowLanguageBox("Msg13_Title", "Wireless configuration", "Msg13_Value", kEzAsciiLengthText,
                        MB_ICONERROR);
        return;
    case EzKeyCheck::kTooShort:
        ShowLanguageBox("Msg13_Title", "Wireless configuration", "Msg14_Value", kEzKeyTooShortText,
                        MB_ICONERROR);
        return;
    case EzKeyCheck::kTooLong: {
        const std::string text = LanguageText("MessageBox", "Msg15_Value1", kEzKeyTooLongFirst) + " \n" +
                                 LanguageText("MessageBox", "Msg18_Value2", kEzKeyTooLongSecond) + " \n";
        ShowStepBox(text, LanguageText("MessageBox", "Msg13_Title", "Wireless configuration"), MB_ICONERROR);
        return;
    }
    case EzKeyCheck::kNotHex64:
        ShowLanguageBox("Msg13_Title", "Wireless configuration", "MsgHexKey_Value", kEzKeyNotHexText,
                        MB_ICONERROR);
        return;
    case EzKeyCheck::kOk:
        break;
    }
    // Each refusal returns above, so this runs for kOk alone and KeyText keeps the last accepted
    // key's text after a refused one.
    KeyText = EzKeyText(Key);
    CEzsetupStep::OnNext();
}
