// The access-point key step without windows: the checks of a typed key and the key texts the
// access-point profile and the summaries take.
#pragma once

#include "current/ezsetup/ez_setup_flow.h"

#include <cstdint>
#include <functional>
#include <string>

enum class EzKeyCheck {
    kOk,
    kAsciiLength, // WEP ASCII key not 5 or 13 characters
    kTooShort,    // WPA key under 8 characters
    kTooLong,     // WPA key over 64 characters
    kNotHex64,    // 64 characters are taken as a hex key: all must be hex digits
};

// The defaults of the boxes of the checks above.
constexpr char kEzAsciiLengthText[] = "ASCII key length error! It should be 5 or 13.";
constexpr char kEzKeyTooShortText[] = "You must set key with 8 characters at least!";
constexpr char kEzKeyTooLongFirst[] = "AP mode passphrase length invalid:";
constexpr char kEzKeyTooLongSecond[] = "Key length can not be more than 64!";
constexpr char kEzKeyNotHexText[] = "A key of 64 characters must hold hexadecimal digits only!";

// The driver library's WEP passphrase functions: four 16-byte rows (64 bits) or 13 bytes (128).
struct EzWepPassphrase {
    std::function<void(const char* passphrase, uint8_t (*rows)[16])> keys64;
    std::function<void(const char* passphrase, uint8_t* key)> key128;
};

struct EzKeyInput {
    int cipher = 1; // 1 WEP, 2 TKIP, 3 AES
    bool ascii = true;
    int keyLengthIndex = 0; // 0 64 bits, 1 128 bits
    std::string key;
};

// Checks the key and, when it passes, fills `answer` (its earlier contents are dropped).
EzKeyCheck MakeApKey(const EzKeyInput& input, const EzWepPassphrase& passphrase, EzKeyAnswer& answer);

// The key as the summaries show it: "(1)" and the first WEP key, then " (2)" ... " (4)" with
// the others when there are four, else the key buffer.
std::string EzKeyText(const EzKeyAnswer& answer);
