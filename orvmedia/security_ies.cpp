/*
 * Walks the id/length elements of one scan record and gathers its privacy flag, ciphers and key
 * management. ParseSecurityIes reads the fixed head, limits the IE area to the bytes present and
 * hands each WPA or RSN element to ParseSuites. That function fills a copy of the findings, which
 * replaces the result unless the element is malformed. Cipher flags therefore add up over several
 * elements, while key management comes from the last element that names a known type.
 */
#include "orvmedia/security_ies.h"

#include <cstring>

#include "orvmedia/bss_record.h"

namespace orv {
namespace {

constexpr uint8_t kElementRsn = 48;
constexpr uint8_t kElementVendor = 221;
constexpr uint8_t kWpaOui[3] = {0x00, 0x50, 0xF2};
constexpr uint8_t kRsnOui[3] = {0x00, 0x0F, 0xAC};
constexpr size_t kSuiteSize = 4;
constexpr uint32_t kMinRecordLength = 105;
constexpr uint32_t kMinIeLength = 4;

// Copied with memcpy because a field in a byte buffer need not be aligned.
uint32_t ReadU32(const uint8_t* p) {
    uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Element fields are little-endian: the bytes 02 00 give 2 on any host.
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// A bounded reader over one element's body.
struct Body {
    const uint8_t* data;
    size_t size;
    size_t pos;
    // Relies on pos never exceeding size; otherwise the unsigned subtraction would wrap and admit
    // a read past the end.
    bool Has(size_t n) const { return size - pos >= n; }
};

bool HasOui(const uint8_t* suite, const uint8_t* oui) {
    return std::memcmp(suite, oui, 3) == 0;
}

// Only sets flags, so a cipher found earlier is not cleared by a later suite of another type.
void MarkCipher(SecurityIes& out, uint8_t type) {
    out.tkip |= type == kSuiteTkip;
    out.wrap |= type == kSuiteWrap;
    out.ccmp |= type == kSuiteCcmp;
}

// Done and EndWalk both keep the findings, but EndWalk also stops the walk over later elements.
// Malformed drops the findings of that one element.
enum class ElementResult { Done, EndWalk, Malformed };

// body.pos points at the group suite. The element's findings go to `found` and are kept
// only when the element is whole.
ElementResult ParseSuites(Body body, const uint8_t* oui, bool independent, SecurityIes& found) {
    if (!body.Has(kSuiteSize)) {
        return ElementResult::Malformed;
    }
    // Nothing has been marked for this element yet, so a foreign group suite adds no findings.
    if (!HasOui(body.data + body.pos, oui)) {
        return ElementResult::EndWalk;
    }
    MarkCipher(found, body.data[body.pos + 3]);
    body.pos += kSuiteSize;

    // An element may end after the group suite, or later after the pairwise list. What was read so
    // far then counts as complete.
    if (!body.Has(2)) {
        return ElementResult::Done;
    }
    const size_t pairwise = ReadU16(body.data + body.pos);
    body.pos += 2;
    // Dividing the remaining bytes avoids multiplying a count taken from the air. With 10 bytes
    // left, 2 suites fit and a count of 3 is malformed.
    if (pairwise > (body.size - body.pos) / kSuiteSize) {
        return ElementResult::Malformed;
    }
    for (size_t i = 0; i < pairwise; ++i) {
        const uint8_t* suite = body.data + body.pos + i * kSuiteSize;
        if (!HasOui(suite, oui)) {
            // Stops the marking only; the position below still moves past the full list to reach
            // the key management count.
            break;
        }
        MarkCipher(found, suite[3]);
    }
    body.pos += pairwise * kSuiteSize;

    if (!body.Has(2)) {
        return ElementResult::Done;
    }
    const size_t keyManagement = ReadU16(body.data + body.pos);
    body.pos += 2;
    if (keyManagement == 0) {
        return ElementResult::Done;
    }
    if (keyManagement > (body.size - body.pos) / kSuiteSize) {
        return ElementResult::Malformed;
    }
    const uint8_t* first = body.data + body.pos;
    // Only the first key management suite is looked at. With a foreign OUI or another type, the
    // value found by an earlier element stays.
    if (HasOui(first, oui)) {
        if (first[3] == 1) {
            found.keyManagement = KeyManagement::Dot1x;
        } else if (first[3] == 0 || first[3] == 2) {
            found.keyManagement = independent ? KeyManagement::AdhocPsk : KeyManagement::Psk;
        }
    }
    return ElementResult::Done;
}

} // namespace

SecurityIes ParseSecurityIes(const uint8_t* record, size_t recordSize) {
    SecurityIes out;
    if (record == nullptr || recordSize < kBssRecordHeadSize) {
        // A record too short for its head can still reveal the privacy flag if that field lies
        // inside it.
        if (record != nullptr && recordSize >= offsetof(NdisWlanBssidExHead, Privacy) + 4) {
            out.privacy = ReadU32(record + offsetof(NdisWlanBssidExHead, Privacy)) != 0;
        }
        return out;
    }
    out.privacy = ReadU32(record + offsetof(NdisWlanBssidExHead, Privacy)) != 0;
    const uint32_t length = ReadU32(record + offsetof(NdisWlanBssidExHead, Length));
    const uint32_t ieLength = ReadU32(record + offsetof(NdisWlanBssidExHead, IELength));
    if (length < kMinRecordLength || ieLength < kMinIeLength) {
        return out;
    }
    const bool independent = ReadU32(record + offsetof(NdisWlanBssidExHead, InfrastructureMode)) == 0;

    // Only the IE bytes that are really there, and within the record's own Length.
    size_t available = recordSize - kBssRecordHeadSize;
    // If the caller holds the head plus 84 bytes but Length covers the head plus 40, then 40
    // remain. An IELength of 60 is cut to 40 below.
    if (length >= kBssRecordHeadSize && length - kBssRecordHeadSize < available) {
        available = length - kBssRecordHeadSize;
    }
    const size_t ieSize = ieLength < available ? ieLength : available;
    const uint8_t* ies = record + kBssRecordHeadSize;

    size_t pos = 0;
    // pos never passes ieSize, because each length is checked before it is added, so the
    // subtraction cannot wrap.
    while (ieSize - pos >= 2) {
        const uint8_t id = ies[pos];
        const size_t len = ies[pos + 1];
        if (len > ieSize - pos - 2) {
            out.malformed = true; // the element runs past the IEs
            break;
        }
        Body body{ies + pos + 2, len, 0};
        const uint8_t* oui = nullptr;
        // The length test comes first, so the OUI and type bytes are read only when the element
        // holds them.
        if (id == kElementVendor && len > 15 && HasOui(body.data, kWpaOui) && body.data[3] == 1) {
            oui = kWpaOui;
            body.pos = 6; // OUI, type, version
        } else if (id == kElementRsn && len > 11) {
            oui = kRsnOui;
            body.pos = 2; // version
        }
        if (oui != nullptr) {
            // Parsing into a copy keeps half-read findings of a malformed element out of the
            // result.
            SecurityIes found = out;
            const ElementResult result = ParseSuites(body, oui, independent, found);
            if (result == ElementResult::Malformed) {
                // The element's own length was valid, so the walk can go on with the next one.
                out.malformed = true;
            } else {
                out = found;
                if (result == ElementResult::EndWalk) {
                    break;
                }
            }
        }
        pos += 2 + len; // a zero-length element is stepped over, never the end of the walk
    }
    return out;
}

} // namespace orv
