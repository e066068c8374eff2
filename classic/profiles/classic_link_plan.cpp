/*
 * Turns one stored profile into an ordered run of driver calls. LinkProfileAt disconnects, clears
 * the Windows profiles of the stored table and picks a road: the direct Windows link, the 802.1X
 * link, or DriverRoad, which sets the radio and then open, WEP or PSK security. Each road ends by
 * recording the profile with WriteStructProfile; the next link reads that record to learn which
 * Windows profile to delete. The driver road also leaves in g_expectedEncryption the value that
 * RunRenewIp waits for.
 */
#include "classic/profiles/classic_link_plan.h"

#include "classic/profiles/classic_profile_globals.h"
#include "classic/profiles/classic_profile_table.h"
#include "common/secure_wipe.h"
#include "common/wipe_on_exit.h"
#include "svllib/pmk_request.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWepKeyCount = 4;
constexpr int kMaxPassphraseChars = 63;
constexpr int kPmkBytes = 32;
constexpr int kShortWepDigits = 10;
constexpr char kAnySsid[] = "ANY";
constexpr char kOrvLinkAuthText[] = "Open";

// Gates SV_SetMHSecurityInfo in the three Apply functions and the SV_ADD_PSK_CONX and
// SV_ADD_PMK_CONX calls in ApplyPsk; where it is false they are skipped.
bool SecurityInfoCondition(const ClassicLinkContext& c) {
    return c.isXpOrLater || c.osCode == kOsCodeWindows2000;
}

// Records from a survey entry carry 0xFFFF: an index outside 0-3 reads key 0.
int KeySlot(const ProfileRecord& r) {
    return r.DefaultKeyIndex < kWepKeyCount ? r.DefaultKeyIndex : 0;
}

void ApplyOpen(const ClassicLinkContext& c, ProfileRecord& r, ClassicDriver& d) {
    g_expectedEncryption = kExpectedEncryptionOpen;
    d.SV_SetPrivacy(0, kPrivacyBits64);
    // Only access-point mode passes on the record's own authentication value; a station gets 0
    // whatever the record holds.
    d.SV_SetAuthenticaionMode(d.SV_AP_GetIsAPMode() ? int(r.Flags.Authentication()) : 0);
    if (SecurityInfoCondition(c))
        d.SV_SetMHSecurityInfo(1, 0, 0);
    // The SSID is set last, as in ApplyWep and ApplyPsk, so the security settings are already made
    // when it reaches the driver.
    d.SV_SetSSID(r.Ssid);
}

void ApplyWep(const ClassicLinkContext& c, ProfileRecord& r, ClassicDriver& d) {
    const int slot = KeySlot(r);
    g_expectedEncryption = kExpectedEncryptionWep;
    // The limit works for characters and for hex digits: 5 and 10 give 64 bits, 13 and 26 give
    // 128.
    d.SV_SetPrivacy(1, r.WepKeyLength[slot] > kShortWepDigits ? kPrivacyBits128 : kPrivacyBits64);
    const int authentication = r.Flags.Authentication() == kAuthShared ? 1 : 0;
    d.SV_SetAuthenticaionMode(authentication);
    d.SV_SetDefaultKeyID(r.DefaultKeyIndex);
    NormaliseWepKeyLengths(r);
    for (int i = 0; i < kWepKeyCount; ++i)
        d.SV_SetWEPKey(i, r.WepKeyLength[i], r.WepKey[i]);
    // With slot 2 the keys go out as 0, 1, 2, 3 and then 2 again, so the default key is the last
    // one written.
    d.SV_SetWEPKey(slot, r.WepKeyLength[slot], r.WepKey[slot]);
    d.SV_SetDefaultKeyID(r.DefaultKeyIndex);
    const int algorithm = d.SV_GetDefaultEncryptionAlgorithm() + 1;
    if (SecurityInfoCondition(c))
        d.SV_SetMHSecurityInfo(1, authentication, algorithm);
    d.SV_SetSSID(r.Ssid);
}

// `expected` is the encryption value RunRenewIp polls for; `infoX` and `infoY` are the last two
// arguments of SV_SetMHSecurityInfo.
struct PskSettings {
    int expected, authentication, encryption, infoX, infoY;
};

// Each kind tests for one cipher and treats the others alike: WPA-PSK with TKIP expects 4 and
// otherwise 6, WPA2-PSK with AES expects 6 and otherwise 4.
PskSettings PskSettingsOf(const ProfileRecord& r) {
    const bool wpa2 = r.Flags.Authentication() == kAuthWpa2Psk;
    const uint32_t cipher = r.Flags.Cipher();
    if (!wpa2)
        return cipher == kCipherTkip ? PskSettings{4, 3, 4, 3, 2} : PskSettings{6, 6, 6, 5, 4};
    return cipher == kCipherAes ? PskSettings{6, 4, 6, 4, 3} : PskSettings{4, 7, 4, 5, 5};
}

void ApplyPsk(const ClassicLinkContext& c, ProfileRecord& r, ClassicDriver& d) {
    PmkRequest block;
    // Set up before the block is filled, because BuildPskRequest puts the 32-byte key into it.
    WipeOnExit wipeBlock(block);
    BuildPskRequest(r, block);
    const PskSettings s = PskSettingsOf(r);
    g_expectedEncryption = s.expected;
    d.SV_SetAuthenticaionMode(s.authentication);
    d.SV_SetEncryptionStatus(s.encryption);
    if (SecurityInfoCondition(c))
        d.SV_SetMHSecurityInfo(1, s.infoX, s.infoY);
    if (!d.SV_AP_GetIsAPMode()) {
        unsigned length = sizeof block;
        d.SV_CustomRequest(kSvRequestWritePmk, &block, &length);
        if (SecurityInfoCondition(c)) {
            // Up to 63 characters, the WPA limit for a passphrase, go over as typed; for a longer
            // text the 32-byte key from the block is sent instead.
            if (r.PassphraseLength <= kMaxPassphraseChars)
                d.SV_ADD_PSK_CONX(r.Passphrase, &r.PassphraseLength);
            else
                d.SV_ADD_PMK_CONX(block.Pmk, kPmkBytes);
        }
    } else {
        d.SV_AP_SetPassphrase(r.Passphrase, r.PassphraseLength);
    }
    d.SV_SetSSID(r.Ssid);
}

void DriverRoad(const ClassicLinkContext& c, ProfileRecord& r, ClassicProfileStore& store, ClassicDriver& d) {
    d.SV_Set802_1xStatus(0);
    if (!d.SV_AP_GetIsAPMode()) {
        PmkRequest cleared;
        std::memset(&cleared, 0, sizeof cleared);
        unsigned length = sizeof cleared;
        d.SV_CustomRequest(kSvRequestReadPmk, &cleared, &length);
        // Whatever the request left in the block is wiped at once, as it may be key material.
        WipeSecretBytes(&cleared, sizeof cleared);
        d.SV_REMOVE_PSK_CONX();
    }
    d.SV_SetNetworkType(r.Flags.Infrastructure() ? 1 : 0);
    d.SV_SetChannel(r.Channel);
    static const uint8_t kNoBssid[6] = {};
    // An all-zero BSSID counts as none, and SV_SetBSSID is then not called.
    if (std::memcmp(r.Bssid, kNoBssid, sizeof kNoBssid) != 0)
        d.SV_SetBSSID(r.Bssid);
    // Power save, rates and preamble are read and set back unchanged: these are the driver's
    // current settings, not values from the profile.
    d.SV_SetPowerSaveMode(d.SV_GetPowerSaveMode());
    ReapplyRates(d);
    d.SV_SetPreambleMode(d.SV_GetPreambleMode());
    // Privacy is tested first, so a record without it links as open whatever its authentication
    // field says.
    if (!r.Flags.Privacy())
        ApplyOpen(c, r, d);
    else if (r.Flags.Authentication() <= kAuthShared)
        ApplyWep(c, r, d);
    else
        ApplyPsk(c, r, d);
    // This has to come before WriteStructProfile: it deletes the Windows profile of the last
    // recorded link, and after the write that record would be this one. The worker starts last,
    // when g_expectedEncryption is set.
    AcmLinkProfileWith(r, store, d);
    store.WriteStructProfile(r);
    d.StartRenewIpWorker();
}

void Dot1xRoad(ProfileRecord& r, ClassicProfileStore& store, ClassicDriver& d) {
    ProfileRecord current;
    // Zeroed so that the name is an empty, terminated text if the read stores nothing.
    std::memset(&current, 0, sizeof current);
    store.ReadStructProfile(&current);
    d.SV_ACM_Delete_Profile(current.ProfileName);
    WipeSecretBytes(&current, sizeof current);
    Dot1xLinkArguments args;
    WipeOnExit wipeArgs(args);
    // The library links only TLS and PEAP; other methods are not handed over.
    if (MapDot1xArguments(r, args))
        d.OrvLink802_1xProfile(args);
    g_linked8021x = 1;
    g_linkAuthText = kOrvLinkAuthText;
    store.WriteStructProfile(r);
    d.StartRenewIpWorker();
}

} // namespace

void ReapplyRates(ClassicDriver& d) {
    int rates[5] = {};
    d.SV_GetRates(&rates[0], &rates[1], &rates[2], &rates[3], &rates[4]);
    d.SV_SetRates(rates[0] != 0 ? 1 : 0, rates[1], rates[2], rates[3], rates[4]);
}

// Repeating it changes nothing, as 5 and 13 map to themselves, so a record that was linked before
// can be linked again.
void NormaliseWepKeyLengths(ProfileRecord& record) {
    for (uint16_t& length : record.WepKeyLength) {
        if (length == 10 || length == 5)
            length = 5;
        else if (length == 26 || length == 13)
            length = 13;
    }
}

void BuildPskRequest(const ProfileRecord& record, PmkRequest& request) {
    std::memset(&request, 0, sizeof request);
    FillPmkRequest(record, request);
    // The kind byte is written by raw offset after FillPmkRequest, so that call cannot overwrite
    // it.
    reinterpret_cast<uint8_t*>(&request)[kPskRequestKindOffset] =
        record.Flags.Authentication() == kAuthWpa2Psk ? 1 : 0;
}

// The record comes by value, so changing the lengths here leaves the caller's record alone; the
// copy holds keys and is wiped on return.
void AcmLinkProfileWith(ProfileRecord record, ClassicProfileStore& store, ClassicDriver& d) {
    WipeOnExit wipeCopy(record);
    ProfileRecord current;
    std::memset(&current, 0, sizeof current);
    store.ReadStructProfile(&current);
    d.SV_ACM_Delete_Profile(current.ProfileName);
    WipeSecretBytes(&current, sizeof current);
    char name[kClassicLinkTextSize];
    char ssid[kClassicLinkTextSize];
    // At most 32 bytes and a terminator, never read past the record's fields.
    SetProfileText(name, std::string(record.ProfileName, ProfileTextLength(record.ProfileName)).c_str());
    SetProfileText(ssid, std::string(record.Ssid, ProfileTextLength(record.Ssid)).c_str());
    // An ad hoc record does not pass through ApplyWep, so its key lengths are normalised here.
    if (!record.Flags.Infrastructure())
        NormaliseWepKeyLengths(record);
    d.SV_ACM_LinkSvlProfileAndSave(&record, name, ssid, record.Flags.Infrastructure() ? 1 : 0);
}

void LinkProfileWith(ProfileRecord* table, int count, const char* name, const ClassicLinkContext& c,
                     ClassicProfileStore& store, ClassicDriver& d) {
    const int index = FindProfileByName(table, count, name);
    if (index < 0) {
        g_linked8021x = 0;
        return;
    }
    LinkProfileAt(table, count, index, c, store, d);
}

void LinkProfileAt(ProfileRecord* table, int count, int index, const ClassicLinkContext& c,
                   ClassicProfileStore& store, ClassicDriver& d) {
    // Cleared before the range check, so an index outside the table also leaves it 0; Dot1xRoad
    // sets it again.
    g_linked8021x = 0;
    if (index < 0 || index >= count)
        return;
    ProfileRecord& r = table[index];
    g_linkedAny = ProfileSsidEquals(r, kAnySsid) ? 1 : 0;
    d.SV_ACM_Disconnect();
    d.SV_Disassociate();
    {
        // Works on the stored table because the caller's may be a single access-point record. Each
        // stored record is tried under its profile name and under its SSID. The wipe covers all
        // kMaxProfiles slots.
        std::vector<ProfileRecord> stored(kMaxProfiles);
        const int storedCount = store.LoadProfileTable(stored.data(), kMaxProfiles);
        for (int i = 0; i < storedCount; ++i) {
            DeleteAcmProfileIfStored(stored.data(), storedCount, stored[i].ProfileName, d);
            DeleteAcmProfileIfStored(stored.data(), storedCount, stored[i].Ssid, d);
        }
        WipeSecretBytes(stored.data(), stored.size() * sizeof(ProfileRecord));
    }
    const bool infrastructure = r.Flags.Infrastructure();
    // An ad hoc record takes this road even with its 802.1X flag set. WPA2-PSK takes it only as a
    // station; in access-point mode it goes on to the tests below.
    if (!infrastructure || (r.Flags.Authentication() == kAuthWpa2Psk && !d.SV_AP_GetIsAPMode())) {
        d.SV_SetChannel(r.Channel);
        AcmLinkProfileWith(r, store, d);
        store.WriteStructProfile(r);
    } else if (r.Flags.Dot1x()) {
        Dot1xRoad(r, store, d);
    } else {
        DriverRoad(c, r, store, d);
    }
}

// Polls up to 20 times, 500 ms apart, so it gives up after about 10 seconds. DriverStarted is
// asked again before each group of driver calls because the adapter can be stopped while the
// worker sleeps.
void RunRenewIp(ClassicDriver& d, RenewIpClock& clock) {
    bool matched = false;
    int signal = -1;
    for (int tries = kRenewIpTries; tries > 0; --tries) {
        if (!clock.DriverStarted() || d.SV_AP_GetIsAPMode())
            break;
        // A match is noticed here one round later, after another sleep. A match on the last try
        // leaves the loop by its count and still renews below.
        if (signal != -1 && matched)
            break;
        if (!clock.DriverStarted())
            return;
        int state = 0, type = 0;
        char ssid[kClassicLinkTextSize + 3] = {};
        unsigned char bssid[6] = {};
        d.SV_GetStatusLinkInfo(&state, &type, ssid, bssid);
        // Forces an end at index 32, so the text is bounded whatever the driver stored.
        ssid[kClassicLinkTextSize - 1] = '\0';
        if (ssid[0] != '\0') {
            if (!clock.DriverStarted())
                return;
            int first = 0;
            d.SV_GetStatusSignalInfo(&first, &signal);
            if (signal != -1 && g_expectedEncryption == kExpectedEncryptionOpen) {
                if (!clock.DriverStarted())
                    return;
                // An open link matches on signal alone. It sleeps here and again at the end of the
                // round, so about 1000 ms pass before the renew.
                clock.Sleep(kRenewIpPollMs);
                matched = true;
            } else if (signal != -1) {
                if (!clock.DriverStarted())
                    return;
                int encryption = -1, authentication = -1;
                d.SV_GetStatusSecurityInfo(&encryption, &authentication);
                matched = encryption == g_expectedEncryption;
            }
        }
        if (!clock.DriverStarted())
            return;
        clock.Sleep(kRenewIpPollMs);
    }
    if (!clock.DriverStarted())
        return;
    if (matched && !d.SV_AP_GetIsAPMode())
        d.SV_ReNewIPAddress();
}
