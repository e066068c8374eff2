/*
 * Carries out the user's actions on stored profiles: save, connect, delete, edit, and link the
 * default or any network. Saving, connecting and deleting work on a ProfileTable copy of the
 * stored table, which must be written back to take effect, and link through the connection engine.
 * The wizard's values travel in the g_sel globals. LoadProfileForEditWith fills them and keeps the
 * profile's name in g_editProfileName, under which SaveProfileWith later looks for the record to
 * replace.
 */
#include "classic/profiles/classic_profile_actions.h"

#include "classic/profiles/classic_profile_globals.h"
#include "classic/profiles/classic_profile_table.h"
#include "common/secure_wipe.h"

#include <cstring>
#include <vector>

namespace {

constexpr char kInUseText[] = "The profile to delete is \ncurrently in use.";
constexpr char kWarningTitle[] = "Warning";
constexpr char kSaveFailedText[] = "The profile could not be saved.";
constexpr int kSsidTextSize = 33;
constexpr char kDefaultLinkDebuggerText[] = "SvWLan :: UILinkDefaultProfile\n";

// A table of kMaxProfiles records, wiped when it goes (it holds keys and passwords).
struct ProfileTable {
    // The vector keeps its full size and `count` says how many records are in use. The wipe goes
    // by the vector's size, so records beyond a shortened `count` are cleared as well.
    std::vector<ProfileRecord> records = std::vector<ProfileRecord>(kMaxProfiles);
    int count = 0;
    ~ProfileTable() { WipeSecretBytes(records.data(), records.size() * sizeof(ProfileRecord)); }
    ProfileRecord* data() { return records.data(); }
};

void Load(ClassicProfileWorld& w, ProfileTable& table) {
    table.count = w.store.LoadProfileTable(table.data(), kMaxProfiles);
}

// Changes only the copy in memory, so Write has to follow. A full table shows the error box and
// stays as it was.
bool Append(ClassicProfileWorld& w, ProfileTable& table, const ProfileRecord& record) {
    if (table.count >= kMaxProfiles) {
        w.view.ShowBox(w.texts.message13, w.texts.message2, ClassicBoxKind::Error);
        return false;
    }
    table.records[size_t(table.count++)] = record;
    return true;
}

bool Write(ClassicProfileWorld& w, ProfileTable& table) {
    if (w.store.WriteProfileTable(table.data(), table.count)) {
        return true;
    }
    w.view.ShowBox(kSaveFailedText, w.texts.message2, ClassicBoxKind::Error);
    return false;
}

// Stops at the field's size when there is no terminator, so a completely filled field does not run
// on into the next one.
std::string Text(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

// 5 or 13 key bytes for the lengths the wizard stores (as typed: 5, 10, 13, 26).
size_t WepKeyBytes(uint16_t length) {
    if (length == 5 || length == 10) {
        return 5;
    }
    return length == 13 || length == 26 ? 13 : 0;
}

// The cipher is tested last and wins over the authentication: shared with WEP gives "Shared", open
// with TKIP gives "TKIP". WPA-PSK with WEP or no cipher gives an empty text.
std::string CipherText(const ProfileRecord& r) {
    std::string text;
    const uint32_t authentication = r.Flags.Authentication();
    if (authentication == kAuthOpen) {
        text = "Open";
    } else if (authentication == kAuthShared) {
        text = "Shared";
    }
    const uint32_t cipher = r.Flags.Cipher();
    if (cipher == kCipherTkip) {
        text = "TKIP";
    } else if (cipher == kCipherAes) {
        text = "AES";
    }
    return text;
}

// Later tests overrule earlier ones: first the PSK kind, then the 802.1X kind, then the cipher. No
// cipher gives "DISABLE" whatever came before, and a WEP cipher gives "WEP" unless the kind is
// "802.1x".
std::string SecurityText(const ProfileRecord& r) {
    std::string text;
    const uint32_t authentication = r.Flags.Authentication();
    if (authentication == kAuthWpaPsk) {
        text = r.Flags.Infrastructure() ? "WPA-PSK" : "WPA-None";
    } else if (authentication == kAuthWpa2Psk) {
        text = "WPA2-PSK";
    }
    if (r.Flags.Dot1x()) {
        static const char* const kKinds[] = {"WPA", "WPA2", "802.1x"};
        if (r.Flags.Dot1xKind() <= kDot1xWep) {
            text = kKinds[r.Flags.Dot1xKind()];
        }
    }
    const uint32_t cipher = r.Flags.Cipher();
    if (cipher == kCipherNone) {
        text = "DISABLE";
    } else if (cipher == kCipherWep && text != "802.1x") {
        text = "WEP";
    }
    return text;
}

} // namespace

bool SaveProfileWith(ClassicProfileWorld& w, const ProfileRecord& record) {
    ProfileTable table;
    Load(w, table);
    bool stored = false;
    if (g_fromSurveyConnect) {
        // The typed record itself is linked, by its slot: an older profile of the same name
        // keeps its key and the default stays where it was.
        if (Append(w, table, record)) {
            ProfileRecord& added = table.records[size_t(table.count - 1)];
            added.Flags.SetDefault(false);
            // The write comes before the link because LinkProfileAt loads the stored table again
            // to choose which Windows profiles to delete, and the new record is then among them.
            stored = Write(w, table);
            if (stored) {
                LinkProfileAt(table.data(), table.count, table.count - 1, w.link, w.store, w.driver);
            }
        }
    } else {
        // Searches for the name the wizard was opened with, not the one in `record`, so a renamed
        // profile replaces its old slot and does not become a second one.
        const int index = FindProfileByName(table.data(), table.count, g_editProfileName.c_str());
        if (index >= 0) {
            ProfileRecord& slot = table.records[size_t(index)];
            // The assignment below overwrites the flags too, so the slot's default mark is kept
            // aside and put back.
            const bool wasDefault = slot.Flags.IsDefault();
            slot = record;
            slot.Flags.SetDefault(wasDefault);
            MarkDefaultProfile(table.data(), table.count, slot);
            stored = Write(w, table);
            g_profileListDirty = 1;
        } else if (Append(w, table, record)) {
            MarkDefaultProfile(table.data(), table.count, record);
            stored = Write(w, table);
        }
    }
    w.view.RemoveSelectedRow();
    g_profileListDirty = 1;
    return stored;
}

// Only the name is taken from `record`; the stored record of that name is what gets linked. A name
// that is no longer stored changes nothing.
void ConnectStoredProfileWith(ClassicProfileWorld& w, const ProfileRecord& record) {
    ProfileTable table;
    Load(w, table);
    const std::string name = Text(record.ProfileName, sizeof record.ProfileName);
    const int index = FindProfileByName(table.data(), table.count, name.c_str());
    if (index < 0) {
        return;
    }
    MarkDefaultProfile(table.data(), table.count, table.records[size_t(index)]);
    // Written before the link, so the stored table that LinkProfileAt loads already carries the
    // new default.
    w.store.WriteProfileTable(table.data(), table.count);
    LinkProfileWith(table.data(), table.count, name.c_str(), w.link, w.store, w.driver);
}

void DeleteSelectedProfileWith(ClassicProfileWorld& w) {
    ProfileTable table;
    Load(w, table);
    std::string name;
    if (!w.view.SelectedProfileName(name)) {
        w.view.ShowBox(w.texts.message1, w.texts.message2, ClassicBoxKind::Error);
        return;
    }
    // The row names the record: the list may be older than the stored table.
    const int index = FindProfileByName(table.data(), table.count, name.c_str());
    if (index < 0) {
        w.view.RemoveSelectedRow();
        g_profileListDirty = 1;
        return;
    }
    // The next record, or the one before at the end of the list: of three records, index 0 gives 1
    // and index 2 also gives 1. A lone record gives 0, itself.
    const int neighbour = index + 1 < table.count ? index + 1 : (index > 0 ? index - 1 : 0);
    ProfileRecord& record = table.records[size_t(index)];
    // The question appears only when the record is the default, the link did not come from the
    // survey and the media is connected; otherwise the profile is deleted without asking.
    if (record.Flags.IsDefault() && !g_linkedFromSurvey && w.view.MediaConnected()) {
        if (!w.view.ShowBox(kInUseText, kWarningTitle, ClassicBoxKind::YesNoWarning)) {
            return;
        }
        w.driver.SV_Disassociate();
        // Points the record at kNoNetworkSsid and links that in place of the network in use. Only
        // the infrastructure flag and the SSID change, so the deletion by name below still finds
        // the record.
        record.Flags.SetInfrastructure(true);
        SetProfileText(record.Ssid, kNoNetworkSsid);
        LinkProfileAt(table.data(), table.count, index, w.link, w.store, w.driver);
    }
    // `neighbour` counts in the table as it was loaded, so it has to be used before DeleteProfile
    // changes the table.
    if (table.count > 1 && index == 0) {
        MarkDefaultProfile(table.data(), table.count, table.records[size_t(neighbour)]);
    }
    table.count = DeleteProfile(table.data(), table.count, name.c_str(), w.driver);
    w.store.WriteProfileTable(table.data(), table.count);
    w.view.RemoveSelectedRow();
    if (table.count > 0) {
        w.view.RefreshProfileList();
        w.view.SelectFirstRowAndShowInfo();
    } else {
        w.view.ClearProfileInfo();
    }
}

// The stored access-point record, or a default one made from the SSID the driver reports. It can
// hold a passphrase, so the caller has to wipe it after use, as UILinkDefaultProfileWith does.
ProfileRecord LoadApProfileWith(ClassicProfileWorld& w) {
    ProfileRecord record;
    bool last = false;
    if (w.store.ReadProfileSingle(kApProfileValueName, &last, &record)) {
        return record;
    }
    char ssid[kSsidTextSize + 3] = {};
    w.driver.SV_GetSSID(ssid);
    ssid[kSsidTextSize - 1] = '\0';
    return MakeDefaultApProfileRecord(ssid);
}

void FillWizardState(const ProfileRecord& r, const ClassicProfileTexts& texts) {
    g_selName = Text(r.ProfileName, sizeof r.ProfileName);
    g_selSsid = Text(r.Ssid, sizeof r.Ssid);
    g_selChannel = std::to_string(r.Channel);
    g_selNetType = r.Flags.Infrastructure() ? texts.label104 : texts.label105;
    g_selKeyIndex = r.DefaultKeyIndex;
    // Cipher and security texts are worked out before the keys because the branches below choose
    // by these words.
    g_selCipher = CipherText(r);
    g_selSecurity = SecurityText(r);
    if (g_selSecurity == "WEP") {
        for (int i = 0; i < kWizardKeyCount; ++i) {
            // The text holds key bytes while the length stays as typed: a stored 26 gives 13 bytes
            // and a length of 26. A length the wizard does not store gives an empty text.
            g_selKeys[i].assign(reinterpret_cast<const char*>(r.WepKey[i]), WepKeyBytes(r.WepKeyLength[i]));
            g_selKeyLengths[i] = r.WepKeyLength[i];
        }
    } else if (g_selCipher == "TKIP" || g_selCipher == "AES") {
        // A wizard key text holds at most kWizardKeyTextMax characters; the field holds more.
        g_selKeys[0] = Text(r.Passphrase, sizeof r.Passphrase).substr(0, kWizardKeyTextMax);
        g_selKeyLengths[0] = int(g_selKeys[0].size());
        for (int i = 1; i < kWizardKeyCount; ++i) {
            g_selKeys[i].clear();
            g_selKeyLengths[i] = 0;
        }
    }
    if (g_selSecurity == "WPA" || g_selSecurity == "WPA2" || g_selSecurity == "802.1x") {
        static const char* const kEapTypes[] = {"MD5", "GTC", "TLS", "LEAP", "TTLS", "PEAP"};
        const uint32_t eap = r.Flags.EapType();
        // An EAP value beyond kEapPeap is not looked up and shows as "MD5".
        g_selEapType = eap <= kEapPeap ? kEapTypes[eap] : "MD5";
        if (eap == kEapTtls) {
            g_selTunnel = int(r.Flags.TtlsInner());
        } else if (eap == kEapPeap) {
            g_selTunnel = int(r.Flags.PeapInner());
        }
        g_selUserName = Text(r.EapUserName, sizeof r.EapUserName);
        g_selIdentity = Text(r.EapIdentity, sizeof r.EapIdentity);
        g_selPassword = Text(r.EapPassword, sizeof r.EapPassword);
        g_selCertIndex = r.EapCertificateIndex;
        g_selCertificate = Text(r.EapCertificateText, sizeof r.EapCertificateText);
    }
}

bool LoadProfileForEditWith(ClassicProfileWorld& w, const char* name) {
    ProfileTable table;
    Load(w, table);
    const int index = FindProfileByName(table.data(), table.count, name);
    if (index < 0) {
        return false;
    }
    FillWizardState(table.records[size_t(index)], w.texts);
    // Kept apart from g_selName, which can change while the wizard is open; SaveProfileWith needs
    // the old name to find the slot.
    g_editProfileName = g_selName;
    return true;
}

void UILinkDefaultProfileWith(ClassicProfileWorld& w) {
    if (g_defaultLinkBusy) {
        return;
    }
    // Turns away a second call while this one runs. Each path from here on must reach the reset at
    // the end, or later calls would return at once.
    g_defaultLinkBusy = 1;
    if (w.driver.SV_AP_GetIsAPMode()) {
        w.driver.SV_Disassociate();
        ProfileRecord ap = LoadApProfileWith(w);
        w.view.WaitWithMessages(kDefaultLinkWaitMs);
        // The record is linked as a table of one and looked up by name, so it must be called
        // kApProfileName; under another name the call would only clear g_linked8021x.
        LinkProfileWith(&ap, 1, kApProfileName, w.link, w.store, w.driver);
        WipeSecretBytes(&ap, sizeof ap);
        // Renewed directly, since RunRenewIp does not renew in access-point mode.
        w.driver.SV_ReNewIPAddress();
    } else {
        ProfileTable table;
        Load(w, table);
        const int found = FindDefaultProfile(table.data(), table.count);
        // Without a marked default the first record is linked; an empty table links nothing.
        const int index = found >= 0 ? found : 0;
        const int xpConfig = w.driver.SV_IsXPConfig();
        if (table.count > 0) {
            const std::string name =
                Text(table.records[size_t(index)].ProfileName, sizeof(ProfileRecord::ProfileName));
            LinkProfileWith(table.data(), table.count, name.c_str(), w.link, w.store, w.driver);
        }
        if (xpConfig != 0) {
            w.view.WriteDebuggerText(kDefaultLinkDebuggerText);
        }
    }
    g_defaultLinkBusy = 0;
}

void LinkAnyProfileWith(ClassicProfileWorld& w) {
    ClassicDriver& d = w.driver;
    d.SV_Disassociate();
    d.SV_SetPowerSaveMode(d.SV_GetPowerSaveMode());
    ReapplyRates(d);
    d.SV_SetPrivacy(0, kPrivacyBits64);
    d.SV_SetAuthenticaionMode(0);
    d.SV_SetSSID(kAnyProfileName);
    d.SV_Disassociate();
    const ProfileRecord any = MakeAnyProfileRecord();
    // Stores a table of one record, which takes the place of the profiles stored before.
    w.store.WriteProfileTable(&any, 1);
    // Set by hand because this link calls AcmLinkProfileWith directly and bypasses LinkProfileAt,
    // which otherwise sets it.
    g_linkedAny = 1;
    w.view.WaitWithMessages(kDefaultLinkWaitMs);
    AcmLinkProfileWith(any, w.store, d);
    // Recorded like every other link, so the Adapter page relinks "ANY" and not an older profile.
    w.store.WriteStructProfile(any);
    w.view.WaitWithMessages(kDefaultLinkWaitMs);
    w.view.SetWizardNameAndSsid(kAnyProfileName, kAnyProfileName);
    // Brings the wizard's values in line with the open link; SecurityEntryOfChoice turns "Unknown"
    // into the disabled caption.
    g_selSsid = kAnyProfileName;
    g_selCipher = "DISABLE";
    g_selSecurity = "Unknown";
    g_selChannel = "1";
    w.view.RefreshProfileList();
}
