/*
 * Turns one profile record into an ordered run of driver calls. LinkProfileWith looks the record
 * up by name and LinkRecordWith takes it directly; both log the name, ask LinkAllowed and end in
 * LinkFoundRecord, which picks the road: 802.1X, the Windows-profile link, the SoftAP or the full
 * driver settings. The caller's record is changed in place, and LinkMemory carries the last
 * Windows profile name from one link to the next. LinkAnyWith and PickNetworkFromSurvey stand
 * apart: the first links without a stored profile, the second fills in an SSID from survey
 * entries.
 */
#include "current/engine/link/link_plan.h"

#include "common/hex_text.h"
#include "common/wipe_on_exit.h"
#include "current/engine/profiles/profile_table.h"
#include "svllib/svllib.h"

#include <cstring>
#include <string>

namespace {

constexpr int kApLinkedState = 2;
// Cleared in the registered copy only; the caller's record keeps its security bits for
// ApplySettings, which runs later.
constexpr uint32_t kApProfileClearedFlags = ProfileFlags::kPrivacyMask | ProfileFlags::kAuthenticationMask |
                                            ProfileFlags::kInfrastructureMask | ProfileFlags::kDot1xMask |
                                            ProfileFlags::kCipherMask;
constexpr int kWep128Threshold = 10; // key lengths above this are 128-bit keys
constexpr int kPrivacyBits64 = 64;
constexpr int kPrivacyBits128 = 128;
constexpr uint32_t kAdHocKeyLength = 71;
constexpr char kLinkProfileLogName[] = "LinkProfile ProfileName";

// Driver authentication modes and encryption states sent for the PSK kinds. The modes are the
// driver's own numbering, which does not pair them with the profile's kinds one to one.
struct PskCodes {
    int authMode;
    int encryption;
    int mhX;
    int mhY;
};
constexpr PskCodes kWpaPskTkip = {kSvAuthWpaPskTkip, kSvEncryptTkip, 3, 2};
constexpr PskCodes kWpaPskOther = {kSvAuthWpa2PskTkip, kSvEncryptAes, 5, 4};
constexpr PskCodes kWpa2PskAes = {kSvAuthWpaPsk, kSvEncryptAes, 4, 3};
constexpr PskCodes kWpa2PskOther = {kSvAuthWpa2Psk, kSvEncryptTkip, 5, 5};
constexpr int kAdHocPskAuthMode = kSvAuthWpa;
constexpr int kAdHocMhX = 5;
constexpr int kAdHocMhYTkip = 2;
constexpr int kAdHocMhYAes = 3;

// The station's 16-bit security words are only understood on XP and later, and on Windows 2000.
void SetMhSecurity(const LinkContext& c, const ProfileRecord& r, int x, int y, LinkDriver& d) {
    if (c.isXpOrLater || c.osCode == kOsCodeWindows2000)
        d.SV_SetMHSecurityInfo(r.Flags.Infrastructure() ? 1 : 0, x, y);
}

// The target is cleared before the source is read, so the two must not overlap. At most N - 1
// bytes are copied, so the result is always terminated, and the source is read no further than
// textSize, so a field without a terminator is fine. A 40-character name copied into 33 bytes
// keeps its first 32.
template <size_t N> void CopyText(char (&out)[N], const char* text, size_t textSize) {
    std::memset(out, 0, N);
    size_t length = strnlen(text, textSize);
    std::memcpy(out, text, length < N - 1 ? length : N - 1);
}

void ApplyWep(const LinkContext& c, ProfileRecord& r, LinkDriver& d) {
    uint32_t auth = r.Flags.Authentication();
    // Records built from a survey entry carry 0xFFFF; an index outside 0-3 uses key 0.
    int index = r.DefaultKeyIndex < kWepKeyCount ? r.DefaultKeyIndex : 0;
    // The length of the default key alone decides the size: 10 gives 64 bits, 26 gives 128.
    d.SV_SetPrivacy(1, r.WepKeyLength[index] > kWep128Threshold ? kPrivacyBits128 : kPrivacyBits64);
    // An ad hoc record marked as shared-key is linked as open by a station; access-point mode
    // passes the flag value on unchanged.
    bool sharedInfrastructure = r.Flags.Infrastructure() && auth != 0;
    d.SV_SetAuthenticaionMode(
        IsAccessPointMode(c.opMode) ? int(auth) : (sharedInfrastructure ? kSvAuthShared : kSvAuthOpen));
    d.SV_SetDefaultKeyID(index);
    for (int k = 0; k < kWepKeyCount; ++k) {
        d.SV_SetWEPKey(k, r.WepKeyLength[k], r.WepKey[k]);
    }
    // The default key is written and selected once more after the loop, so it is the last key the
    // driver receives.
    d.SV_SetWEPKey(index, r.WepKeyLength[index], r.WepKey[index]);
    d.SV_SetDefaultKeyID(index);
    // Asked only after the keys and the default index are set; the security word sent is the
    // driver's answer plus one.
    int algorithm = d.SV_GetDefaultEncryptionAlgorithm();
    SetMhSecurity(c, r, sharedInfrastructure ? 1 : 0, algorithm + 1, d);
}

// Access-point mode hands over the passphrase or raw key itself, while a station sends the PMK
// request filled from the record. That request belongs to ApplySettings, which wipes it.
void ApplyPskKey(const LinkContext& c, ProfileRecord& r, PmkRequest& pmk, LinkDriver& d) {
    if (!IsAccessPointMode(c.opMode)) {
        FillPmkRequest(r, pmk);
        unsigned length = sizeof pmk;
        d.SV_CustomRequest(kSvRequestWritePmk, &pmk, &length);
        if (c.isXpOrLater || c.osCode == kOsCodeWindows2000) {
            // A WPA passphrase has at most 63 characters, so a longer length marks a key given as
            // hex digits; the PMK then goes out instead of the text.
            if (r.PassphraseLength > kMaxPassphraseChars)
                d.SV_ADD_PMK_CONX(pmk.Pmk, kWpaKeyLength);
            else
                d.SV_ADD_PSK_CONX(r.Passphrase, &r.PassphraseLength);
        }
        return;
    }
    if (r.PassphraseLength == kHexKeyDigits) {
        // The call names the key by its digit count; the buffer is as long, key bytes first.
        uint8_t key[kHexKeyDigits] = {};
        WipeOnExit wipeKey(key);
        // 64 digits make 32 bytes, so the second half of the buffer stays zero.
        HexTextToBytes(r.Passphrase, kHexKeyDigits, key, kWpaKeyLength, 0);
        d.SV_AP_SetPassphrase(key, kHexKeyDigits);
        return;
    }
    int length = r.PassphraseLength;
    // A length that is negative or does not fit the field with its terminator is not used; the
    // text is measured instead.
    if (length < 0 || length >= int(sizeof r.Passphrase))
        length = int(ProfileTextLength(r.Passphrase));
    d.SV_AP_SetPassphrase(r.Passphrase, length);
}

// Each branch returns, so one kind of security reaches the driver per link: none, WEP, ad hoc PSK,
// then infrastructure PSK.
void ApplySecurity(const LinkContext& c, ProfileRecord& r, PmkRequest& pmk, LinkDriver& d) {
    uint32_t auth = r.Flags.Authentication();
    uint32_t cipher = r.Flags.Cipher();
    if (!r.Flags.Privacy()) {
        d.SV_SetPrivacy(0, kPrivacyBits64);
        d.SV_SetAuthenticaionMode(IsAccessPointMode(c.opMode) ? int(auth) : kSvAuthOpen);
        SetMhSecurity(c, r, 0, 0, d);
        return;
    }
    if (auth == kAuthOpen || auth == kAuthShared) {
        ApplyWep(c, r, d);
        return;
    }
    if (!r.Flags.Infrastructure()) {
        // A station sends nothing for an ad hoc PSK record here; LinkFoundRecord links ad hoc
        // records through the Windows profile unless the driver reports access-point mode.
        if (!IsAccessPointMode(c.opMode))
            return;
        d.SV_SetAuthenticaionMode(kAdHocPskAuthMode);
        if (cipher == kCipherTkip)
            SetMhSecurity(c, r, kAdHocMhX, kAdHocMhYTkip, d);
        else if (cipher == kCipherAes)
            SetMhSecurity(c, r, kAdHocMhX, kAdHocMhYAes, d);
        std::vector<uint8_t> buffer = AdHocKeyBuffer(r);
        // The buffer carries the PMK, so it is wiped as soon as the call is done.
        WipeOnExit wipeBuffer(buffer.data(), buffer.size());
        d.SV_SetOID(kSvOidAdHocKey, buffer.data(), kSvAdHocKeyBufferSize);
        return;
    }
    // WPA-PSK splits on TKIP and the remaining kind on AES; every other cipher takes the second
    // row. WPA2-PSK with TKIP, for example, gets kWpa2PskOther.
    const PskCodes& codes = auth == kAuthWpaPsk ? (cipher == kCipherTkip ? kWpaPskTkip : kWpaPskOther)
                                                : (cipher == kCipherAes ? kWpa2PskAes : kWpa2PskOther);
    d.SV_SetAuthenticaionMode(codes.authMode);
    d.SV_SetEncryptionStatus(codes.encryption);
    SetMhSecurity(c, r, codes.mhX, codes.mhY, d);
    ApplyPskKey(c, r, pmk, d);
}

template <size_t N>
void PassAddresses(std::vector<std::array<uint8_t, N>> list,
                   int (LinkDriver::*call)(unsigned char (*)[N], int), LinkDriver& d) {
    // No call is made for an empty list. Otherwise the arrays lie back to back in the vector, so
    // its data can be passed as rows of N bytes; the list is taken by value because the driver
    // wants a writable pointer.
    if (list.empty())
        return;
    (d.*call)(reinterpret_cast<unsigned char(*)[N]>(list.data()), int(list.size()));
}

// Registers the open copy with Windows, waits for the access point to come up and hands the
// driver the stored station rules.
void PrepareAccessPoint(const ProfileRecord& r, LinkMemory& memory, LinkDriver& d) {
    memory.apAcmProfile = r;
    // The registered profile is named after the SSID, not after the record's own name.
    CopyText(memory.apAcmProfile.ProfileName, r.Ssid, sizeof r.Ssid);
    memory.apAcmProfile.Flags.Bits &= ~kApProfileClearedFlags;
    AcmLinkProfile(memory.apAcmProfile, 1, d);
    // Up to 30 reads 200 ms apart, about 6 seconds. Once linked, one more pause follows; when the
    // rounds run out, the station rules are sent all the same.
    for (int i = 0; i < kApLinkPolls; ++i) {
        d.Wait(kApLinkPollMs);
        // Reset each round, so a read that writes nothing counts as not linked.
        int state = 0;
        d.SV_GetStatusLinkInfo(&state);
        if (state == kApLinkedState) {
            d.Wait(kApLinkPollMs);
            break;
        }
    }
    int filterType = d.ReadFilterType();
    d.SV_Set_Filter_Type(filterType < 0 ? 0 : filterType);
    PassAddresses(d.ReadMacFilterList(), &LinkDriver::SV_SetFILTER_STA_ADDRESS, d);
    PassAddresses(d.ReadLockedStations(), &LinkDriver::SV_SetLOCKED_STA_ADDRESS, d);
    d.SV_SetIsHidden_SSID(d.ReadHiddenSsid() ? 1 : 0);
    PassAddresses(d.ReadStationRates(), &LinkDriver::SV_SetDATA_RATE_STA, d);
}

// The order matters: channel, BSSID, rates and security are set first, and the association comes
// last, through SV_SetSSID for an access point or the Windows profile for a station.
void ApplySettings(const LinkContext& c, ProfileRecord& r, const char* name, LinkDriver& d) {
    bool ap = IsAccessPointMode(c.opMode);
    d.LogNameText(kLinkProfileLogName, name);
    d.SV_Set802_1xStatus(0);
    PmkRequest pmk;
    std::memset(&pmk, 0, sizeof pmk);
    // Declared before the first request, so the key material is wiped on every way out.
    WipeOnExit wipePmk(pmk);
    if (!ap) {
        unsigned length = sizeof pmk;
        d.SV_CustomRequest(kSvRequestReadPmk, &pmk, &length);
        d.SV_REMOVE_PSK_CONX();
    }
    // With the automatic channel a station sends no channel at all, while an access point switches
    // automatic choice on. A fixed channel switches it off before it is set.
    if (r.Channel == kProfileChannelAuto) {
        if (ap)
            d.SV_SetAUTOChannel(1);
    } else {
        if (ap)
            d.SV_SetAUTOChannel(0);
        d.SV_SetChannel(r.Channel);
    }
    static const uint8_t kAnyBssid[6] = {};
    // The station is tied to one access point only when the record names a BSSID.
    if (std::memcmp(r.Bssid, kAnyBssid, sizeof kAnyBssid) != 0)
        d.SV_SetBSSID(r.Bssid);
    d.SV_SetPowerSaveMode(d.SV_GetPowerSaveMode());
    int rates[5] = {};
    d.SV_GetRates(&rates[0], &rates[1], &rates[2], &rates[3], &rates[4]);
    // The driver's own rates are written back, the first reduced to 0 or 1: a reading of 3 is sent
    // as 1.
    d.SV_SetRates(rates[0] != 0 ? 1 : 0, rates[1], rates[2], rates[3], rates[4]);
    d.SV_SetPreambleMode(d.SV_GetPreambleMode());
    ApplySecurity(c, r, pmk, d);
    // Waits at most 50 times 100 ms, about 5 seconds, for a running survey, then associates even
    // if it has not ended.
    for (int i = 0; i < kSurveyWaitRounds && d.SurveyRunning(); ++i) {
        d.Wait(kSurveyWaitMs);
    }
    if (ap)
        d.SV_SetSSID(r.Ssid);
    else
        AcmLinkProfile(r, 0, d);
}

// The Windows profile's name; the one-off profile reaches Windows under its SSID.
void TakeWindowsProfileName(ProfileRecord& r, LinkMemory& memory, LinkDriver& d) {
    char name[kLinkProfileNameSize];
    std::memcpy(name, r.ProfileName, sizeof name);
    // The copy may fill the whole buffer, so the terminator is forced before the string
    // comparisons.
    name[sizeof name - 1] = '\0';
    if (std::strcmp(name, kOneOffProfileName) == 0) {
        CopyText(name, r.Ssid, sizeof r.Ssid);
        CopyText(r.ProfileName, r.Ssid, sizeof r.Ssid);
    }
    // Relinking the same name keeps its Windows profile; a different name deletes the earlier one.
    // The remembered name starts empty, so the first link deletes nothing.
    if (std::strcmp(name, memory.lastLinkedProfileName) != 0 && memory.lastLinkedProfileName[0] != '\0')
        d.SV_ACM_Delete_Profile(memory.lastLinkedProfileName);
    std::memcpy(memory.lastLinkedProfileName, name, sizeof name);
}

// The wzcOwnsAdapter flag blocks linking only on XP and later; on Windows 2000 it has no effect.
bool LinkAllowed(const LinkContext& c) {
    return !IsBeforeWindows2000(c.osCode) && !(c.wzcOwnsAdapter && c.isXpOrLater);
}

// Links the record found under `name` (logged again before the driver settings).
void LinkFoundRecord(ProfileRecord& r, const char* name, const LinkContext& c, LinkMemory& memory,
                     LinkDriver& d) {
    bool ap = IsAccessPointMode(c.opMode);
    if (!IsWindows7OrLater(c.osCode) || ap) {
        d.SV_Disassociate();
        d.SV_SetNetworkType(r.Flags.Infrastructure() ? 1 : 0);
    }
    // Both name and SSID must be the placeholder's. The choice comes before
    // TakeWindowsProfileName, so when no network matches, the earlier Windows profile and the
    // remembered name stay untouched.
    if (ProfileNameEquals(r, kPlaceholderProfileName) &&
        std::strncmp(r.Ssid, kPlaceholderProfileSsid, sizeof r.Ssid) == 0) {
        SetProfileText(r.ProfileName, c.placeholderDisplayName);
        if (!d.PickNetworkForDefaultProfile(r))
            return;
    }
    TakeWindowsProfileName(r, memory, d);
    if (r.Flags.Dot1x()) {
        Dot1xLinkArguments args = {};
        WipeOnExit wipeArgs(args);
        if (!MapDot1xArguments(r, args)) {
            d.Log("LinkProfile: EAP type not supported by the 802.1X link");
            return;
        }
        if (!d.OrvLink802_1xProfile(args))
            d.Log("LinkProfile: OrvLink802_1xProfile not available");
        return;
    }
    bool adHoc = !r.Flags.Infrastructure();
    // Outside the driver's access-point mode these records need just the channel and the Windows
    // profile, so ApplySettings and its PSK calls are not reached for them.
    if ((adHoc || r.Flags.Authentication() == kAuthWpa2Psk) && !d.SV_AP_GetIsAPMode()) {
        d.SV_SetChannel(r.Channel);
        AcmLinkProfile(r, 0, d);
        return;
    }
    if (ap) {
        PrepareAccessPoint(r, memory, d);
        // The SoftAP takes SSID and passphrase in one call, so the classic driver settings are
        // skipped.
        if (c.vwifiEnabled && !c.classicApMode) {
            ApplySoftApProfile(r, d);
            return;
        }
    }
    ApplySettings(c, r, name, d);
}

} // namespace

// The driver takes a writable record, so it gets a copy, wiped afterwards because it holds the
// keys.
void AcmLinkProfile(const ProfileRecord& record, int apFlag, LinkDriver& driver) {
    ProfileRecord copy = record;
    WipeOnExit wipeCopy(copy);
    char name[kLinkTextCopySize];
    char ssid[kLinkTextCopySize];
    CopyText(name, record.ProfileName, sizeof record.ProfileName);
    CopyText(ssid, record.Ssid, sizeof record.Ssid);
    driver.SV_ACM_LinkSvlProfileNew(&copy, name, ssid, record.Flags.Infrastructure() ? 1 : 0, apFlag);
}

void ApplySoftApProfile(const ProfileRecord& record, LinkDriver& driver) {
    driver.SV_ACM_SoftAP_Set_connection(record.Ssid, record.Passphrase, record.PassphraseLength,
                                        record.PassphraseLength == kHexKeyDigits ? 1 : 0);
}

// The record's Pmk must already be filled in. Only the local key record is wiped here; wiping the
// returned buffer is up to the caller.
std::vector<uint8_t> AdHocKeyBuffer(const ProfileRecord& record) {
    std::vector<uint8_t> buffer(kSvAdHocKeyBufferSize, 0);
    AdHocKeyRecord key;
    std::memset(&key, 0, sizeof key);
    WipeOnExit wipeKey(key);
    key.Length = kAdHocKeyLength;
    key.KeyIndex = 0;
    key.KeyLength = kWpaKeyLength;
    std::memset(key.Bssid, 0xFF, sizeof key.Bssid);
    std::memcpy(key.Pmk, record.Pmk, sizeof key.Pmk);
    std::memcpy(buffer.data() + kSvAdHocKeyRecordOffset, &key, sizeof key);
    return buffer;
}

void LinkProfileWith(ProfileRecord* table, int count, const char* name, const LinkContext& c,
                     LinkMemory& memory, LinkDriver& d) {
    // Logged before the checks, so a refused link still leaves a trace. A null name is logged as
    // empty text and links nothing.
    d.LogNameText(kLinkProfileLogName, name ? name : "");
    if (!LinkAllowed(c))
        return;
    int index = name ? FindProfileByName(table, count, name) : -1;
    if (index < 0)
        return;
    LinkFoundRecord(table[index], name, c, memory, d);
}

void LinkRecordWith(ProfileRecord& record, const LinkContext& c, LinkMemory& memory, LinkDriver& d) {
    // A separate copy is needed because LinkFoundRecord may rewrite record.ProfileName before
    // ApplySettings logs the name.
    const std::string name(record.ProfileName, ProfileTextLength(record.ProfileName));
    d.LogNameText(kLinkProfileLogName, name.c_str());
    if (!LinkAllowed(c))
        return;
    // A name without its terminator is no name a lookup finds: such a record is not linked.
    if (name.size() >= sizeof record.ProfileName)
        return;
    LinkFoundRecord(record, name.c_str(), c, memory, d);
}

void NoNetworkSsid(char (&ssid)[kLinkTextCopySize]) {
    constexpr int kHalf = 16;
    // Fills bytes 0 to 31: positions 0 and 16 hold 1, positions 15 and 31 hold 16. No byte is
    // zero, so the text has the full 32 characters.
    for (int i = 0; i < kHalf; ++i) {
        ssid[i] = char(i + 1);
        ssid[i + kHalf] = char(i + 1);
    }
    ssid[kLinkTextCopySize - 1] = '\0';
}

// A result of 1 means the calls were made, not that an association came about.
int LinkAnyWith(const LinkAnyContext& c, ProfileRecord& currentProfile, LinkDriver& d) {
    if (d.SV_AP_GetIsAPMode() || !c.adapterReady)
        return 0;
    d.Log(">>**LinkANY()**");
    if (c.linkAnyEnabled) {
        if (!IsWindows7OrLater(c.osCode))
            d.SV_SetNetworkType(1);
        d.SV_SetPrivacy(0, kPrivacyBits64);
        d.SV_SetAuthenticaionMode(kSvAuthOpen);
        ProfileRecord any;
        std::memset(&any, 0, sizeof any);
        any.Flags.SetInfrastructure(true);
        // Replaced before the link; its SSID is empty, so a later RelinkCurrentProfileWith comes
        // back to LinkAny.
        currentProfile = any;
        AcmLinkProfile(any, 0, d);
    } else {
        char ssid[kLinkTextCopySize];
        NoNetworkSsid(ssid);
        d.SV_SetSSID(ssid);
    }
    if (c.softApRunning && c.vwifiEnabled && !c.classicApMode)
        d.SV_ACM_SoftAP_Start();
    return 1;
}

namespace {

constexpr uint32_t kSurveyKeyMgmtWpaPsk = 0x04;
constexpr uint32_t kSurveyKeyMgmtWpa2Psk = 0x40;
constexpr uint32_t kSurveyKeyMgmtEnterprise = 0x02 | 0x20;
constexpr uint32_t kSurveyCipherWep = 0x02 | 0x20;
constexpr uint32_t kSurveyCipherTkip = 0x04;
constexpr uint32_t kSurveyCipherAes = 0x10;

// The record's view of an entry's security: authentication (-1 for 802.1X) and cipher.
void SurveySecurity(const SiteSurveyEntry& e, int& auth, uint32_t& cipher) {
    // The strongest personal kind wins on mixed networks: bits 0x44 give kAuthWpa2Psk. The cipher
    // is chosen the same way, AES before TKIP, and privacy without a known cipher counts as WEP.
    if (e.KeyMgmtBits & kSurveyKeyMgmtWpa2Psk)
        auth = kAuthWpa2Psk;
    else if (e.KeyMgmtBits & kSurveyKeyMgmtWpaPsk)
        auth = kAuthWpaPsk;
    else if (e.KeyMgmtBits & kSurveyKeyMgmtEnterprise)
        auth = -1;
    else
        auth = kAuthOpen;
    if (e.CipherBits & kSurveyCipherAes)
        cipher = kCipherAes;
    else if (e.CipherBits & kSurveyCipherTkip)
        cipher = kCipherTkip;
    else if ((e.CipherBits & kSurveyCipherWep) || e.Privacy)
        cipher = kCipherWep;
    else
        cipher = kCipherNone;
}

} // namespace

// Without the privacy flag the search is for an open network with no cipher, whatever the other
// security bits say. The first match in list order wins; with no match, or a count of 0, the
// record is unchanged.
bool PickNetworkFromSurvey(ProfileRecord& record, const SiteSurveyEntry* entries, int count) {
    int wantedAuth = record.Flags.Privacy() ? int(record.Flags.Authentication()) : int(kAuthOpen);
    uint32_t wantedCipher = record.Flags.Privacy() ? record.Flags.Cipher() : kCipherNone;
    if (wantedAuth == kAuthShared)
        wantedAuth = kAuthOpen; // a WEP network does not tell open from shared-key authentication
    for (int i = 0; i < count; ++i) {
        const SiteSurveyEntry& e = entries[i];
        int auth = 0;
        uint32_t cipher = 0;
        SurveySecurity(e, auth, cipher);
        // Entries with an empty SSID are passed over, since there would be no name to link to.
        if (e.NetworkType != 1 || auth != wantedAuth || cipher != wantedCipher || e.Ssid[0] == '\0')
            continue;
        std::memset(record.Ssid, 0, sizeof record.Ssid);
        CopyText(record.Ssid, e.Ssid, sizeof e.Ssid);
        return true;
    }
    return false;
}
