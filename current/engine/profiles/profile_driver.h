// The driver library calls that the profile store makes, behind an interface so the store's
// rules run and are tested without the library.
#pragma once

#include "common/profile_record.h"

constexpr int kMacAddressTextSize = 32;
constexpr int kHostedNetworkDocumentSize = 6000;
constexpr int kHostedNetworkDocumentSizeArgument = 3000;

class ProfileDriver {
public:
    virtual ~ProfileDriver() = default;
    // Deletes the Windows WLAN profile of that name.
    virtual void DeleteWindowsProfile(const char* name) = 0;
    // The hosted network's profile document; 0 = success.
    virtual int GetHostedNetworkProfile(char* document, int sizeArgument) = 0;
    // Fills the record from a profile document.
    virtual void ProfileFromDocument(const char* document, ProfileRecord* record) = 0;
    // The adapter's MAC address as text, into kMacAddressTextSize bytes.
    virtual void GetMacAddressText(char* text) = 0;
};
