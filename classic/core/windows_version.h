// The classic client's Windows version name and code. Its table is the current client's up to
// Vista; every later system is "unknown Windows version" with code 0.
#pragma once

#include "current/engine/core/os_version_code.h"

#include <string>

struct ClassicWindowsVersion {
    std::string name;
    int code;
    std::string servicePack; // only for XP to Vista
};

// The NT family starts at this code; the administrator gate runs only from here on.
constexpr int kClassicNtFamilyCode = kOsCodeWindowsNt351;
// Zero Configuration belongs to the systems before this code.
constexpr int kClassicVistaCode = kOsCodeWindowsVistaX86;

ClassicWindowsVersion MapClassicWindowsVersion(const OsVersionFacts& facts, const char* servicePack);

// Windows 2000 is told apart by its name (tray icons 9 and 10).
bool IsWindows2000Name(const std::string& name);
