// The rules of the skinned WEP and pre-shared key pages: which key size and key text they show,
// the checks of Next, and whether a WEP key goes to the network-properties page as hexadecimal
// key or as ASCII text.
#pragma once

#include <string>
#include <vector>

// WEP key size list: index 0 64 bits, 1 128 bits.
constexpr int kWepKeySize64 = 0;
constexpr int kWepKeySize128 = 1;

// Showing the WEP page leaves the network-properties page set to WEP: unless it holds open
// authentication with WEP or shared-key authentication, it is switched to open with WEP.
bool WepPageSwitchesToOpenWep(const std::string& authentication, const std::string& encryption);

// The page's authentication types (SecurityName indexes): open, and shared key for an
// infrastructure profile; the one shown for the network-properties entry (-1: none).
std::vector<int> WepAuthenticationList(bool adHoc);
int WepAuthenticationIndex(bool adHoc, const std::string& authentication);

// The network-properties entries Next (and a typed passphrase) sets for the page's
// authentication type index: open with "WEP", or shared key (its encryption left alone).
struct WepEntries {
    const char* authentication;
    const char* encryption; // nullptr: left alone
};
WepEntries WepEntriesOfAuthentication(int authenticationIndex);

// The size shown for the current hexadecimal key: 128 bits for 13 or 26 characters.
int WepKeySizeOfKey(const std::string& key);

// The language key of the key label for a transmit key index (0..3); nullptr outside.
const char* WepKeyLabelKey(int index);

// The key field on show: the typed ASCII key while the page holds one (ASCII chosen, passphrase
// not), else the hexadecimal key.
std::string WepKeyFieldText(const std::string& asciiKeyInput, bool asciiChecked, bool passphraseChecked,
                            const std::string& hexKey);

// Next's check of the WEP key field; nullptr when it passes, else the failure's language key.
const char* CheckWepKey(const std::string& key, int keySize);

// 10 or 26 characters go as hexadecimal key; 5 or 13 as ASCII text.
bool WepKeyIsHex(const std::string& key);

// Next's check of the pre-shared key field: 8 to 63 characters of any kind (a passphrase) or 64
// hexadecimal digits (the key itself). A failure shows the text of its language key, or for a
// 64-character key with another character the fixed text below.
enum class PskCheck { Ok, Empty, BadLength, NotHex };
PskCheck CheckPreSharedKey(const std::string& key);
const char* PskCheckTextKey(PskCheck check); // language key, nullptr for Ok and NotHex
constexpr const char* kPskNotHexText = "The key length 64 must be hex character";

// The pre-shared key page's encryption list: 0 "TKIP", 1 "AES"; -1 leaves it for another text.
// Next writes the entry of the selected index back (nullptr for none).
int PskEncryptionIndex(const std::string& encryption);
const char* PskEncryptionEntry(int index);

// Whether every character is a hexadecimal digit.
bool IsHexText(const std::string& text);
