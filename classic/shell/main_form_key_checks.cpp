// The wizard key page's checks and the preparation of its typed keys, over the portable rules
// of wizard_key_checks.h: the page's controls in, a box titled "Wireless configuration" out.
#include "classic/core/wizard_key_checks.h"
#include "classic/profiles/classic_profile_globals.h"
#include "classic/shell/main_form.h"
#include "platform/win/message_box.h"

using namespace sv::vcl;

// Joins the key page's controls to the key rules: the controls are read into one KeyPageEntries,
// the rules return a verdict, and a failed verdict becomes an error box and a false result.
// Checking and preparing each read the controls anew. For WEP both store the key lengths before
// looking at the verdict, while the keys themselves are stored here only once preparation has
// succeeded.
std::string TMain_Form::MessageText(int number) const {
    return Text(("Message_" + std::to_string(number)).c_str());
}

void TMain_Form::ShowWizardError(const std::string& text, const std::string& title) {
    sv::win::ShowMessageBox(Handle(), text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

KeyPageEntries TMain_Form::ReadKeyPageEntries() const {
    KeyPageEntries entries;
    entries.security = Authentication->Text;
    entries.encryption = Encryption->Text;
    // Compared with the caption in the current language; a text that differs from Label118 counts
    // as 64-bit.
    entries.keySize = Key_Length->Text.Get() == Text("Label118") ? WepKeySize::k128Bits : WepKeySize::k64Bits;
    entries.transmitKey = Key_Index->Text;
    TEdit* keys[] = {Net_Key_1, Net_Key_2, Net_Key_3, Net_Key_4};
    for (int i = 0; i < kWizardKeyCount; ++i)
        entries.keys[i] = keys[i]->Text;
    return entries;
}

bool TMain_Form::CheckKeyPage() {
    const KeyPageEntries entries = ReadKeyPageEntries();
    if (IsPreSharedKeySecurity(entries.security))
        Key_Index->ItemIndex = 0;
    if (entries.security == "WEP")
        for (int i = 0; i < kWizardKeyCount; ++i)
            g_selKeyLengths[i] = static_cast<int>(entries.keys[i].size());
    // The leading :: reaches the free function; without it the name would find this member.
    const KeyVerdict verdict = ::CheckKeyPage(entries);
    if (verdict.ok)
        return true;
    // Message number 0 means the verdict carries its own text instead of a numbered one.
    ShowWizardError(verdict.message ? MessageText(verdict.message) : verdict.text,
                    MessageText(kWizardTitleMessage));
    return false;
}

bool TMain_Form::PrepareWepKeys() {
    const KeyPageEntries entries = ReadKeyPageEntries();
    const PreparedKeys prepared = ::PrepareWepKeys(entries);
    TEdit* edits[] = {Net_Key_1, Net_Key_2, Net_Key_3, Net_Key_4};
    if (entries.security == "WEP")
        for (int i = 0; i < kWizardKeyCount; ++i)
            g_selKeyLengths[i] = prepared.typedLengths[i];
    if (!prepared.verdict.ok) {
        // The zeros written into empty keys stay, as the page showed them before the box.
        for (int i = 0; i < kWizardKeyCount; ++i)
            if (entries.keys[i].empty())
                edits[i]->Text = prepared.edits[i];
        ShowWizardError(MessageText(prepared.verdict.message), MessageText(kWizardTitleMessage));
        return false;
    }
    for (int i = 0; i < kWizardKeyCount; ++i) {
        // Cuts the stored key to kWizardKeyTextMax characters; a shorter or empty key passes
        // whole.
        g_selKeys[i] = prepared.keys[i].substr(0, kWizardKeyTextMax);
        edits[i]->Text = prepared.edits[i];
    }
    return true;
}
