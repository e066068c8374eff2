// Disabling or enabling the adapter: connection sharing of Virtual WiFi stopped first, the
// link dropped, then the device turned off or on by x64drv (64-bit systems from XP x64 on) or by
// the driver library. Reached through AdapterStateSteps.
#pragma once

#include "current/engine/core/ics_sharing_setup.h"

#include <string>

constexpr unsigned kAdapterStateWaitMs = 1000;
// A GUID text this short names no adapter.
constexpr size_t kShortestNicGuid = 4;

struct AdapterStateChange {
    int osCode;
    bool disable;
    const char* nicGuid;
    bool vwifiEnabled;
    bool vwifiIcsEnabled;
};

class AdapterStateSteps {
public:
    virtual ~AdapterStateSteps() = default;
    virtual void SetIcsBusy(bool busy) = 0;
    virtual bool GetSharing(IcsSharingPair* pair) = 0;
    virtual void SetSharing(bool enable, const char* privateName, const char* publicName) = 0;
    virtual bool AdapterReady() = 0;
    virtual void Disassociate() = 0;
    // Runs x64drv with this command line (the program's own copy, by its full path).
    virtual void RunX64drv(const std::string& commandLine) = 0;
    virtual void NicChangeState(const char* nicGuid, bool enable) = 0;
    // Waits; false when the worker was asked to stop meanwhile.
    virtual bool Wait(unsigned ms) = 0;
};

// The systems whose adapter is turned off and on by x64drv.
bool UsesX64drv(int osCode);

// Whether `nicGuid` is fit for a command line: only hex digits, braces and hyphens.
bool IsPlainGuidText(const char* nicGuid);

// `"<folder>\x64drv.exe" <0|1> <guid>`.
std::string X64drvCommandLine(const std::string& programFolder, bool enable, const char* nicGuid);

// Applies the change; false when the GUID names no adapter (nothing changed) or is unfit for
// x64drv's command line.
bool ChangeAdapterState(AdapterStateSteps& steps, const AdapterStateChange& change,
                        const std::string& programFolder);
