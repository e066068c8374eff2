// The external registrar's settings without windows: the credential that configures an access
// point from the security the user chose, its key rules, and the credential that lets a new
// device into the network the adapter is linked to (from that network's stored profile).
#pragma once

#include <string>

#include "common/profile_record.h"
#include "svllib/svl_records.h"

// The choices of the security dialog's lists, in list order.
extern const char* const kRegistrarAuthentications[3]; // "Open", "WPA-PSK", "WPA2-PSK"
extern const char* const kRegistrarOpenEncryptions[2]; // "Disabled", "WEP"
extern const char* const kRegistrarPskEncryptions[2];  // "TKIP", "AES"
constexpr char kRegistrarEncryptionWep[] = "WEP";
constexpr char kRegistrarEncryptionDisabled[] = "Disabled";

// What the user chose for the access point to configure.
struct RegistrarSecurityChoice {
    std::string ssid;
    std::string authentication; // one of kRegistrarAuthentications
    std::string encryption;     // one of the encryption lists
    std::string key;
    int keyIndex = 0; // 0-3
};

enum class RegistrarKeyProblem {
    kNone,
    kWepKeyLength, // a WEP key of neither 5, 10, 13 nor 26 characters
    kWepKeyNotHex, // a WEP key of 10 or 26 characters that is not hexadecimal
    kKeyTooShort,  // a pre-shared key below 8 characters
    kKeyTooLong,   // above 64 characters, or 64 that are not hexadecimal
};

bool RegistrarUsesWep(const RegistrarSecurityChoice& choice);
bool RegistrarUsesPsk(const RegistrarSecurityChoice& choice);
RegistrarKeyProblem CheckRegistrarKey(const RegistrarSecurityChoice& choice);

// The credential for SV_WPS_Registrar_APConfig (zeroed first). A WEP key typed as 5 or 13
// characters goes as the hexadecimal text of its bytes, as every WEP key text of the record.
// Call after CheckRegistrarKey found nothing.
void BuildRegistrarCredential(const RegistrarSecurityChoice& choice, WpsCredential& out);

enum class AddDeviceCredentialResult {
    kBuilt,
    kSecurityNotSupported, // the linked network's profile is neither open, WEP nor a PSK kind
};

// The credential a new device receives: the linked SSID with the security of the first stored
// profile of that SSID, or with none (authentication and encryption 0) when no profile has it.
AddDeviceCredentialResult BuildAddDeviceCredential(const std::string& linkedSsid,
                                                   const ProfileRecord* profiles, int count,
                                                   WpsCredential& out);
