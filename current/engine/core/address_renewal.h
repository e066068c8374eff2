// Getting the adapter's address back after a mode switch or the end of connection sharing,
// and the fixed address an access point keeps in the program's own sharing mode. The steps
// reach the driver library and the clock through AddressRenewalSteps.
#pragma once

#include "svllib/svl_records.h"

// The address the adapter holds while it serves as an access point sharing a connection; the
// renewal repeats while the adapter still reports it.
constexpr char kSharedApAddress[] = "192.168.100.1";
// The fixed address of the program's own access-point sharing.
constexpr char kStaticApAddress[] = "169.254.123.1";
constexpr char kStaticApSubnetMask[] = "255.255.255.0";
constexpr int kRenewalRounds = 5;
constexpr unsigned kRenewalWaitMs = 2000;

class AddressRenewalSteps {
public:
    virtual ~AddressRenewalSteps() = default;
    // Asks for addresses obtained automatically.
    virtual void RequestAutomaticAddress() = 0;
    // Waits; false when the worker was asked to stop meanwhile.
    virtual bool Wait(unsigned ms) = 0;
    // Reads the adapter's MAC and its IP information into the zeroed record.
    virtual void ReadIpInformation(IpInfoRecord* info) = 0;
};

// The entry that describes the adapter itself: from Windows 7 on, entry 0 may be the Virtual
// WiFi adapter that shares its MAC, and entry 1 is then the adapter's own.
const IpInfoEntry& OwnAddressEntry(const IpInfoRecord& info, int osCode);

// At least one and at most kRenewalRounds rounds of automatic address, wait and read, while the
// adapter still holds kSharedApAddress. Returns the rounds that ran; stops early when a wait
// reports a stop request.
int RenewAddress(AddressRenewalSteps& steps, int osCode);

// Whether the adapter still needs the fixed access-point address: the information was read and
// entry 0 is not already kStaticApAddress.
bool NeedsStaticApAddress(bool readOk, const IpInfoRecord& info);
