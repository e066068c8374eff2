/*
 * Turns one profile record into the state of the editor's controls and back, and applies the rules
 * that tie the controls together. Initialize fills the fixed lists and loads an empty record;
 * LoadProfile copies a record into m_record, fills m_view from it and then runs the handlers so
 * that the other controls follow. A change runs down the chain of network type, authentication,
 * encryption and EAP type, writing flags into the record on the way. Between calls the WEP keys
 * are held as hexadecimal text in m_keyTexts, one per key index. OnOK checks the view and
 * completes the record.
 */
#include "current/pages/network_property_model.h"

#include "common/hex_text.h"
#include "common/secure_wipe.h"
#include "common/sha1.h"
#include "current/engine/core/channel_frequency.h"
#include "current/skin/network_property_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Looked for anywhere in the profile name by ApplyHostedNetworkRule, not compared with the whole
// name.
constexpr char kHostedNetworkMarker[] = "HOSTED_NETWORK_PROFILE";
constexpr int kOsCodeWindows7 = 109;
constexpr int kMaxKeyTextChars = 99;
constexpr int kMaxNameChars = 49;
constexpr int kMaxSsidChars = 32;
constexpr int kMaxPassphraseChars = 255;
constexpr int kWpaPassphraseMin = 8;
// 64 characters are the hexadecimal form of the 32-byte key itself; a passphrase that is hashed
// has 8 to 63.
constexpr int kWpaPassphraseMax = 64;
// 13 characters become 26 hexadecimal digits, the longer of the two WEP key sizes.
constexpr int kAsciiKeyLimit = 13;
constexpr int kShortKeyBytes = 5;
constexpr int kLongKeyBytes = 13;
constexpr int kShortKeyDigits = 10;
constexpr int kLongKeyDigits = 26;
constexpr int kChipWithAutoChannel = 2;
constexpr char kMessageBox[] = "MessageBox";

// The position in this list is the number stored in the record's flags, as it is for the PEAP list
// below. Reordering either list would change the meaning of stored profiles.
const std::vector<std::string> kTtlsInnerNames = {"CHAP", "MSCHAP", "MSCHAP-V2", "PAP"};
const std::vector<std::string> kPeapInnerNames = {"MD5", "GTC", "TLS", "MSCHAP-V2"};
// The EAP TYPE list; position p is EAP type p + 1.
const std::vector<std::string> kEapTypeEntries = {"GTC", "TLS", "LEAP", "TTLS", "PEAP"};
const std::vector<std::string> kKeyIndexEntries = {"1", "2", "3", "4"};
const std::vector<std::string> kKeyLengthEntries = {"64 Bits", "128 Bits"};

// An empty part counts as not found. Without that test, find would report a match at position 0
// and an empty text would match whatever entry is selected.
bool Contains(const std::string& text, const std::string& part) {
    return !part.empty() && text.find(part) != std::string::npos;
}

std::string Limited(const std::string& text, size_t chars) {
    return text.substr(0, std::min(text.size(), chars));
}

// True for an empty text, so callers that need a key must check the length as well. The cast
// matters because isxdigit is undefined for a negative char.
bool AllHexDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// The bytes are overwritten before clear, which by itself sets the length to zero and leaves the
// old characters in the buffer.
void WipeText(std::string& text) {
    if (!text.empty())
        WipeSecretBytes(&text[0], text.size());
    text.clear();
}

// One-digit channels get a second space, so that the frequencies of channels 9 and 10 start in the
// same column where digits and spaces are equally wide.
std::string ChannelEntry(int channel) {
    char text[32];
    std::snprintf(text, sizeof text, channel < 10 ? "%d  (%dMHz)" : "%d (%dMHz)", channel,
                  ChannelToFrequency(channel));
    return text;
}

// The count may be at most 13, since the buffer holds 26 digits and a terminator. A 5-byte key
// gives 10 digits.
std::string KeyBytesToText(const uint8_t* bytes, int count) {
    char text[kLongKeyDigits + 1] = {};
    BytesToHexText(bytes, count, text, count * 2, 1);
    return std::string(text, count * 2);
}

// The controls of the WEP key entry, which several rules switch off together.
void DisableWepEntry(EditorView& v) {
    // The key length and its label are hidden as well as disabled, because they are shown only
    // while a WEP key is made from a passphrase. OnEncryptionSelChange shows them again.
    for (int id : {IDC_NP_KEY_INDEX, IDC_NP_ASCII, IDC_NP_PASSPHRASE_KEY, IDC_NP_KEY_ENTRY, IDC_NP_KEY,
                   IDC_NP_KEY_CONFIRM})
        v.Enable(id, false);
    for (int id : {IDC_NP_KEY_LENGTH, IDC_NP_KEY_LENGTH_LABEL}) {
        v.Enable(id, false);
        v.Show(id, false);
    }
}

} // namespace

// ---- ChoiceList and EditorView ----

const std::string& ChoiceList::SelectedText() const {
    // A static empty string, so that the function can return a reference when nothing is selected.
    static const std::string kNone;
    return HasSelection() ? items[selection] : kNone;
}

// Takes the whole text, unlike AuthKind, and the first equal entry. A text that is missing from
// the list clears the selection rather than keeping the old one.
bool ChoiceList::SelectText(const std::string& text) {
    auto found = std::find(items.begin(), items.end(), text);
    selection = found == items.end() ? -1 : static_cast<int>(found - items.begin());
    return selection >= 0;
}

// A position outside the list means no selection. Callers rely on this to pass record values
// unchecked, such as a certificate index of -1 or a position in an empty list.
void ChoiceList::Select(int position) {
    selection = position >= 0 && position < static_cast<int>(items.size()) ? position : -1;
}

// The old selection is dropped because its position may stand for another entry in the new list. A
// caller that wants one must select after the reset.
void ChoiceList::Reset(std::vector<std::string> entries) {
    items = std::move(entries);
    selection = -1;
}

// An id that no rule has touched yields the default state, and the lookup adds no entry to the
// map.
ControlState EditorView::Control(int id) const {
    auto found = controls.find(id);
    return found == controls.end() ? ControlState{} : found->second;
}

// Gives an entry a number that does not depend on its list position, which shifts with the
// switches: 0 open, 1 shared key, 2 WPA-PSK, 3 WPA2-PSK, 4 WPA 802.1X, 5 WPA2 802.1X, 6 WEP
// 802.1X, -1 unknown. Ad hoc entries use the same numbers, with 3 for WPA2 Personal.
int AuthKind(const std::string& entry, bool adHoc, const SecurityTexts& texts) {
    if (adHoc) {
        if (Contains(entry, texts.openSystem))
            return 0;
        if (Contains(entry, kNpAuthWpa2Personal))
            return 3;
        return -1;
    }
    const std::string names[] = {texts.openSystem, texts.sharedKey,  kNpAuthWpaPsk,  kNpAuthWpa2Psk,
                                 kNpAuthWpa8021x,  kNpAuthWpa28021x, kNpAuthWep8021x};
    // The names are matched as parts of the entry, so when several fit, the one with the lowest
    // number wins.
    for (int kind = 0; kind < 7; ++kind)
        if (Contains(entry, names[kind]))
            return kind;
    return -1;
}

// ---- Model ----

NetworkPropertyModel::NetworkPropertyModel(EditorEnvironment& environment, const SecurityTexts& texts,
                                           const EditorSwitches& switches)
    : m_env(environment), m_texts(texts), m_switches(switches) {}

// The keys, passphrases and passwords the editor held, and the record built from them.
NetworkPropertyModel::~NetworkPropertyModel() {
    // Strings free their memory without clearing it, so the secrets are overwritten here before
    // the members go.
    for (std::string& text : m_keyTexts)
        WipeText(text);
    EditorView& v = m_view;
    for (std::string* text :
         {&v.keyEntry, &v.key, &v.keyConfirm, &v.passphrase, &v.passphraseConfirm, &v.password})
        WipeText(*text);
    WipeSecretBytes(&m_record, sizeof m_record);
}

// Station and access-point mode have separate switches, and the adapter's present mode decides
// which one counts, whatever kind of profile is loaded.
bool NetworkPropertyModel::Wpa2Enabled() {
    return m_env.ApMode() ? !m_switches.apWpa2Disabled : !m_switches.wpa2Disabled;
}

// Access-point profiles and an adapter in access-point mode get the access point's choices.
bool NetworkPropertyModel::ApList() {
    return m_apProfile || m_env.ApMode();
}

// With WPA2 on and the page ready, positions equal the AuthKind numbers 0 to 6. With WPA2 off,
// both WPA2 entries drop out, so WPA 802.1X moves from 4 to 3 and WEP 802.1X from 6 to 4. Code
// that selects by position has to allow for this.
std::vector<std::string> NetworkPropertyModel::InfrastructureAuthNames() {
    std::vector<std::string> names = {m_texts.openSystem, m_texts.sharedKey, kNpAuthWpaPsk};
    if (!m_switches.wpa2Disabled)
        names.push_back(kNpAuthWpa2Psk);
    if (m_pageReady) {
        names.push_back(kNpAuthWpa8021x);
        if (!m_switches.wpa2Disabled)
            names.push_back(kNpAuthWpa28021x);
        names.push_back(kNpAuthWep8021x);
    }
    return names;
}

std::string NetworkPropertyModel::Text(const char* key, const char* fallback) {
    return m_env.Text(kMessageBox, key, fallback);
}

void NetworkPropertyModel::Box(const char* titleKey, const char* titleDefault, const std::string& text,
                               bool closeSameTitle) {
    EditorBox box;
    box.title = Text(titleKey, titleDefault);
    box.text = text;
    box.closeSameTitle = closeSameTitle;
    m_env.ShowBox(box);
}

// Both parts end in a space and a line break, so "A" and "B" give "A \nB \n".
std::string NetworkPropertyModel::Joined(const char* key1, const char* default1, const char* key2,
                                         const char* default2) {
    return Text(key1, default1) + " \n" + Text(key2, default2) + " \n";
}

void NetworkPropertyModel::Initialize(const std::vector<uint8_t>& channels) {
    // The channels come first because LoadProfile, reached through ResetToNewProfile, looks up the
    // record's channel in this list.
    m_channels = channels;
    std::vector<std::string> entries;
    for (uint8_t channel : m_channels)
        entries.push_back(ChannelEntry(channel));
    m_view.channel.Reset(entries);
    m_view.keyIndex.Reset(kKeyIndexEntries);
    m_view.keyLength.Reset(kKeyLengthEntries);
    m_view.keyLength.Select(0);
    m_view.eapType.Reset(kEapTypeEntries);
    m_view.eapType.Select(0);
    m_view.asterisk = true;
    bool offered = m_env.AsteriskOffered();
    m_view.Enable(IDC_NP_ASTERISK, offered);
    m_view.Show(IDC_NP_ASTERISK, offered);
    for (std::string& text : m_keyTexts)
        text.clear();
    // Set before the reset, since InfrastructureAuthNames leaves out the 802.1X entries until the
    // page is ready.
    m_pageReady = true;
    ResetToNewProfile();
}

void NetworkPropertyModel::ResetToNewProfile() {
    // The record starts as zeros, which means key index 0 and no privacy. The infrastructure flag
    // must be set, or LoadProfile would take the record for an ad hoc one and lock its name.
    ProfileRecord fresh{};
    fresh.Flags.SetInfrastructure(true);
    LoadProfile(&fresh, false, true, true);
}

void NetworkPropertyModel::ShowKeyOfCurrentIndex() {
    m_view.key = m_keyTexts[m_currentKeyIndex];
    m_view.keyConfirm = m_keyTexts[m_currentKeyIndex];
}

// The record must not be null; it is copied, and the caller's own stays unchanged. The steps
// depend on their order: lists and selections are set first, then the handlers run on them, and
// what the handlers would overwrite comes last.
void NetworkPropertyModel::LoadProfile(const ProfileRecord* record, bool apProfile, bool nameEditable,
                                       bool ssidEditable) {
    EditorView& v = m_view;
    // 1. The record and the flags.
    v.keyEntry.clear();
    v.adHoc = false;
    m_record = *record;
    m_apProfile = apProfile;
    m_nameEditable = nameEditable;
    m_ssidEditable = ssidEditable;
    ProfileRecord& r = m_record;
    // 2. Asterisks and key texts.
    v.asterisk = true;
    bool offered = m_env.AsteriskOffered();
    v.Enable(IDC_NP_ASTERISK, offered);
    v.Show(IDC_NP_ASTERISK, offered);
    for (std::string& text : m_keyTexts)
        text.clear();
    // 3. Name and SSID.
    v.profileName = std::string(r.ProfileName, ProfileTextLength(r.ProfileName));
    v.ssid = std::string(r.Ssid, ProfileTextLength(r.Ssid));
    for (int id : {IDC_NP_PROFILE_NAME, IDC_NP_SSID, IDC_NP_AD_HOC})
        v.Enable(id, true);
    // An ad hoc record has no name of its own to edit, so its name is locked even when the caller
    // allows editing. Its network type is locked too.
    if (!nameEditable || !r.Flags.Infrastructure()) {
        v.Enable(IDC_NP_PROFILE_NAME, false);
        v.Enable(IDC_NP_AD_HOC, false);
    }
    // A locked SSID stays editable when it is empty, as for a network that hides its name;
    // otherwise the user could not supply one.
    if (!ssidEditable && !v.ssid.empty()) {
        v.Enable(IDC_NP_SSID, false);
        v.Enable(IDC_NP_AD_HOC, false);
    }
    // 4. Channel.
    if (m_env.ApMode() && m_env.ChipCode() == kChipWithAutoChannel) {
        // The adapter's current channel replaces the record's own, so the list shows the channel
        // in use.
        r.Channel = static_cast<uint16_t>(m_env.CurrentChannel());
        v.Show(IDC_NP_AUTO_CHANNEL, true);
        v.autoChannel = m_env.AutoChannel();
        v.Enable(IDC_NP_CHANNEL, !v.autoChannel);
    } else {
        v.Enable(IDC_NP_CHANNEL, true);
        v.Show(IDC_NP_AUTO_CHANNEL, false);
        v.autoChannel = false;
    }
    auto channel = std::find(m_channels.begin(), m_channels.end(), r.Channel);
    // A channel the adapter does not offer falls back to the first entry. With an empty channel
    // list, Select leaves nothing selected.
    v.channel.Select(channel == m_channels.end() ? 0 : static_cast<int>(channel - m_channels.begin()));
    // 5. Key index (an index outside 0-3 selects nothing and works on key 0) and network type.
    // A surveyed network gets key 1, as a new record does, so its transmit key shows at once.
    v.keyIndex.Select(r.DefaultKeyIndex == kProfileKeyIndexFromSurvey ? 0 : r.DefaultKeyIndex);
    // This value indexes m_keyTexts, so it must stay within 0 to 3 even when the list shows no
    // selection.
    m_currentKeyIndex = r.DefaultKeyIndex < 4 ? r.DefaultKeyIndex : 0;
    if (!r.Flags.Infrastructure())
        v.adHoc = true;
    // 6. WEP keys as text.
    if (r.Flags.Privacy()) {
        for (int i = 0; i < 4; ++i) {
            // A stored length of 5 is read as 5 bytes and other nonzero lengths as 13. A length of
            // zero leaves the text empty, which means no key at this index.
            if (r.WepKeyLength[i] > 0)
                m_keyTexts[i] = KeyBytesToText(
                    r.WepKey[i], r.WepKeyLength[i] == kShortKeyBytes ? kShortKeyBytes : kLongKeyBytes);
        }
    }
    ShowKeyOfCurrentIndex();
    v.hexClearOnType = v.asterisk && !v.key.empty();
    // 7. Authentication list and selection.
    if (r.DefaultKeyIndex == kProfileKeyIndexFromSurvey)
        SelectSurveyAuthentication();
    else
        SelectLoadedAuthentication();
    // 8. Passphrase: a stored one is typed and confirmed anew to change it.
    v.passphrase = std::string(r.Passphrase, ProfileTextLength(r.Passphrase));
    v.passphraseConfirm = v.passphrase;
    // A disabled confirmation marks a passphrase that came from the record. OnPassphraseSetFocus
    // looks at this state to decide whether to clear both edits.
    v.Enable(IDC_NP_WPA_KEY_CONFIRM, v.passphrase.empty());
    // 9. The handlers bring the other controls in step.
    OnAdHoc();
    // This handler clears the 802.1X flag and sets it again to suit the selected entry. It has to
    // run before OnEapTypeSelChange, which returns at once without that flag.
    OnAuthenticationSelChange();
    OnEapTypeSelChange();
    // Restored only now because OnEapTypeSelChange sets the check box from the EAP type and would
    // overwrite the stored choice.
    v.useCertificate = r.ValidateServerCertificate != 0;
    OnUseCertificate();
    // 10. The soft access point's hosted-network profile keeps its settings.
    ApplyHostedNetworkRule();
    // 11. Certificates.
    FillCertificateList();
    // Filling the list has just selected its first entry, so the record's certificate is selected
    // again, provided that it still exists in the list.
    if (r.Flags.Dot1x() && r.EapCertificateIndex >= 0 &&
        r.EapCertificateIndex < static_cast<int>(v.certificate.items.size()))
        v.certificate.Select(r.EapCertificateIndex);
}

void NetworkPropertyModel::SelectSurveyAuthentication() {
    EditorView& v = m_view;
    ProfileRecord& r = m_record;
    // Replaces the survey mark with a real index. LoadProfile must therefore test for the mark
    // before calling this method.
    r.DefaultKeyIndex = 0;
    m_currentKeyIndex = 0;
    FillAuthenticationList();
    if (!r.Flags.Infrastructure()) {
        v.authentication.Select(r.Flags.Authentication() == kAuthWpa2Psk ? 1 : 0);
        return;
    }
    bool station = !m_env.ApMode();
    // The first matching branch wins, so the order is a ranking: a network that offers both
    // WPA2-PSK and WPA-PSK is loaded as WPA2-PSK. When no branch matches, the list keeps no
    // selection.
    int management = r.KeyMgmtCode;
    int cipher = r.CipherCode[0];
    if (management == 0) {
        v.authentication.Select(0);
    } else if (cipher & 0x02) {
        v.authentication.Select(1);
    } else if (management & kKeyMgmtWpa2Psk) {
        v.authentication.Select(3);
    } else if (management & kKeyMgmtWpaPsk) {
        v.authentication.Select(2);
    } else if (management & kKeyMgmtWpa) {
        r.Flags.SetDot1x(true);
        r.Flags.SetDot1xKind(kDot1xWpa);
        r.Flags.SetCipher((cipher & kCipherCodeAes) ? kCipherAes : kCipherTkip);
        // A station without WPA2 has no WPA2-PSK entry, so WPA 802.1X stands at position 3 instead
        // of 4.
        v.authentication.Select(!station || !Wpa2Enabled() ? 3 : 4);
        FillCertificateList();
        v.certificate.Select(r.EapCertificateIndex);
    } else if ((management & kKeyMgmtWpa2) && station && Wpa2Enabled()) {
        r.Flags.SetDot1x(true);
        r.Flags.SetDot1xKind(kDot1xWpa2);
        // TKIP is taken only when it is offered without AES. If neither bit is set, WPA2 gets AES
        // here, whereas the WPA branch above gets TKIP.
        bool aes = (cipher & kCipherCodeAes) || !(cipher & kCipherCodeTkip);
        r.Flags.SetCipher(aes ? kCipherAes : kCipherTkip);
        v.authentication.Select(5);
        FillCertificateList();
        v.certificate.Select(r.EapCertificateIndex);
    }
}

// The authentication entries for the record's network type; access points offer no 802.1X.
void NetworkPropertyModel::FillAuthenticationList() {
    // WPA2 Personal is at position 1 of this list, which is why both callers select 1 for
    // kAuthWpa2Psk and 0 otherwise.
    if (!m_record.Flags.Infrastructure()) {
        m_view.authentication.Reset({m_texts.openSystem, kNpAuthWpa2Personal});
        return;
    }
    if (!ApList()) {
        m_view.authentication.Reset(InfrastructureAuthNames());
        return;
    }
    // With WPA-PSK switched off, WPA2-PSK moves from position 3 to 2, so
    // SelectLoadedAuthentication selects by text.
    std::vector<std::string> names = {m_texts.openSystem, m_texts.sharedKey};
    if (!m_switches.apWpaPskDisabled)
        names.push_back(kNpAuthWpaPsk);
    if (!m_switches.apWpa2Disabled)
        names.push_back(kNpAuthWpa2Psk);
    m_view.authentication.Reset(names);
}

void NetworkPropertyModel::SelectLoadedAuthentication() {
    EditorView& v = m_view;
    const ProfileRecord& r = m_record;
    FillAuthenticationList();
    if (!r.Flags.Infrastructure()) {
        v.authentication.Select(r.Flags.Authentication() == kAuthWpa2Psk ? 1 : 0);
        return;
    }
    // The 802.1X flag must be tested before the authentication number. OnOK stores 1 for both
    // shared key and WPA2 802.1X, and 2 for both WPA-PSK and WEP 802.1X, so the number alone is
    // ambiguous.
    if (r.Flags.Dot1x()) {
        uint32_t kind = r.Flags.Dot1xKind();
        if (kind == kDot1xWpa)
            v.authentication.SelectText(kNpAuthWpa8021x);
        else if (kind == kDot1xWpa2 && !m_env.ApMode() && Wpa2Enabled())
            v.authentication.SelectText(kNpAuthWpa28021x);
        else if (kind == kDot1xWep)
            v.authentication.SelectText(kNpAuthWep8021x);
        // The list starts at type 1. A stored type of 0 becomes position -1, which selects
        // nothing.
        v.eapType.Select(static_cast<int>(r.Flags.EapType()) - 1);
        v.password = std::string(r.EapPassword, ProfileTextLength(r.EapPassword));
        v.identity = std::string(r.EapIdentity, ProfileTextLength(r.EapIdentity));
        v.userName = std::string(r.EapUserName, ProfileTextLength(r.EapUserName));
        return;
    }
    const std::string byAuthentication[] = {m_texts.openSystem, m_texts.sharedKey, kNpAuthWpaPsk,
                                            kNpAuthWpa2Psk};
    // The number is used as an index without a check, so it must be 0 to 3, the range OnOK writes.
    v.authentication.SelectText(byAuthentication[r.Flags.Authentication()]);
}

// Has to run after the handlers in LoadProfile, because they show and enable some of the same
// controls again.
void NetworkPropertyModel::ApplyHostedNetworkRule() {
    if (m_env.OsCode() < kOsCodeWindows7 || !Contains(m_view.profileName, kHostedNetworkMarker))
        return;
    for (int id : {IDC_NP_AD_HOC, IDC_NP_CHANNEL_LABEL, IDC_NP_CHANNEL, IDC_NP_AUTO_CHANNEL,
                   IDC_NP_KEY_LENGTH_LABEL, IDC_NP_KEY_LENGTH, IDC_NP_KEY_INDEX, IDC_NP_KEY_INDEX_LABEL,
                   IDC_NP_ASCII, IDC_NP_PASSPHRASE_KEY, IDC_NP_KEY_ENTRY})
        m_view.Show(id, false);
    m_view.Enable(IDC_NP_AUTHENTICATION, false);
    m_view.Enable(IDC_NP_ENCRYPTION, false);
}

// ---- Network type and security ----

void NetworkPropertyModel::OnAdHoc() {
    EditorView& v = m_view;
    if (m_apProfile || !v.authentication.HasSelection())
        return;
    // The selected entry still comes from the list of the previous network type, while adHoc
    // already holds the new one. An entry with no counterpart in the new type gives -1 and ends up
    // as WPA2.
    int kind = AuthKind(v.authentication.SelectedText(), v.adHoc, m_texts);
    // A station joins an infrastructure network on the channel its access point uses, so the
    // choice matters only for ad hoc. During loading this overrides what LoadProfile set for the
    // channel.
    v.Enable(IDC_NP_CHANNEL, v.adHoc);
    v.Show(IDC_NP_PROFILE_NAME_LABEL, !v.adHoc);
    v.Show(IDC_NP_PROFILE_NAME, !v.adHoc);
    // The record must follow at once, since FillAuthenticationList and the checks during loading
    // go by this flag and not by the check box.
    m_record.Flags.SetInfrastructure(!v.adHoc);
    if (v.adHoc) {
        v.authentication.Reset({m_texts.openSystem, kNpAuthWpa2Personal});
        if (kind == 0) {
            v.authentication.Select(0);
        } else {
            v.authentication.Select(1);
            // Position 0 counts as a WPA cipher in OnEncryptionSelChange below. A leftover
            // position from the previous list would be read against the new authentication entry.
            v.encryption.Select(0);
        }
        if (kind == 3) {
            v.encryption.Reset({kNpEncryptionAes});
            v.encryption.Select(0);
        }
    } else {
        v.authentication.Reset(InfrastructureAuthNames());
        const std::string byKind[] = {m_texts.openSystem, m_texts.sharedKey, kNpAuthWpaPsk,  kNpAuthWpa2Psk,
                                      kNpAuthWpa8021x,    kNpAuthWpa28021x,  kNpAuthWep8021x};
        if (kind >= 0) {
            v.authentication.SelectText(byKind[kind]);
        } else {
            v.authentication.SelectText(kNpAuthWpa2Psk);
            v.encryption.Select(0);
        }
        if (kind == 2 || kind == 3) {
            v.encryption.Reset({kind == 2 ? kNpEncryptionTkip : kNpEncryptionAes});
            v.encryption.Select(0);
        }
    }
    OnEncryptionSelChange();
}

void NetworkPropertyModel::OnAuthenticationSelChange() {
    EditorView& v = m_view;
    ProfileRecord& r = m_record;
    // Cleared first, so that leaving an 802.1X entry also ends 802.1X in the record. The 802.1X
    // entries set it again further down.
    r.Flags.SetDot1x(false);
    v.encryption.Reset({});
    if (!v.authentication.HasSelection())
        return;
    int kind = AuthKind(v.authentication.SelectedText(), v.adHoc, m_texts);
    switch (kind) {
    case 0:
        v.encryption.Reset({m_texts.disabled, kNpEncryptionWep});
        v.encryption.Select(r.Flags.Privacy() ? 1 : 0);
        break;
    case 1:
        v.encryption.Reset({kNpEncryptionWep});
        v.encryption.Select(0);
        break;
    case 2:
    case 3:
        if (v.adHoc) {
            v.encryption.Reset({kNpEncryptionAes});
            v.encryption.Select(0);
            break;
        }
        v.encryption.Reset({kNpEncryptionTkip, kNpEncryptionAes});
        // The ciphers of the network decide the preselection. WPA-PSK takes AES when it is offered
        // and TKIP otherwise; WPA2-PSK takes TKIP only when AES is not offered. With no cipher
        // bits set, WPA-PSK therefore gets TKIP and WPA2-PSK gets AES.
        if (kind == 2)
            v.encryption.Select((r.CipherCode[0] & kCipherCodeAes) ? 1 : 0);
        else
            v.encryption.Select(
                (r.CipherCode[0] & kCipherCodeTkip) && !(r.CipherCode[0] & kCipherCodeAes) ? 0 : 1);
        break;
    case 4:
    case 5:
        v.encryption.Reset({kNpEncryptionTkip, kNpEncryptionAes});
        // The flag and the kind are set before OnEapTypeSelChange, which does nothing unless the
        // 802.1X flag is on.
        r.Flags.SetDot1x(true);
        r.Flags.SetDot1xKind(kind == 4 ? kDot1xWpa : kDot1xWpa2);
        v.encryption.Select(r.Flags.Cipher() == kCipherTkip ? 0 : 1);
        OnEapTypeSelChange();
        break;
    default:
        break;
    }
    // The switch has no case for this entry. When the list is still empty from the reset above,
    // WEP becomes its only item and position 0 selects it.
    if (v.authentication.SelectedText() == kNpAuthWep8021x) {
        v.encryption.items.push_back(kNpEncryptionWep);
        r.Flags.SetDot1x(true);
        r.Flags.SetDot1xKind(kDot1xWep);
        v.encryption.Select(0);
        OnEapTypeSelChange();
    }
    // Runs last because it enables and shows controls according to the encryption selected just
    // above.
    OnEncryptionSelChange();
}

void NetworkPropertyModel::SetDot1xControls() {
    EditorView& v = m_view;
    DisableWepEntry(v);
    v.Enable(IDC_NP_CERTIFICATE, true);
    v.Enable(IDC_NP_EAP_TYPE, true);
    v.Enable(IDC_NP_IDENTITY, true);
    v.Enable(IDC_NP_PASSWORD, false);
}

void NetworkPropertyModel::OnEncryptionSelChange() {
    EditorView& v = m_view;
    int kind =
        v.authentication.HasSelection() ? AuthKind(v.authentication.SelectedText(), v.adHoc, m_texts) : -1;
    int position = v.encryption.selection;
    if (m_apProfile)
        v.Enable(IDC_NP_AD_HOC, false);
    // The position is turned into a number in which 1 means WEP. Open with its second entry gives
    // 1, and shared key with its single entry gives 0 + 1 = 1. WPA-PSK gives 2 or 3 and WPA2-PSK 3
    // or 4, so they do not count as WEP.
    int cipher = position;
    if (!v.adHoc && kind >= 1 && kind <= 3)
        cipher = position + kind;
    else if (v.adHoc && kind == 3)
        cipher = position + 3;
    bool wep = cipher == 1;
    // The 802.1X controls start disabled whatever the choice; the blocks at the end enable those
    // that the selected entry needs.
    for (int id : {IDC_NP_CERTIFICATE, IDC_NP_EAP_TYPE, IDC_NP_IDENTITY, IDC_NP_PASSWORD, IDC_NP_USER_NAME,
                   IDC_NP_USE_CERTIFICATE, IDC_NP_TUNNEL})
        v.Enable(id, false);
    if (wep) {
        // While the key is derived from typed text, the key edits show the result and stay closed.
        // With both boxes off, the key is typed directly into them and the entry edit is closed.
        bool typed = v.asciiKey || v.passphraseKey;
        for (int id : {IDC_NP_KEY_INDEX, IDC_NP_ASCII, IDC_NP_PASSPHRASE_KEY})
            v.Enable(id, true);
        v.Enable(IDC_NP_KEY_ENTRY, typed);
        for (int id : {IDC_NP_KEY_LENGTH, IDC_NP_KEY_LENGTH_LABEL}) {
            v.Enable(id, v.passphraseKey);
            v.Show(id, v.passphraseKey);
        }
        v.Enable(IDC_NP_KEY, !typed);
        v.Enable(IDC_NP_KEY_CONFIRM, !typed);
    } else {
        DisableWepEntry(v);
    }
    bool wpa2 = Wpa2Enabled();
    // Two pairs of edits take turns: the passphrase and its confirmation for pre-shared keys, or
    // the WEP key and its confirmation. Exactly one pair is visible.
    bool passphrasePair = kind == 2 || (kind == 3 && wpa2) || (v.adHoc && kind == 1);
    v.Show(IDC_NP_WPA_KEY, passphrasePair);
    v.Show(IDC_NP_WPA_KEY_CONFIRM, passphrasePair);
    v.Show(IDC_NP_KEY, !passphrasePair);
    v.Show(IDC_NP_KEY_CONFIRM, !passphrasePair);
    if (kind == 4 || kind == 5 || kind == 6 || (kind == 3 && !wpa2)) {
        // Must follow the WEP block. AES is at position 1 of the WPA 802.1X list and therefore
        // passes for WEP above, which opens the WEP controls; this call closes them again.
        SetDot1xControls();
        m_record.Flags.SetDot1xKind(kind == 5 ? kDot1xWpa2 : kDot1xWpa);
        OnEapTypeSelChange();
    }
    // The block above stores kDot1xWpa for an entry of kind 6, so the WEP kind has to be written
    // after it.
    if (v.authentication.SelectedText() == kNpAuthWep8021x) {
        SetDot1xControls();
        m_record.Flags.SetDot1x(true);
        m_record.Flags.SetDot1xKind(kDot1xWep);
        OnEapTypeSelChange();
    }
}

// ---- 802.1X ----

void NetworkPropertyModel::OnEapTypeSelChange() {
    EditorView& v = m_view;
    ProfileRecord& r = m_record;
    if (!r.Flags.Dot1x())
        return;
    int position = v.eapType.HasSelection() ? v.eapType.selection : -1;
    // With no selection, the position -1 gives type 0, which matches none of the methods below.
    uint32_t eapType = static_cast<uint32_t>(position + 1);
    bool certificates = eapType == kEapTls || eapType == kEapTtls || eapType == kEapPeap;
    bool tunnelled = eapType == kEapTtls || eapType == kEapPeap;
    v.Enable(IDC_NP_CERTIFICATE, certificates);
    v.Enable(IDC_NP_IDENTITY, true);
    // TLS proves the user's identity with a certificate, so it takes no password.
    v.Enable(IDC_NP_PASSWORD, eapType != kEapTls);
    v.Enable(IDC_NP_USER_NAME, tunnelled);
    v.Enable(IDC_NP_USE_CERTIFICATE, tunnelled);
    // The box is set anew on each run, so a caller that wants a stored or chosen value must apply
    // it afterwards.
    v.useCertificate = tunnelled;
    v.Enable(IDC_NP_TUNNEL, tunnelled);
    if (eapType == kEapTtls) {
        v.tunnel.Reset(kTtlsInnerNames);
        v.tunnel.Select(static_cast<int>(r.Flags.TtlsInner()));
    } else if (eapType == kEapPeap) {
        v.tunnel.Reset(kPeapInnerNames);
        v.tunnel.Select(static_cast<int>(r.Flags.PeapInner()));
    }
    if (certificates) {
        // Filling selects the first entry, so the record's index is selected again and then
        // written back. An index beyond the list is thereby stored as -1.
        FillCertificateList();
        v.certificate.Select(r.EapCertificateIndex);
        OnCertificateSelChange();
    }
    // With TLS inside the tunnel, the user certificate replaces the password. This comes after the
    // general settings above because it takes back three of them.
    if (eapType == kEapPeap && r.Flags.PeapInner() == kPeapTls) {
        v.useCertificate = false;
        v.Enable(IDC_NP_USE_CERTIFICATE, false);
        v.Enable(IDC_NP_PASSWORD, false);
    }
    r.Flags.SetEapType(eapType);
}

void NetworkPropertyModel::OnTunnelSelChange() {
    ProfileRecord& r = m_record;
    if (m_view.tunnel.HasSelection()) {
        // The position is the inner method's number. The EAP type stored by the last
        // OnEapTypeSelChange decides whether it goes to the TTLS or the PEAP field, so each keeps
        // its own choice.
        uint32_t inner = static_cast<uint32_t>(m_view.tunnel.selection);
        if (r.Flags.EapType() == kEapTtls)
            r.Flags.SetTtlsInner(inner);
        else
            r.Flags.SetPeapInner(inner);
    }
    // Applies the special case of TLS inside PEAP. It selects the tunnel entry again from the
    // value just stored.
    OnEapTypeSelChange();
}

void NetworkPropertyModel::OnCertificateSelChange() {
    m_record.EapCertificateIndex = m_view.certificate.HasSelection() ? m_view.certificate.selection : -1;
}

void NetworkPropertyModel::OnUseCertificate() {
    ProfileRecord& r = m_record;
    // These cases return before the record is touched, so ValidateServerCertificate keeps its
    // value.
    if (!r.Flags.Dot1x() || r.Flags.EapType() == kEapTls || r.Flags.PeapInner() == kPeapTls)
        return;
    if (m_view.useCertificate) {
        m_view.Enable(IDC_NP_CERTIFICATE, true);
        FillCertificateList();
        m_view.certificate.Select(r.EapCertificateIndex);
        r.ValidateServerCertificate = 1;
    } else {
        m_view.Enable(IDC_NP_CERTIFICATE, false);
        r.ValidateServerCertificate = 0;
    }
}

void NetworkPropertyModel::FillCertificateList() {
    std::vector<std::string> names = m_env.CertificateNames();
    if (names.size() > kMaxCertificates)
        names.resize(kMaxCertificates);
    m_view.certificate.Reset(names);
    // Selects the first certificate, or nothing when the list is empty. The record is not changed,
    // so callers select its index again after the call.
    m_view.certificate.Select(0);
}

// ---- WEP key entry ----

void NetworkPropertyModel::OnAsciiKey() {
    // The two ways of entering a key exclude each other. Turning one on turns the other off, while
    // turning it off leaves the other alone.
    if (m_view.asciiKey)
        m_view.passphraseKey = false;
    m_view.keyEntry.clear();
    m_view.keyEntryLimit = kAsciiKeyLimit;
    // Opens or closes the entry edit, the key edits and the key length to match the two boxes.
    OnEncryptionSelChange();
}

void NetworkPropertyModel::OnPassphraseKey() {
    if (m_view.passphraseKey)
        m_view.asciiKey = false;
    m_view.keyEntry.clear();
    m_view.keyEntryLimit = 0;
    OnEncryptionSelChange();
}

void NetworkPropertyModel::OnKeyChange() {
    EditorView& v = m_view;
    std::string entry = Limited(v.keyEntry, kMaxKeyTextChars);
    if (v.asciiKey) {
        std::string hex;
        // Each character becomes two digits: "AB" gives "4142", and 5 or 13 characters give the 10
        // or 26 digits the key check accepts. Only the edits are filled here; OnKeyIndexSelChange
        // puts the key into m_keyTexts.
        for (char c : entry) {
            hex.push_back(HexDigit(static_cast<unsigned char>(c) >> 4));
            hex.push_back(HexDigit(static_cast<unsigned char>(c)));
        }
        v.key = hex;
        v.keyConfirm = hex;
        return;
    }
    if (entry.empty()) {
        // Clearing the passphrase removes the keys of all four indexes, since one passphrase had
        // produced them together.
        for (std::string& text : m_keyTexts)
            text.clear();
        v.key.clear();
        v.keyConfirm.clear();
        return;
    }
    // A 64-bit passphrase yields a separate 5-byte key for each index. A 128-bit one yields a
    // single 13-byte key that is stored at all four.
    if (v.keyLength.selection == 0) {
        uint8_t keys[4][16] = {};
        m_env.Passphrase64(entry, keys);
        for (int i = 0; i < 4; ++i)
            m_keyTexts[i] = KeyBytesToText(keys[i], kShortKeyBytes);
    } else if (v.keyLength.selection == 1) {
        uint8_t key[kLongKeyBytes] = {};
        m_env.Passphrase128(entry, key);
        for (std::string& text : m_keyTexts)
            text = KeyBytesToText(key, kLongKeyBytes);
    } else {
        return;
    }
    const std::string& shown = v.keyIndex.HasSelection() ? m_keyTexts[v.keyIndex.selection] : std::string();
    v.key = shown;
    v.keyConfirm = shown;
}

void NetworkPropertyModel::OnAutoChannel() {
    m_view.Enable(IDC_NP_CHANNEL, !m_view.autoChannel);
}

void NetworkPropertyModel::OnPassphraseSetFocus() {
    // An enabled confirmation means that the user is already typing a new passphrase, so returning
    // to the edit must not erase it. The first visit to a stored one clears both edits, because it
    // can be replaced but not edited.
    if (m_view.Control(IDC_NP_WPA_KEY_CONFIRM).enabled)
        return;
    m_view.passphrase.clear();
    m_view.passphraseConfirm.clear();
    m_view.Enable(IDC_NP_WPA_KEY_CONFIRM, true);
}

// The WEP key sizes in the form the key is entered.
std::string NetworkPropertyModel::KeyLengthText(bool ascii) {
    // 40 bits are 5 characters or 10 digits, and 104 bits are 13 characters or 26 digits.
    return Joined(
        "Msg19_Value1",
        "The network password needs to be 40bits or 104bits depending on your network configuration.",
        ascii ? "Msg19_Value2" : "Msg19_Value3",
        ascii ? "This can be entered as 5 or 13 ASCII characters."
              : "This can be entered as 10 or 26 hexadecimal characters.");
}

std::string NetworkPropertyModel::PassphraseInvalidText() {
    return Joined("Msg24_Value1", "WPA(2)-PSK passphrase invalid:", "Msg24_Value2",
                  "Passphrase must be 64 Hexadecimal or 8 to 63 ASCII characters!");
}

// The key check: both edits equal and 0, 10 or 26 hexadecimal digits.
bool NetworkPropertyModel::OnKeyIndexSelChange() {
    EditorView& v = m_view;
    std::string key = Limited(v.key, kMaxKeyTextChars);
    std::string confirm = Limited(v.keyConfirm, kMaxKeyTextChars);
    size_t length = key.size();
    bool lengthFits = length == 0 || length == kShortKeyDigits || length == kLongKeyDigits;
    if (key == confirm && lengthFits && AllHexDigits(key)) {
        // The typed characters belong to the key that is being left, while the edits are about to
        // show another.
        if (v.asciiKey)
            v.keyEntry.clear();
        // The key is stored under the old index before the index moves. Going from key 1 to key 3
        // saves the edits in slot 0, sets the index to 2 and shows slot 2. OnOK calls this with
        // the index unchanged, which simply stores the shown key.
        m_keyTexts[m_currentKeyIndex] = key;
        if (v.keyIndex.HasSelection())
            m_currentKeyIndex = v.keyIndex.selection;
        ShowKeyOfCurrentIndex();
        m_keyCheckPassed = true;
        return true;
    }
    Box("Msg13_Title", "Wireless configuration", KeyLengthText(v.asciiKey));
    // On failure the list goes back to the key still shown in the edits, so that the wrong text
    // can be corrected under its own index.
    v.keyIndex.Select(m_currentKeyIndex);
    m_keyCheckPassed = false;
    return false;
}

// ---- OK ----

bool NetworkPropertyModel::CipherIsTkip() const {
    // Goes by text because the position varies: OnAdHoc can leave a list with a single cipher. Ad
    // hoc networks, and a list with no selection, count as AES.
    return m_view.encryption.SelectedText() == kNpEncryptionTkip && !m_view.adHoc;
}

// Fields are written into the record as the checks pass, so the record is complete only when this
// returns true. The steps build on each other: the SSID must be final before the key is derived
// from it.
bool NetworkPropertyModel::OnOK() {
    EditorView& v = m_view;
    ProfileRecord& r = m_record;
    // Stays 0 unless a failed passphrase check names the edit to return to.
    v.focus = 0;
    // 1-2. Name.
    int position = v.encryption.selection;
    std::string name = Limited(v.profileName, kMaxNameChars);
    // An ad hoc network may go without a name here, as its edit is hidden; it takes its name from
    // the SSID further down.
    if (name.empty() && !v.adHoc) {
        Box("Msg3_Title", "Wireless configuration", Text("Msg16_Value", "Profile name can not be empty !"));
        return false;
    }
    // An SSID longer than its field is refused rather than cut, as the edit's limit does.
    if (v.ssid.size() > static_cast<size_t>(kMaxSsidChars)) {
        Box("Msg3_Title", "Wireless configuration", Text(kSsidTooLongKey, kSsidTooLongText), false);
        return false;
    }
    // 3-6. Name, SSID, channel and key index.
    SetProfileText(r.ProfileName, name.c_str());
    SetProfileText(r.Ssid, v.ssid.c_str());
    // If automatic is off and no channel is selected, the record keeps the channel it had.
    if (v.autoChannel)
        r.Channel = kProfileChannelAuto;
    else if (v.channel.HasSelection() && v.channel.selection < static_cast<int>(m_channels.size()))
        r.Channel = m_channels[v.channel.selection];
    r.DefaultKeyIndex = static_cast<uint16_t>(v.keyIndex.HasSelection() ? v.keyIndex.selection : 0);
    // An empty SSID takes the profile name, cut to 32 characters because a name may have up to 49.
    if (r.Ssid[0] == '\0' && r.ProfileName[0] != '\0')
        SetProfileText(r.Ssid, Limited(name, kMaxSsidChars).c_str());
    if (r.Ssid[0] == '\0') {
        Box("Msg3_Title", "Wireless configuration", Text("Msg26_Value", "SSID  empty !"), false);
        return false;
    }
    size_t ssidLength = ProfileTextLength(r.Ssid);
    for (size_t i = 0; i < ssidLength; ++i) {
        // The cast is needed where char is signed: a byte such as 0xE9 would be negative and pass
        // the comparison.
        if (static_cast<unsigned char>(r.Ssid[i]) >= 0x80) {
            EditorBox box;
            box.title = "Input SSID";
            box.text = "SSID must is ASCII !\n";
            box.closeSameTitle = false;
            box.ownedByDialog = true;
            m_env.ShowBox(box);
            return false;
        }
    }
    // 7. Network type.
    r.Flags.SetInfrastructure(!v.adHoc);
    // The SSID is known to be filled at this point, so an ad hoc profile ends up with a name too.
    if (v.adHoc && r.ProfileName[0] == '\0')
        SetProfileText(r.ProfileName, std::string(r.Ssid, ssidLength).c_str());
    // 8. Authentication.
    if (!v.authentication.HasSelection())
        return false;
    int kind = AuthKind(v.authentication.SelectedText(), v.adHoc, m_texts);
    // 9. Privacy and cipher.
    int cipher = position;
    // TKIP at position 0 becomes 2 and AES at position 1 becomes 3. The pre-shared key step sets
    // the cipher again from the entry's text.
    if ((!v.adHoc && (kind == 2 || kind == 3)) || (v.adHoc && kind == 3)) {
        cipher = position + 2;
    } else if (kind == 0 && position == 0) {
        cipher = 0;
    }
    // Privacy is off in one case only: open authentication with encryption disabled.
    r.Flags.SetPrivacy(!(kind == 0 && position == 0));
    // 10. WEP keys.
    if ((kind == 0 && cipher == 1) || kind == 1) {
        // Moves the shown key into m_keyTexts before the lengths are read there. If it fails, it
        // has already told the user why.
        if (!OnKeyIndexSelChange())
            return false;
        // The key check lets an empty key pass so that unused indexes can stay blank. The key
        // selected for transmission has to exist, so a length of 0 is refused here.
        size_t length = m_keyTexts[r.DefaultKeyIndex].size();
        if (length != 5 && length != kShortKeyDigits && length != kLongKeyBytes && length != kLongKeyDigits) {
            // A key typed in hexadecimal is told the hexadecimal sizes.
            Box("Msg13_Title", "Wireless configuration",
                v.asciiKey ? Text("Msg13_Value", "ASCII key length error! It should be 5 or 13.")
                           : KeyLengthText(false));
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            const std::string& text = m_keyTexts[i];
            if (text.empty()) {
                r.WepKeyLength[i] = 0;
                continue;
            }
            // 26 digits give 13 bytes and 10 digits give 5. LoadProfile reads the stored length
            // back to tell the two sizes apart.
            int bytes = text.size() > kShortKeyDigits ? kLongKeyBytes : kShortKeyBytes;
            HexTextToBytes(text.c_str(), static_cast<int>(text.size()), r.WepKey[i], bytes, 0);
            r.WepKeyLength[i] = static_cast<uint16_t>(bytes);
        }
        cipher = kCipherWep;
    }
    // 11.
    r.Flags.SetCipher(static_cast<uint32_t>(cipher));
    // 12. Pre-shared key.
    if ((kind == 2 || kind == 3) && !r.Flags.Dot1x()) {
        std::string passphrase = Limited(v.passphrase, kMaxPassphraseChars);
        std::string confirm = Limited(v.passphraseConfirm, kMaxPassphraseChars);
        if (passphrase != confirm) {
            Box("Msg13_Title", "Wireless configuration",
                Text("Msg17_Value", "Confirm network key does not match !"));
            v.focus = IDC_NP_WPA_KEY;
            return false;
        }
        int length = static_cast<int>(passphrase.size());
        // Lengths are checked before the passphrase is stored, and an empty one is refused here as
        // well.
        if (length < kWpaPassphraseMin) {
            Box("Msg13_Title", "Wireless configuration",
                Text("Msg14_Value", "You must set key with 8 characters at least!"));
            v.focus = IDC_NP_WPA_KEY;
            return false;
        }
        if (length > kWpaPassphraseMax) {
            std::string text =
                m_apProfile ? Joined("Msg15_Value1", "AP mode passphrase length invalid:", "Msg18_Value2",
                                     "Key length can not be more than 64!")
                            : Joined("Msg18_Value1", "STA mode passphrase length invalid:", "Msg18_Value2",
                                     "Key length can not be more than 64!");
            Box("Msg13_Title", "Wireless configuration", text);
            return false;
        }
        // A control character would reach the driver but not the Windows profile document.
        if (std::any_of(passphrase.begin(), passphrase.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
            Box("Msg13_Title", "Wireless configuration", PassphraseInvalidText());
            v.focus = IDC_NP_WPA_KEY;
            return false;
        }
        SetProfileText(r.Passphrase, passphrase.c_str());
        r.PassphraseLength = length;
        // At 64 characters the text is the key itself and is converted digit by digit to 32 bytes.
        // A shorter text is a passphrase and goes through the derivation below.
        if (length == kWpaPassphraseMax) {
            if (!AllHexDigits(passphrase)) {
                Box("Msg13_Title", "Wireless configuration", PassphraseInvalidText());
                return false;
            }
            HexTextToBytes(passphrase.c_str(), kWpaPassphraseMax, r.Pmk, sizeof r.Pmk, 0);
        } else {
            // The SSID is part of the derivation, so the same passphrase gives another key under
            // another SSID. The length is the one measured after an empty SSID was replaced by the
            // name.
            DerivePskFromPassphrase(passphrase.c_str(), length, reinterpret_cast<const uint8_t*>(r.Ssid),
                                    static_cast<int>(ssidLength), r.Pmk);
        }
        r.WpaDataFlag = kWpaDataFilled;
        bool tkip = CipherIsTkip();
        // Both cipher codes get the same value, so the profile asks for one cipher and not for
        // either of two.
        r.CipherCode[0] = r.CipherCode[1] = tkip ? kCipherCodeTkip : kCipherCodeAes;
        r.Flags.SetCipher(tkip ? kCipherTkip : kCipherAes);
        r.KeyMgmtCode = kind == 2 ? kKeyMgmtWpaPsk : kKeyMgmtWpa2Psk;
    }
    // 13. 802.1X: only the methods the link can carry are stored.
    if (r.Flags.Dot1x()) {
        uint32_t eapType = r.Flags.EapType();
        // The list offers more types than this test accepts: GTC, LEAP and TTLS can be selected,
        // but they are refused here with a message.
        if (eapType != kEapTls && eapType != kEapPeap) {
            Box("Msg13_Title", "Wireless configuration", Text(kEapNotSupportedKey, kEapNotSupportedText));
            return false;
        }
        r.WpaDataFlag = kWpaDataFilled;
        uint32_t dot1xKind = r.Flags.Dot1xKind();
        if (dot1xKind == kDot1xWpa || dot1xKind == kDot1xWpa2) {
            r.KeyMgmtCode = dot1xKind == kDot1xWpa ? kKeyMgmtWpa : kKeyMgmtWpa2;
            bool tkip = CipherIsTkip();
            r.CipherCode[0] = r.CipherCode[1] = tkip ? kCipherCodeTkip : kCipherCodeAes;
            r.Flags.SetCipher(tkip ? kCipherTkip : kCipherAes);
        } else if (dot1xKind == kDot1xWep) {
            // WEP is recorded in the flags alone; the cipher codes, used for TKIP and AES, are set
            // to none.
            r.CipherCode[0] = r.CipherCode[1] = kCipherCodeNone;
            r.Flags.SetCipher(kCipherWep);
        }
        // One byte less than the field is taken, which leaves room for the terminator.
        SetProfileText(r.EapIdentity, Limited(v.identity, sizeof r.EapIdentity - 1).c_str());
        SetProfileText(r.EapPassword, Limited(v.password, sizeof r.EapPassword - 1).c_str());
        SetProfileText(r.EapUserName, Limited(v.userName, sizeof r.EapUserName - 1).c_str());
        SetProfileText(r.EapCertificateText, v.certificate.SelectedText().c_str());
    }
    // 14. Authentication bits.
    uint32_t authentication = 0;
    // Two kinds can share a number: 1 is shared key or WPA2 802.1X, 2 is WPA-PSK or WEP 802.1X,
    // and 0 is open or WPA 802.1X. The 802.1X flag and its kind tell them apart when the record is
    // loaded again.
    if (kind == 1 || kind == 5)
        authentication = 1;
    else if (kind == 2 || kind == 6)
        authentication = 2;
    else if (kind == 3)
        authentication = 3;
    r.Flags.SetAuthentication(authentication);
    return true;
}
