// The Windows version code of the running system, its name and service-pack text.
#pragma once

#include <string>

// 0 when the version cannot be read (name "unknown Windows version", code 0), else 1.
int GetOsCode(std::string* name, int* code, std::string* servicePack);
// The Windows display name into `text` (256 bytes, cut to fit) and the product type (11 is
// the Starter edition). 0 for systems older than Windows 2000 (product type 0); 1 otherwise,
// also when the version cannot be read (then nothing is written).
constexpr int kOsDisplayNameSize = 256;
int GetOsDisplayName(char* text, int* productType);
// True from Windows XP (5.1) on.
bool IsXpOrLater();
