// The Windows version code of the running system, its name and service-pack text.
#pragma once

#include <string>

// 0 when the version cannot be read (name "unknown Windows version", code 0), else 1.
int GetOsCode(std::string* name, int* code, std::string* servicePack);
// True from Windows XP (5.1) on.
bool IsXpOrLater();
