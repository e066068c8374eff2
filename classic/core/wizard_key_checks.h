// The classic wizard's key page: the checks of its Next button and the preparation of the
// typed WEP keys into the hexadecimal texts the profile is built from. A WEP key is typed as
// 5 or 13 characters (ASCII) or 10 or 26 hexadecimal digits; a pre-shared key as 8 to 63
// characters.
#pragma once

#include <string>

enum class WepKeySize { k64Bits, k128Bits };

// What the key page shows: the security type (the Authentication text), the Encryption text,
// the key size, the transmit key ("1" to "4") and the four key edits (the first holds the
// pre-shared key).
struct KeyPageEntries {
    std::string security;
    std::string encryption;
    WepKeySize keySize = WepKeySize::k64Bits;
    std::string transmitKey;
    std::string keys[4];
};

// A failed check names the main window's message label (Message_<n>), or, when `message` is 0,
// carries the text itself.
struct KeyVerdict {
    bool ok = true;
    int message = 0;
    std::string text;
};

bool IsPreSharedKeySecurity(const std::string& security); // "WPA-PSK", "WPA2-PSK"
bool IsWpaCipherText(const std::string& encryption);      // "TKIP", "AES"

// The key page's Next. For the pre-shared key types the transmit key is key 1.
KeyVerdict CheckKeyPage(const KeyPageEntries& entries);

// The keys as the profile takes them. For WEP: every empty key becomes zeros of the key size,
// ASCII keys become the upper-case hexadecimal text of their characters; otherwise the texts
// as typed.
struct PreparedKeys {
    KeyVerdict verdict;
    std::string keys[4];
    int typedLengths[4] = {}; // WEP only: lengths as typed (0 for an empty key)
    int transmitIndex = -1;   // 0-3; -1 when the transmit key is not a number 1 to 4
    // What the four key edits show afterwards, also after a failure (the zeros of empty keys).
    std::string edits[4];
};
PreparedKeys PrepareWepKeys(const KeyPageEntries& entries);

// The transmit key's number (1-4) of its text; 0 for anything else.
int TransmitKeyNumber(const std::string& text);
