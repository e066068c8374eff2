// Wi-Fi Protected Setup PINs: the checksum digit of an 8-digit PIN.
#pragma once

#include <string>

#include "common/wps_pin_checksum.h"

// True for an 8-digit PIN whose last digit is its checksum, or any 4-digit PIN.
bool WpsPinValid(const std::string& pin);
// A valid 8-digit PIN made from seed (the seven digits are seed modulo 10^7).
std::string WpsPinFromSeed(unsigned seed);
