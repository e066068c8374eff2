// The Windows version code of the current client: one number that picks whole code paths
// (103 Windows 2000, 107 Vista and 109 Windows 7 are the thresholds the program tests).
#pragma once

#include <cstdint>

enum class OsPlatform { Win32s = 0, Windows9x = 1, WindowsNt = 2, WindowsCe = 3 };

struct OsVersionFacts {
    OsPlatform platform;
    unsigned major;
    unsigned minor;
    uint32_t build; // only its low 16 bits count on the 9x line
    bool sixtyFourBit;
};

struct OsVersionCode {
    const char* name;
    int code;
    // Versions from XP on carry the system's service-pack text; older ones an empty text.
    bool keepsServicePack;
};

OsVersionCode MapOsVersion(const OsVersionFacts& facts);

// The machine counts as 64-bit unless PROCESSOR_ARCHITECTURE reads exactly "x86" (so a
// missing value means 64-bit).
bool IsSixtyFourBitArchitecture(const char* processorArchitecture);
