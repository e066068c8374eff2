// Association and security on the driver road, key helpers.
#include <algorithm>

#include "common/sha1.h"
#include "sim/svllib/svl_call.h"
#include "sim/world/wep_passphrase.h"

using namespace svl;

namespace {

// The length is in bytes: 5 is a 40-bit key, 13 a 104-bit key, and 0 empties the slot.
bool ValidKeyLength(int length) {
    return length == 0 || length == 5 || length == 13;
}

} // namespace

extern "C" {

int SV_Disassociate(void) {
    return Run("SV_Disassociate", "", [&](SimContext&, World& w) {
        w.Disassociate();
        // Drops the access point chosen with SV_SetBSSID; otherwise the next SV_SetSSID would
        // still ask for it. Both steps happen even when the world is not ready, and the result
        // reports just the readiness.
        w.Driver().bssid = MacAddress{};
        return w.Ready() ? 1 : 0;
    });
}

int SV_SetNetworkType(int infrastructure) {
    return Run("SV_SetNetworkType", Int(infrastructure), [&](SimContext&, World& w) {
        // Stored before readiness is tested, so a result of 0 does not mean that the setting was
        // ignored. Several setters below work this way, while SV_SetChannel and SV_SetBSSID store
        // nothing unless the world is ready.
        w.Driver().infrastructure = infrastructure != 0;
        return w.Ready() ? 1 : 0;
    });
}

int SV_SetSSID(const char* ssid) {
    return Run("SV_SetSSID", Text(ssid, kSvSsidSize), [&](SimContext&, World& w) {
        if (!ssid || !w.Ready())
            return 0;
        // Leaves out the last byte of the buffer size, which belongs to the terminator.
        std::string name = Bounded(ssid, kSvSsidSize - 1);
        // In access point mode the name is that of the network to offer, so no link request is
        // made.
        if (w.ApMode()) {
            w.StartAccessPoint(name);
            return 1;
        }
        // This is where the settings gathered by the other entries take effect. Network type,
        // BSSID, channel and security must therefore be set before the SSID; a later change waits
        // for the next SV_SetSSID.
        LinkRequest request;
        request.ssid = LinkSsid(w, name, w.Driver().infrastructure);
        request.bssid = w.Driver().bssid;
        request.channel = w.Driver().channel;
        request.infrastructure = w.Driver().infrastructure;
        request.security = w.DriverLinkSecurity();
        w.Link(request);
        // Means that the request was handed over; it says nothing about whether a link came up.
        return 1;
    });
}

int SV_SetChannel(int channel) {
    return Run("SV_SetChannel", Int(channel), [&](SimContext&, World& w) {
        // Both ends are allowed, so 0 and 196 pass while -1 and 197 fail.
        if (channel < 0 || channel > 196 || !w.Ready())
            return 0;
        w.Driver().channel = channel;
        return 1;
    });
}

int SV_SetAUTOChannel(int on) {
    return Run("SV_SetAUTOChannel", Int(on), [&](SimContext&, World& w) {
        w.Settings().autoChannel = on != 0;
        return w.Ready() ? 1 : 0;
    });
}

int SV_SetBSSID(const unsigned char* bssid) {
    return Run("SV_SetBSSID", Mac(bssid), [&](SimContext&, World& w) {
        if (!bssid || !w.Ready())
            return 0;
        std::memcpy(w.Driver().bssid.data(), bssid, 6);
        return 1;
    });
}

int SV_SetPrivacy(int on, int bits) {
    return Run("SV_SetPrivacy", Args(Int(on), Int(bits)), [&](SimContext&, World& w) {
        // The key size is checked but not stored: the length given to SV_SetWEPKey decides it.
        if (bits != 64 && bits != 128)
            return 0;
        w.Driver().privacy = on != 0;
        return w.Ready() ? 1 : 0;
    });
}

int SV_SetAuthenticaionMode(int mode) {
    return Run("SV_SetAuthenticaionMode", Int(mode), [&](SimContext&, World& w) {
        // Modes 0 to 7 are taken except 2, which is refused although it lies inside the range.
        if (mode < 0 || mode > 7 || mode == 2)
            return 0;
        w.Driver().authMode = mode;
        return w.Ready() ? 1 : 0;
    });
}

int SV_SetEncryptionStatus(int status) {
    return Run("SV_SetEncryptionStatus", Int(status), [&](SimContext&, World& w) {
        if (status < 0 || status > 7)
            return 0;
        w.Driver().encryption = status;
        return w.Ready() ? 1 : 0;
    });
}

int SV_SetDefaultKeyID(int index) {
    return Run("SV_SetDefaultKeyID", Int(index), [&](SimContext&, World& w) {
        if (index < 0 || index > 3)
            return 0;
        // Picks one of the four slots SV_SetWEPKey fills. The slot may still be empty.
        w.Driver().defaultKey = index;
        return w.Ready() ? 1 : 0;
    });
}

int SV_SetWEPKey(int index, int length, const unsigned char* key) {
    // The journal arguments carry kRedacted in place of the key, as in the other entries that take
    // a secret.
    return Run("SV_SetWEPKey", Args(Int(index), Int(length), kRedacted), [&](SimContext&, World& w) {
        // A null key is allowed only with length 0. The index and length must be checked before
        // the assignment, which uses both unchecked.
        if (index < 0 || index > 3 || !ValidKeyLength(length) || (length && !key))
            return 0;
        w.Driver().wepKeys[index].assign(key, key + length);
        return w.Ready() ? 1 : 0;
    });
}

// The cipher suite number of the default WEP key: 1 for 40-bit keys, 5 for 104-bit keys.
int SV_GetDefaultEncryptionAlgorithm(void) {
    return Run("SV_GetDefaultEncryptionAlgorithm", "", [&](SimContext&, World& w) {
        const DriverSecurity& d = w.Driver();
        // 13 bytes are 104 bits and give 5. Every other size gives 1, including an empty slot.
        return d.wepKeys[d.defaultKey].size() == 13 ? 5 : 1;
    });
}

int SV_SetMHSecurityInfo(int infrastructure, int x, int y) {
    // The three values go into the call's arguments and change nothing in the world.
    return Run("SV_SetMHSecurityInfo", Args(Int(infrastructure), Int(x), Int(y)),
               [&](SimContext&, World& w) { return w.Ready() ? 1 : 0; });
}

int SV_Set802_1xStatus(int on) {
    return Run("SV_Set802_1xStatus", Int(on), [&](SimContext&, World& w) { return w.Ready() ? 1 : 0; });
}

int SV_CustomRequest(unsigned code, void* buffer, unsigned* length) {
    // Taken before the call, because a successful read overwrites *length with the record size.
    // The null test is needed here as well, since this runs ahead of the checks in the lambda.
    std::string lengthText = length ? Int(static_cast<long>(*length)) : "null";
    return Run("SV_CustomRequest", Args(Hex(code), Out(buffer), lengthText), [&](SimContext&, World& w) {
        // The buffer must hold a whole PmkRequest for reading and writing alike, as both codes use
        // it as that record.
        if (!buffer || !length || *length < sizeof(PmkRequest) || !w.Ready())
            return 0;
        PmkRequest* request = static_cast<PmkRequest*>(buffer);
        DriverSecurity& d = w.Driver();
        if (code == kSvRequestReadPmk) {
            // Clears what the caller had in the record, so the bytes behind a short SSID are zero.
            std::memset(request, 0, sizeof *request);
            const std::string& ssid = w.CurrentRequest().ssid;
            // At most 32 bytes of the name are copied, and the stored length matches that cut.
            request->SsidLength = static_cast<uint32_t>(std::min<size_t>(ssid.size(), 32));
            std::memcpy(request->Ssid, ssid.data(), request->SsidLength);
            MacAddress bssid = w.CurrentBssid();
            std::memcpy(request->Bssid, bssid.data(), 6);
            // The length tells the caller whether a key is cached: 32 when there is one, 0 when
            // there is none.
            request->PmkLength = d.hasCachedPmk ? 32 : 0;
            std::memcpy(request->Pmk, d.cachedPmk.data(), 32);
            *length = sizeof(PmkRequest);
            return 1;
        }
        if (code == kSvRequestWritePmk) {
            // A write must bring a full 32-byte key. The SSID length is checked, but neither SSID
            // nor BSSID is kept: there is one cached key, not one per network.
            if (request->SsidLength > 32 || request->PmkLength != 32)
                return 0;
            std::memcpy(d.cachedPmk.data(), request->Pmk, 32);
            d.hasCachedPmk = true;
            return 1;
        }
        // Any other request code fails without touching the buffer.
        return 0;
    });
}

int SV_ADD_PSK_CONX(const char* passphrase, int* length) {
    std::string lengthText = length ? Int(*length) : "null";
    return Run("SV_ADD_PSK_CONX", Args(kRedacted, lengthText), [&](SimContext&, World& w) {
        // The length comes through a pointer but is just read. 8 and 64 pass, 7 and 65 do not.
        if (!passphrase || !length || *length < 8 || *length > 64 || !w.Ready())
            return 0;
        DriverSecurity& d = w.Driver();
        d.passphrase = Bounded(passphrase, static_cast<size_t>(*length));
        // The passphrase replaces a key set directly, just as SV_ADD_PMK_CONX clears the
        // passphrase, so the later of these two calls wins.
        d.hasPmk = false;
        return 1;
    });
}

int SV_ADD_PMK_CONX(const unsigned char* pmk, int length) {
    return Run("SV_ADD_PMK_CONX", Args(kRedacted, Int(length)), [&](SimContext&, World& w) {
        // The key must be exactly 32 bytes, or 256 bits, because that many are copied below.
        if (!pmk || length != 32 || !w.Ready())
            return 0;
        DriverSecurity& d = w.Driver();
        std::memcpy(d.pmk.data(), pmk, 32);
        d.hasPmk = true;
        d.passphrase.clear();
        return 1;
    });
}

int SV_REMOVE_PSK_CONX(void) {
    // Forgets the passphrase and marks both the direct and the cached key as absent, even when the
    // world is not ready.
    return Run("SV_REMOVE_PSK_CONX", "", [&](SimContext&, World& w) {
        DriverSecurity& d = w.Driver();
        d.passphrase.clear();
        d.hasPmk = false;
        d.hasCachedPmk = false;
        return w.Ready() ? 1 : 0;
    });
}

int SV_SetOID(uint32_t oid, void* buffer, int length) {
    // The buffer for this one OID contains a key, so the journal gets kRedacted for it.
    return Run("SV_SetOID", Args(Hex(oid), oid == kSvOidAdHocKey ? kRedacted : Out(buffer), Int(length)),
               [&](SimContext&, World& w) {
                   if (!buffer || length <= 0 || !w.Ready())
                       return 0;
                   // Any other OID is accepted without effect once the buffer, length and
                   // readiness checks pass.
                   if (oid != kSvOidAdHocKey)
                       return 1;
                   // The record sits at an offset inside the buffer, so the length must cover the
                   // offset and the record together. The cast is sound because lengths of zero or
                   // less were refused above.
                   if (static_cast<size_t>(length) < kSvAdHocKeyRecordOffset + sizeof(AdHocKeyRecord))
                       return 0;
                   AdHocKeyRecord record;
                   // Copied into a local because the position inside the caller's buffer need not
                   // be aligned for the structure.
                   std::memcpy(&record, static_cast<const unsigned char*>(buffer) + kSvAdHocKeyRecordOffset,
                               sizeof record);
                   if (record.KeyLength != 32)
                       return 0;
                   DriverSecurity& d = w.Driver();
                   std::memcpy(d.pmk.data(), record.Pmk, 32);
                   d.hasPmk = true;
                   return 1;
               });
}

int SV_PasswordHash(const char* passphrase, int passphraseLength, const char* ssid, int ssidLength,
                    unsigned char* psk) {
    return Run("SV_PasswordHash",
               Args(kRedacted, Int(passphraseLength), Text(ssid, 33), Int(ssidLength), Out(psk)),
               [&](SimContext&, World&) {
                   if (!passphrase || !ssid || !psk)
                       return 0;
                   // Returns the derivation's own result. The world is not used, so readiness does
                   // not matter, as with the two WEP helpers below.
                   return DerivePskFromPassphrase(passphrase, passphraseLength,
                                                  reinterpret_cast<const uint8_t*>(ssid), ssidLength, psk);
               });
}

int SV_Passphrase64(const char* passphrase, unsigned char (*keys)[16]) {
    return Run("SV_Passphrase64", Args(kRedacted, Out(keys)), [&](SimContext&, World&) {
        if (!passphrase || !keys)
            return 0;
        // Fills the caller's rows, each 16 bytes wide, from a passphrase read to a bound of 256.
        WepKeysFromPassphrase40(Bounded(passphrase, 256).c_str(), keys);
        return 1;
    });
}

int SV_Passphrase128(const char* passphrase, unsigned char* key) {
    return Run("SV_Passphrase128", Args(kRedacted, Out(key)), [&](SimContext&, World&) {
        if (!passphrase || !key)
            return 0;
        WepKeyFromPassphrase104(Bounded(passphrase, 256).c_str(), key);
        return 1;
    });
}

int SV_Rescan(void) {
    // Starts no scan; the answer just tells whether the world is ready.
    return Run("SV_Rescan", "", [&](SimContext&, World& w) { return w.Ready() ? 1 : 0; });
}

} // extern "C"
