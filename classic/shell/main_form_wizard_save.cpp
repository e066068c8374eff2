// The profile wizard's load and save: the security pages prepared from the wizard state, and
// the profile record built from the pages, to check it or to store it.
#include "classic/core/wizard_record_build.h"
#include "classic/core/wizard_security_entries.h"
#include "classic/profiles/classic_profiles.h"
#include "classic/shell/certificate_names.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/classic_wait.h"
#include "classic/shell/main_form.h"
#include "classic/shell/wizard_flow.h"
#include "common/hex_text.h"
#include "common/profile_record.h"
#include "common/secure_wipe.h"
#include "platform/win/message_box.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace sv::vcl;

namespace {

// Carries the wizard's state to its security pages and the pages' entries back into a profile
// record. PrepareSecurityPage fills the controls from the g_sel variables and must succeed before
// the page is shown. BuildWizardProfile and SaveWizardProfile both go through BuildFromPages,
// which reads the controls, has BuildWizardRecord check them and leaves the result in
// g_workProfile. The first stops there, as a check; the second adds the 802.1x data and stores a
// copy of the record.
constexpr const char* kInvalidChannelFormat = "The channel %s of the selected profile was invalid!!";
constexpr const char* kInvalidChannelTitle = "Error";
// The channel list is filled one item at a time, the window kept alive in between.
constexpr unsigned kChannelItemWaitMs = 10;
// The edits take what their record fields hold.
constexpr size_t kPassphraseTextMax = sizeof(ProfileRecord::Passphrase) - 1;
constexpr size_t kUserNameTextMax = sizeof(ProfileRecord::EapUserName) - 1;
constexpr size_t kIdentityTextMax = sizeof(ProfileRecord::EapIdentity) - 1;
constexpr size_t kPasswordTextMax = sizeof(ProfileRecord::EapPassword) - 1;
// A WEP key of 5 or 13 bytes is typed either as that many characters or as twice as many
// hexadecimal digits, so the typed length alone tells both the size and the form.
constexpr int kWepHexDigits64 = 10;
constexpr int kWepHexDigits128 = 26;
constexpr int kWepKeyBytes64 = 5;
constexpr int kWepKeyBytes128 = 13;
constexpr int kKeyLengthItem64 = 0;
constexpr int kKeyLengthItem128 = 1;
constexpr uint32_t kTunnelWithCertificate = 2;

// An index outside the list keeps the present selection, so a stored index may be stale or
// negative.
void SelectItem(TComboBox* box, int index) {
    if (index >= 0 && index < box->Items.Count())
        box->ItemIndex = index;
}

// There is no range check as in SelectItem: a text that is not in the list gives -1, which leaves
// nothing selected.
void SelectText(TComboBox* box, const std::string& text) {
    box->ItemIndex = box->Items.IndexOf(text);
}

// A stored WEP key as it was typed: its characters for 5 or 13, its hexadecimal text for 10
// or 26, nothing else.
std::string TypedWepKey(const std::string& bytes, int typedLength) {
    if (typedLength == kWepKeyBytes64 || typedLength == kWepKeyBytes128)
        return bytes.substr(0, size_t(typedLength));
    if (typedLength != kWepHexDigits64 && typedLength != kWepHexDigits128)
        return {};
    // 10 digits stand for 5 bytes and 26 for 13, which is the most the buffer holds. If fewer
    // bytes are stored, the rest of the key reads as zeros.
    const int count = typedLength / 2;
    uint8_t key[kWepKeyBytes128] = {};
    std::copy_n(bytes.begin(), std::min(bytes.size(), size_t(count)), key);
    char text[kWepHexDigits128 + 1] = {};
    BytesToHexText(key, count, text, typedLength, 1);
    return std::string(text, size_t(typedLength));
}

void PasswordHashOfDriver(const char* passphrase, int length, const char* ssid, int ssidLength,
                          uint8_t out[32]) {
    SV_PasswordHash(passphrase, length, ssid, ssidLength, out);
}

// g_workProfile holds the classic part of a record (kClassicProfileRecordSize bytes): its fields
// are reached in place, whole records pass through copies.
ProfileRecord& WorkProfile() {
    return *reinterpret_cast<ProfileRecord*>(g_workProfile);
}

// The record starts zeroed because the copy fills only its classic part; anything beyond that
// stays zero.
ProfileRecord CopyOfWorkProfile() {
    ProfileRecord record{};
    std::memcpy(&record, g_workProfile, kClassicProfileRecordSize);
    return record;
}

// The wizard's entries as the record build reads them; `infrastructure` as the caller decides.
WizardEntries ReadWizardEntries(const TMain_Form& form, bool infrastructure) {
    WizardEntries entries;
    entries.profileName = form.Profile_name->Text;
    entries.ssid = form.net_ssid->Text;
    entries.infrastructure = infrastructure;
    entries.channelText = form.adhoc_channel->Text;
    // An empty channel text keeps the wizard's channel.
    entries.fallbackChannel = ChannelOfText(g_selChannel, 0);
    entries.transmitKey = form.Key_Index->Text;
    const std::string security = form.Authentication->Text;
    // The list shows the disabled choice in the interface's own words, while the record build
    // expects the fixed word "DISABLE".
    entries.security = security == form.Text("Label107") ? "DISABLE" : security;
    entries.encryption = form.Encryption->Text;
    entries.encryption2 = form.Encryption2->Text;
    // Only the first key edit is read here. For WEP, BuildFromPages replaces it with the four
    // prepared keys.
    entries.keys[0] = form.Net_Key_1->Text;
    entries.eapType = form.Pro_8021x_EAPType->Text;
    entries.tunnelIndex = form.Pro_8021x_Tunnel->ItemIndex;
    entries.userName = form.Pro_8021x_username->Text;
    entries.identity = form.Pro_8021x_Identity->Text;
    entries.password = form.Pro_8021x_password->Text;
    entries.certificateIndex = form.Pro_8021x_cer->ItemIndex;
    return entries;
}

// Builds g_workProfile from the pages; false after the failure's box.
bool BuildFromPages(TMain_Form& form, bool infrastructure) {
    // Set before any check, so the profile timer rebuilds the list even after a failed build.
    g_profileListDirty = 1;
    WizardEntries entries = ReadWizardEntries(form, infrastructure);
    // The WEP keys are prepared only for a record that has its name and SSID, so those checks
    // speak first.
    if (entries.security == "WEP" && !entries.profileName.empty() && !entries.ssid.empty()) {
        if (!form.PrepareWepKeys())
            return false;
        // The typed lengths travel with the key bytes because TypedWepKey needs them to show the
        // keys again as they were entered.
        for (int i = 0; i < kWizardKeyCount; ++i) {
            entries.keys[i] = g_selKeys[i];
            entries.typedKeyLengths[i] = g_selKeyLengths[i];
        }
    }
    ProfileRecord record{};
    const BuildVerdict verdict = BuildWizardRecord(entries, PasswordHashOfDriver, record);
    // The copy comes before the verdict is looked at, so a failed build also replaces what
    // g_workProfile held.
    std::memcpy(g_workProfile, &record, kClassicProfileRecordSize);
    // The local record holds key and password material; wiping it ahead of the verdict covers the
    // failing return as well.
    WipeSecretBytes(&record, sizeof record);
    if (!verdict.ok) {
        form.ShowWizardError(form.MessageText(verdict.message), form.MessageText(verdict.title));
        return false;
    }
    // The index goes in after the copy above, which would otherwise overwrite it.
    if (WorkProfile().Flags.Dot1x())
        form.StoreCertificateIndex();
    return true;
}

} // namespace

// Returns false, after a box, when the wizard's channel is not in the driver's list; the callers
// then do not open the security page. The lists and entries have been emptied by that time.
bool TMain_Form::PrepareSecurityPage() {
    Authentication->Items.Clear();
    Encryption->Items.Clear();
    adhoc_channel->Items.Clear();
    EmptySecurityEntries(*this);

    unsigned char channels[kSvMaxChannels] = {};
    // Clamping keeps a negative or too large count from driving the loops below outside the array.
    const int count = std::clamp(SV_GetChannelList(channels), 0, kSvMaxChannels);
    const int channelIndex = ChannelListIndex(channels, count, g_selChannel);
    if (channelIndex < 0) {
        char text[128];
        std::snprintf(text, sizeof text, kInvalidChannelFormat, g_selChannel.substr(0, 16).c_str());
        sv::win::ShowMessageBox(Handle(), text, kInvalidChannelTitle, MB_OK | MB_ICONERROR);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        adhoc_channel->Items.Add(std::to_string(channels[i]));
        WaitWithMessages(kChannelItemWaitMs);
    }
    // The items were added in the order of the channels array, so the index found there is also
    // the list's. With channels 1 to 11, "6" is item 5.
    adhoc_channel->ItemIndex = channelIndex;

    const std::string disabled = Text("Label107");
    const bool adHoc = g_selNetType == Text("Label105");
    for (const std::string& entry : SecurityEntries(adHoc, SV_AP_GetIsAPMode() != 0, disabled))
        Authentication->Items.Add(entry);
    // The choice depends on the entries added just above: the text must be in the list to be
    // found.
    SelectText(Authentication, SecurityEntryOfChoice(g_selSecurity, disabled));
    // An open network overrides the selection just made with the first entry and gets a single
    // encryption text.
    if (g_selCipher == "DISABLE") {
        Authentication->ItemIndex = 0;
        Encryption->Items.Add(Text("Label109"));
        Encryption->ItemIndex = 0;
    }

    const std::string chosen = Authentication->Text;
    // These flags are changed in place and last only until BuildFromPages copies a newly built
    // record over g_workProfile.
    ProfileFlags& flags = WorkProfile().Flags;
    if (chosen == "WPA2-PSK") {
        flags.SetDot1x(false);
        flags.SetDot1xKind(0);
    } else if (IsDot1xSecurity(chosen)) {
        flags.SetDot1x(true);
        if (chosen == "802.1x")
            flags.SetDot1xKind(kDot1xWep);
        // Editing brings back the stored EAP choices; a new profile starts from the first items.
        if (g_wizardEditing) {
            SelectText(Pro_8021x_EAPType, g_selEapType);
            SelectItem(Pro_8021x_Tunnel, g_selTunnel);
            // For TLS, and for PEAP with tunnel 2, L6_Next_BtnClick selects the stored certificate
            // again after filling its list.
            if (chosen == "WPA2")
                SelectItem(Pro_8021x_cer, g_selCertIndex);
        } else {
            SelectItem(Pro_8021x_EAPType, 0);
            SelectItem(Pro_8021x_cer, 0);
        }
        Pro_8021x_username->Text = g_selUserName.substr(0, kUserNameTextMax);
        Pro_8021x_Identity->Text = g_selIdentity.substr(0, kIdentityTextMax);
        Pro_8021x_password->Text = g_selPassword.substr(0, kPasswordTextMax);
    }

    if (g_wizardEditing && g_selSecurity == "WEP") {
        TEdit* keys[] = {Net_Key_1, Net_Key_2, Net_Key_3, Net_Key_4};
        // The last key with a known length decides. Typed lengths 5, 0, 0 and 26 give the 128-bit
        // item; with no known length, -1 leaves the length list and the edits' limits alone.
        int lengthItem = -1;
        for (int i = 0; i < kWizardKeyCount; ++i) {
            const int typed = g_selKeyLengths[i];
            keys[i]->Text = TypedWepKey(g_selKeys[i], typed);
            if (typed == kWepKeyBytes64 || typed == kWepHexDigits64)
                lengthItem = kKeyLengthItem64;
            else if (typed == kWepKeyBytes128 || typed == kWepHexDigits128)
                lengthItem = kKeyLengthItem128;
        }
        SelectItem(Key_Index, g_selKeyIndex);
        if (lengthItem >= 0) {
            Key_Length->ItemIndex = lengthItem;
            // The limit is the hexadecimal length, the longer of the two forms, so a key of 5
            // characters fits under the limit of 10.
            for (TEdit* key : keys)
                key->MaxLength = lengthItem == kKeyLengthItem64 ? kWepHexDigits64 : kWepHexDigits128;
        }
    }
    // The stored key goes into both edits, each cut to its own limit.
    if (g_wizardEditing && (g_selCipher == "TKIP" || g_selCipher == "AES")) {
        Net_Key_1->Text = g_selKeys[0].substr(0, kWizardKeyTextMax);
        Passphrase->Text = g_selKeys[0].substr(0, kPassphraseTextMax);
    }
    // AuthenticationSelect runs the same pair after a choice by hand; here they follow once the
    // choice and the texts are in place.
    SetupKeyPage();
    SetupKeyEntries();
    if (g_wizardEditing) {
        // A stored certificate name is what marks the profile as using one; the tick and the list
        // follow it.
        const bool certificate = !g_selCertificate.empty();
        Cert_Check->Checked = certificate;
        Pro_8021x_cer->Enabled = certificate;
    }
    return true;
}

bool TMain_Form::BuildWizardProfile() {
    TEdit* keys[] = {Net_Key_1, Net_Key_2, Net_Key_3, Net_Key_4};
    std::string typed[kWizardKeyCount];
    // The texts are kept across the build so that the later one, in SaveWizardProfile, starts from
    // what was typed.
    for (int i = 0; i < kWizardKeyCount; ++i)
        typed[i] = keys[i]->Text;
    if (!BuildFromPages(*this, !Adhoc_check->Checked))
        return false;
    // Only checked here: the done page's buttons build it again to store it.
    for (int i = 0; i < kWizardKeyCount; ++i)
        keys[i]->Text = typed[i];
    return true;
}

// Returns true only when SaveProfile reports success. The survey connection relies on this: it
// drops the last stored record only after a true result.
bool TMain_Form::SaveWizardProfile() {
    // Here the network type comes from g_selNetType, not from the radio as in BuildWizardProfile;
    // the radios' click handlers set it.
    if (!BuildFromPages(*this, g_selNetType == Text("Label104")))
        return false;
    // Both calls must come before the copy below, since the copy is what gets stored.
    if (WorkProfile().Flags.Dot1x()) {
        Setup8021xRows();
        StoreChosenCertificateName();
    }
    // Cleared even if storing fails, but not if the build fails. g_wizardEditing is left for the
    // callers to clear.
    g_wizardAdding = false;
    ProfileRecord record = CopyOfWorkProfile();
    const bool stored = SaveProfile(record);
    WipeSecretBytes(&record, sizeof record);
    return stored;
}

void TMain_Form::StoreCertificateIndex() {
    WorkProfile().EapCertificateIndex = Pro_8021x_cer->ItemIndex;
}

// The leading :: picks the free function; without it the name would find this method, which takes
// no arguments.
void TMain_Form::StoreChosenCertificateName() {
    ::StoreChosenCertificateName(WorkProfile(), ReadCertificateNames());
}
