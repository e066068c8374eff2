// Windows (ACM) profiles and the SoftAP (Virtual WiFi).
#include "sim/svllib/svl_call.h"
#include "sim/world/profile_link.h"

using namespace svl;

namespace {

// Saves profiles, links the station from them and runs the SoftAP. Both link-and-store exports end
// in LinkProfile, which puts the profile into w.Profiles() and then, if the state allows, turns
// its record into a LinkRequest for w.Link(). SV_ACM_LinkDefaultProfile later rebuilds such a
// request from the stored bytes. The SoftAP exports keep their state in the World: it must be
// supported and allowed before its status goes beyond unavailable.
constexpr size_t kNameLimit = kSvSsidSize - 1;

// Stores a profile and, unless told only to register it, links to it. Here recordBytes says how
// much of the record is kept, so a classic profile is stored at its shorter size.
int LinkProfile(World& w, const ProfileRecord& record, const char* name, const char* ssid, int infrastructure,
                bool register_only, size_t recordBytes) {
    // Both texts are required even for storing alone. Nothing has been saved yet when this returns
    // 0.
    if (!name || !ssid)
        return 0;
    WlanProfile profile;
    // Cut to one less than the field size, which leaves room for a terminating zero when the text
    // is copied out to a field of kSvSsidSize.
    profile.name = Bounded(name, kNameLimit);
    profile.ssid = Bounded(ssid, kNameLimit);
    profile.infrastructure = infrastructure != 0;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
    // Kept as raw bytes, so the stored size can be smaller than a ProfileRecord. Readers must
    // allow for that, as SV_ACM_LinkDefaultProfile does.
    profile.record.assign(bytes, bytes + recordBytes);
    // Storing comes before the test for linking, so the profile is kept even if no link is tried.
    w.Profiles().Put(profile);
    // A profile that was only stored counts as success. The result 1 therefore does not tell the
    // caller that a link was requested.
    if (register_only || w.ApMode() || !w.Ready())
        return 1;
    // The library hands the driver's "ANY" on as the driver takes it: any open network.
    LinkRequest request = LinkRequestFromProfile(record);
    // Set after the request is built from the record, so the separately passed SSID and network
    // type win over whatever the record gave.
    request.ssid = LinkSsid(w, profile.ssid, profile.infrastructure);
    request.infrastructure = profile.infrastructure;
    w.Link(request);
    return 1;
}

} // namespace

extern "C" {

int SV_ACM_LinkSvlProfileNew(ProfileRecord* record, const char* name, const char* ssid, int infrastructure,
                             int apFlag) {
    return Run(
        "SV_ACM_LinkSvlProfileNew",
        Args(Out(record), Text(name, kSvSsidSize), Text(ssid, kSvSsidSize), Int(infrastructure), Int(apFlag)),
        [&](SimContext&, World& w) {
            // Must come before the call, because LinkProfile takes the record by reference.
            if (!record)
                return 0;
            return LinkProfile(w, *record, name, ssid, infrastructure, apFlag != 0, kProfileRecordSize);
        });
}

int SV_ACM_LinkSvlProfileAndSave(ProfileRecord* record, const char* name, const char* ssid,
                                 int infrastructure) {
    return Run("SV_ACM_LinkSvlProfileAndSave",
               Args(Out(record), Text(name, kSvSsidSize), Text(ssid, kSvSsidSize), Int(infrastructure)),
               [&](SimContext&, World& w) {
                   if (!record)
                       return 0;
                   // The fields past the classic size start as zero, so LinkRequestFromProfile can
                   // read a full record without seeing stray values.
                   ProfileRecord classic{}; // only the classic client's bytes are read
                   // Copies the classic size and not sizeof(ProfileRecord), since reading further
                   // could run past the end of the caller's shorter record.
                   std::memcpy(&classic, record, kClassicProfileRecordSize);
                   return LinkProfile(w, classic, name, ssid, infrastructure, false,
                                      kClassicProfileRecordSize);
               });
}

int SV_ACM_LinkDefaultProfile(void) {
    return Run("SV_ACM_LinkDefaultProfile", "", [&](SimContext&, World& w) {
        // The default is simply the first entry of the list, so the order kept by Profiles()
        // decides which network is used.
        std::vector<WlanProfile> profiles = w.Profiles().List();
        // The empty test protects the profiles[0] accesses below. Unlike LinkProfile, this fails
        // when the adapter is not ready, as it has nothing to store.
        if (profiles.empty() || !w.Ready())
            return 0;
        ProfileRecord record{};
        // A stored record may have the classic size. Taking the smaller of the two sizes avoids
        // reading past its bytes, and the rest of the record stays zero.
        std::memcpy(&record, profiles[0].record.data(), std::min(profiles[0].record.size(), sizeof record));
        LinkRequest request = LinkRequestFromProfile(record);
        request.ssid = LinkSsid(w, profiles[0].ssid, profiles[0].infrastructure);
        request.infrastructure = profiles[0].infrastructure;
        w.Link(request);
        return 1;
    });
}

int SV_ACM_Delete_Profile(const char* name) {
    return Run("SV_ACM_Delete_Profile", Text(name, kSvSsidSize), [&](SimContext&, World& w) {
        // A null name is refused before Bounded reads it. Otherwise the answer is what Delete
        // reports.
        return name && w.Profiles().Delete(Bounded(name, 256)) ? 1 : 0;
    });
}

int SV_ACM_Delete_AllProfiles(void) {
    return Run("SV_ACM_Delete_AllProfiles", "", [&](SimContext&, World& w) {
        w.Profiles().DeleteAll();
        // Succeeds on an empty list as well, so the caller cannot tell whether something was
        // removed.
        return 1;
    });
}

int SV_ACM_Disconnect(void) {
    return Run("SV_ACM_Disconnect", "", [&](SimContext&, World& w) {
        // Does not ask whether there is a link, so a repeated call also answers 1.
        w.Disassociate();
        return 1;
    });
}

int SV_ACM_XMLtoProfile(const char* document, ProfileRecord* record) {
    // A pure conversion into the caller's record: the World is unnamed because no profile is
    // stored and no link is started.
    return Run("SV_ACM_XMLtoProfile", Args(Out(document), Out(record)), [&](SimContext&, World&) {
        if (!document || !record)
            return 0;
        // The document is read up to a bound of 16384, so a text without an end is not followed
        // further.
        return ProfileFromHostedDocument(Bounded(document, 16384), *record) ? 1 : 0;
    });
}

int SV_ACM_SoftAP_Enable(int allow) {
    return Run("SV_ACM_SoftAP_Enable", Int(allow), [&](SimContext&, World& w) {
        // Without support in the world's configuration the call fails for both values of allow,
        // and the permission stays as it was.
        if (!w.WorldConfig().softApSupported)
            return 0;
        w.SetSoftApAllowed(allow != 0);
        return 1;
    });
}

int SV_ACM_SoftAP_IsEnable(void) {
    return Run("SV_ACM_SoftAP_IsEnable", "",
               [&](SimContext&, World& w) { return w.SoftApAllowed() ? 1 : 0; });
}

int SV_ACM_SoftAP_GetStatus(void) {
    return Run("SV_ACM_SoftAP_GetStatus", "", [&](SimContext&, World& w) {
        // Support, a ready adapter and permission must all hold before the started state is looked
        // at. With all three, the answer is started or allowed. The casts give both returns the
        // type int, which a lambda without a stated return type requires.
        if (!w.WorldConfig().softApSupported || !w.Ready() || !w.SoftApAllowed())
            return static_cast<int>(kSvSoftApUnavailable);
        return static_cast<int>(w.SoftApStarted() ? kSvSoftApStarted : kSvSoftApAllowed);
    });
}

int SV_ACM_SoftAP_Start(void) {
    return Run("SV_ACM_SoftAP_Start", "", [&](SimContext&, World& w) { return w.StartSoftAp() ? 1 : 0; });
}

int SV_ACM_SoftAP_Stop(void) {
    return Run("SV_ACM_SoftAP_Stop", "", [&](SimContext&, World& w) {
        w.StopSoftAp();
        return 1;
    });
}

int SV_ACM_SoftAP_Set_connection(const char* ssid, const char* passphrase, int passphraseLength,
                                 int isHex64) {
    return Run("SV_ACM_SoftAP_Set_connection",
               Args(Text(ssid, kSvSsidSize), kRedacted, Int(passphraseLength), Int(isHex64)),
               [&](SimContext&, World& w) {
                   // The bound is one more than kNameLimit on purpose of the test below: a name
                   // that is too long arrives with that extra character and is refused, instead of
                   // being cut to a different, valid name.
                   std::string name = Bounded(ssid, kSvSsidSize);
                   // The flag picks the rule: 64 characters exactly with isHex64, otherwise 8 to
                   // 63. So 64 characters without the flag are refused, as are 63 with it.
                   bool keyOk = passphrase && (isHex64 ? passphraseLength == 64
                                                       : passphraseLength >= 8 && passphraseLength <= 63);
                   if (name.empty() || name.size() > kNameLimit || !keyOk)
                       return 0;
                   // The length was checked above, so the cast cannot turn a negative number into
                   // a huge bound.
                   w.SetSoftApConnection(name, Bounded(passphrase, static_cast<size_t>(passphraseLength)));
                   return 1;
               });
}

int SV_ACM_SoftAP_Query_connection(char* ssid, int* stationCount, int* maxStations, int* channel,
                                   int* authentication, int* encryption) {
    return Run("SV_ACM_SoftAP_Query_connection",
               Args(Out(ssid), Out(stationCount), Out(maxStations), Out(channel), Out(authentication),
                    Out(encryption)),
               [&](SimContext&, World& w) {
                   if (!ssid || !stationCount || !maxStations || !channel || !authentication || !encryption ||
                       !w.Ready())
                       return 0;
                   // The channel follows the station's link while there is one and is 11
                   // otherwise. The station limit of 100 and the WPA2-PSK and AES codes are fixed
                   // answers, not read from the World.
                   CopyOut(ssid, kSvSoftApSsidSize, w.SoftApSsid());
                   *stationCount = static_cast<int>(w.Stations().size());
                   *maxStations = 100;
                   *channel = w.Linked() ? w.CurrentChannel() : 11;
                   *authentication = kSvAuthWpa2Psk;
                   *encryption = kSvEncryptAes;
                   return 1;
               });
}

// 0 on success, as the callers expect.
int SV_ACM_SoftAP_GetProfile(char* document, int size) {
    return Run("SV_ACM_SoftAP_GetProfile", Args(Out(document), Int(size)), [&](SimContext&, World& w) {
        std::string text = HostedNetworkDocument(w.SoftApSsid());
        // The extra 1 is for the terminating zero: a text of 99 characters needs a size of 100.
        // Testing size <= 0 first keeps a negative value from becoming huge in the cast. A
        // document that does not fit is refused whole.
        if (!document || size <= 0 || text.size() + 1 > static_cast<size_t>(size))
            return 1;
        CopyOut(document, static_cast<size_t>(size), text);
        return 0;
    });
}

int SV_ACM_SoftAP_GetGUID(char* guid) {
    return Run("SV_ACM_SoftAP_GetGUID", Out(guid), [&](SimContext&, World& w) {
        if (!guid || !w.Selected() || w.Selected()->softApGuid.empty())
            return 0;
        // The driver answers the GUID without its braces.
        std::string bare = w.Selected()->softApGuid;
        // Strips the braces only as a pair: a GUID of 38 characters with them becomes 36, and one
        // stored without them passes unchanged.
        if (bare.size() >= 2 && bare.front() == '{' && bare.back() == '}')
            bare = bare.substr(1, bare.size() - 2);
        // No size is passed in, so the caller's buffer must have room for kSvGuidTextSize
        // characters.
        CopyOut(guid, kSvGuidTextSize, bare);
        return 1;
    });
}

int SV_ACM_SoftAP_GetMacAddress(unsigned char* mac) {
    return Run("SV_ACM_SoftAP_GetMacAddress", Out(mac), [&](SimContext&, World& w) {
        // A selected adapter is enough; it need not be ready and the SoftAP need not be started.
        if (!mac || !w.Selected())
            return 0;
        std::memcpy(mac, w.Selected()->softApMac.data(), 6);
        return 1;
    });
}

int SV_ACM_SoftAP_GetMacAddressString(char* text) {
    return Run("SV_ACM_SoftAP_GetMacAddressString", Out(text), [&](SimContext&, World& w) {
        if (!text || !w.Selected())
            return 0;
        CopyOut(text, kSvMacTextSize, MacDigits(w.Selected()->softApMac));
        return 1;
    });
}

} // extern "C"
