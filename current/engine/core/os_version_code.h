// The Windows version code of the current client: one number that picks whole code paths
// (Windows 2000, Vista and Windows 7 are the thresholds the program tests).
#pragma once

#include <cstdint>

// The codes MapOsVersion gives, named after the texts it gives with them ("Windows Vev7X86" and
// "Windows Vev7X64" are Windows 7 and every later version).
enum OsCode : int {
    kOsCodeUnknown = 0,
    kOsCodeWindows95 = 1,
    kOsCodeWindows95Sp1 = 2,
    kOsCodeWindows95Osr2 = 3,
    kOsCodeWindows98 = 4,
    kOsCodeWindows98Sp1 = 5,
    kOsCodeWindows98Se = 6,
    kOsCodeWindowsMe = 7,
    kOsCodeWindowsNt351 = 101,
    kOsCodeWindowsNt4 = 102,
    kOsCodeWindows2000 = 103,
    kOsCodeWindowsXp = 104,
    kOsCodeWindows2003 = 105,
    kOsCodeWindowsX64 = 106, // version 5.2 on a 64-bit processor
    kOsCodeWindowsVistaX86 = 107,
    kOsCodeWindowsVistaX64 = 108,
    kOsCodeWindows7X86 = 109,
    kOsCodeWindows7X64 = 110,
    kOsCodeWindowsCe = 201,
};

// The thresholds the program tests. They compare codes, so the 9x line counts as before
// Windows 2000 and CE as later than every NT version.
inline bool IsBeforeWindows2000(int osCode) {
    return osCode < kOsCodeWindows2000;
}
// Every code below Vista's: Server 2003 and XP x64 count as XP.
inline bool IsXpOrEarlier(int osCode) {
    return osCode < kOsCodeWindowsVistaX86;
}
inline bool IsWindows7OrLater(int osCode) {
    return osCode >= kOsCodeWindows7X86;
}
// Windows 2000 to XP x64: the systems of Wireless Zero Configuration.
inline bool IsWindows2000ToXp(int osCode) {
    return !IsBeforeWindows2000(osCode) && IsXpOrEarlier(osCode);
}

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
