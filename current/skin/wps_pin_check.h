// Checking a PIN typed in for a Wi-Fi Protected Setup session with an access point's PIN.
#pragma once

#include <string>

enum class PinCheck { Ok, Invalid, ChecksumWrong };

// Exactly eight decimal digits, the last one the checksum of the first seven.
PinCheck CheckPin(const std::string& pin);

// The box a failed check shows: its text under the caption kPinCheckCaption.
constexpr const char* kPinCheckCaption = "WPS";
constexpr const char* kPinInvalidText = "The PIN code entered is invalid,Please check the PIN";
constexpr const char* kPinChecksumText = "Pin Code error";
