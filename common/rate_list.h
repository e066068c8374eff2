// The supported-rates text of a survey entry, as both clients' survey lists show it.
#pragma once

#include <string>

// One rate in 500 kbit/s units: "11M", "5.5M".
std::string FormatRateText(int units);
// "1M,2M(Basic); 5.5M,11M": the basic rates (bit 7 set) first, then the others; zero bytes
// are skipped. Reads at most the first 100 bytes.
std::string FormatRateList(const unsigned char* rates, int count);
