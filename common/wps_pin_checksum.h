// The checksum digit of a Wi-Fi Protected Setup PIN, shared by the client and the simulator.
#pragma once

// The checksum digit of the first seven digits (0..9999999).
int WpsPinChecksum(unsigned sevenDigits);
