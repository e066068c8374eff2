// The user certificate list: the current user's personal ("MY") certificates as CryptoAPI
// shows them, one display text per certificate in the caller's slots. A certificate's
// position in the last list built is the certificate index the clients store in a profile;
// the 802.1X link takes that certificate's SHA-1 thumbprint from the same list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orv {

constexpr int kCertSlotCount = 64;
constexpr size_t kCertSlotSize = 128;
constexpr size_t kCertTextSize = 256; // subject, issuer, expiry and friendly name fields

struct CertDesc {
    std::string subject;      // display name, at most 255 bytes
    std::string issuer;       // issuer display name, at most 255 bytes
    std::string expiry;       // NotAfter in the user's short date format
    std::string friendlyName; // the property's bytes as stored (at most 256), empty when absent
    std::vector<uint8_t> thumbprint;
    uint32_t friendlyNameFlag = 0;
    uint32_t storeKind = 0; // 0: personal store
};

// Rebuilds the list from the store and writes one slot per certificate (at most 64, each text
// cut to 127 bytes and a NUL); returns the number of certificates listed. Slots beyond the
// count, and all slots when the list is empty, are left as they were.
int RebuildCertList(char* slots);

// Copies the thumbprint of the certificate at `index` of the current list. False, with the
// outputs untouched, when the index lies outside the list or the thumbprint does not fit.
bool CopyCertThumbprint(int index, uint8_t* out, size_t capacity, uint32_t* length);

// A copy of the entry at `index`; false when the index lies outside the list.
bool GetCertDesc(int index, CertDesc& out);

} // namespace orv

extern "C" int OrvInitCertList(char* slots);
