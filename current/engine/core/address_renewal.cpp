/*
 * Asks for an automatic address until the adapter has left the one it held while sharing, and
 * tells whether the fixed access-point address is still to be set. Both decisions compare text in
 * fixed-size record fields that may lack a terminator.
 */
#include "current/engine/core/address_renewal.h"

#include "current/engine/core/os_version_code.h"

#include <cctype>
#include <cstring>

namespace {

constexpr char kVirtualWifiPrefix[] = "Virtual WiFi";

// Compares a fixed-size record text with `expected`, ignoring case; the record text need not
// be terminated.
bool FieldEqualsNoCase(const char* field, size_t size, const char* expected) {
    size_t index = 0;
    for (; index < size && field[index] != '\0'; ++index) {
        if (expected[index] == '\0' || std::tolower(static_cast<unsigned char>(field[index])) !=
                                           std::tolower(static_cast<unsigned char>(expected[index])))
            return false;
    }
    return expected[index] == '\0';
}

bool FieldStartsWith(const char* field, size_t size, const char* prefix) {
    const size_t length = std::strlen(prefix);
    // The length test comes first so that strncmp cannot read beyond the field.
    return length <= size && std::strncmp(field, prefix, length) == 0;
}

} // namespace

const IpInfoEntry& OwnAddressEntry(const IpInfoRecord& info, int osCode) {
    const IpInfoEntry& first = info.Entry[0];
    if (IsWindows7OrLater(osCode) &&
        FieldStartsWith(first.DescriptionText, sizeof first.DescriptionText, kVirtualWifiPrefix))
        return info.Entry[1];
    return first;
}

int RenewAddress(AddressRenewalSteps& steps, int osCode) {
    int rounds = 0;
    bool stillShared = true;
    while (stillShared && rounds < kRenewalRounds) {
        ++rounds;
        steps.RequestAutomaticAddress();
        IpInfoRecord info;
        // If the read fills in nothing, the address stays empty, differs from kSharedApAddress and
        // ends the loop.
        std::memset(&info, 0, sizeof info);
        // A round cut short here has already been counted.
        if (!steps.Wait(kRenewalWaitMs))
            break;
        steps.ReadIpInformation(&info);
        const IpInfoEntry& own = OwnAddressEntry(info, osCode);
        stillShared = FieldEqualsNoCase(own.IpAddressText, sizeof own.IpAddressText, kSharedApAddress);
    }
    return rounds;
}

bool NeedsStaticApAddress(bool readOk, const IpInfoRecord& info) {
    const IpInfoEntry& first = info.Entry[0];
    return readOk && !FieldEqualsNoCase(first.IpAddressText, sizeof first.IpAddressText, kStaticApAddress);
}
