// Turning the network credential a Wi-Fi Protected Setup session delivers into a station
// profile record, and the names the skinned window gives such profiles.
#pragma once

#include "common/profile_record.h"
#include "svllib/svl_records.h"

// Which window received the credential: the forms differ in the cipher they pick for the
// pre-shared-key families (and the skinned form in the profile's name, see PickWpsProfileName).
enum class WpsCredentialForm {
    Dialog,       // push-button and PIN dialogs
    Registrar,    // external registrar configuring the access point
    SimpleConfig, // the Simple Config tab
    Skinned,      // the skinned progress page
};

// Why a credential was refused; kNone: the record was filled.
enum class WpsCredentialRefusal {
    kNone,
    kWepKeyNotHex,        // a WEP key text holds a character that is not a hex digit
    kWepKeyLength,        // a WEP key text is neither 10 nor 26 digits long
    kNetworkKeyNotHex,    // a 64-character network key is not 64 hex digits
    kNetworkKeyLength,    // a network key of fewer than 8 characters
    kKeyDerivationFailed, // the passphrase mapping refused the key
};

constexpr int kWpsNetworkKeyMaxChars = 64;
constexpr int kWpsWepKeyTextChars = 26;
constexpr int kWpsPassphraseMinChars = 8;

// Fills `out` (zeroed first) from the credential. On a refusal `out` is zeroed again, so no
// part of a key stays behind in it.
WpsCredentialRefusal WpsCredentialToProfile(const WpsCredential& credential, WpsCredentialForm form,
                                            ProfileRecord& out);

constexpr int kWpsProfileNameCount = 100;

// "WpsProfile_%02d" with the first number of 00-99 that no record of the table carries as its
// name; false (name untouched) when all hundred are taken.
bool PickWpsProfileName(const ProfileRecord* records, int count,
                        char (&name)[sizeof ProfileRecord::ProfileName]);
