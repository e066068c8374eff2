// The access-point tabs' address rules: the WDS peer typed as six byte edits, dotted IPv4 texts,
// the DNS text the adapter's TCP/IP call takes, the beacon and DTIM ranges, and the MAC filter's
// address text.
#pragma once

#include <cstdint>
#include <string>

// At most this many WDS peers are read from the registry and handed to the driver.
constexpr int kWdsPeerMax = 32;

// The peer from the six byte edits (each read as HexPairToByte of its first characters); false
// when all six bytes are zero (nothing is to be stored).
bool WdsPeerFromEdits(const std::string edits[6], uint8_t mac[6]);

// Splits `text` at its last '.' repeatedly and converts at most four fields from the right, the
// last field into bytes[3]; an empty text leaves the bytes as they were.
void IpTextToBytes(uint8_t bytes[4], const std::string& text);
std::string DottedText(const uint8_t bytes[4]);
bool IsZeroAddress(const uint8_t bytes[4]);

// The DNS text: empty when automatic, else the non-zero addresses of the two, joined by ','.
std::string JoinDnsText(bool automatic, const uint8_t primary[4], const uint8_t secondary[4]);
// The stored DNS text back into the two fields: before and after its last ','; without one the
// whole text is the primary and the secondary is "0.0.0.0".
void SplitDnsText(const std::string& text, std::string& primary, std::string& secondary);

// Beacon interval 20..1000 and DTIM period 1..255, checked in that order.
enum class ApTimingCheck { kOk, kBeaconOutOfRange, kDtimOutOfRange };
ApTimingCheck CheckApTiming(int beaconInterval, int dtimPeriod);

// "XX:XX:XX:XX:XX:XX" (17 characters, hex pairs and colons, either case) into bytes; false for
// any other text.
bool MacFilterTextToBytes(const std::string& text, uint8_t mac[6]);
