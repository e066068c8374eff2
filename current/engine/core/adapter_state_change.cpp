/*
 * Turns the network adapter off or on through the caller's step object. ChangeAdapterState refuses
 * an unusable GUID before it runs a step; on a disable it then ends sharing and drops the link
 * while the device is still on, and finally switches the device. The OS code picks the switching
 * route, x64drv or the driver library.
 */
#include "current/engine/core/adapter_state_change.h"

#include "current/engine/core/os_version_code.h"

#include <cctype>
#include <cstring>

namespace {

// Virtual WiFi's sharing would outlive the adapter; it is stopped first.
void StopVirtualWifiSharing(AdapterStateSteps& steps, const AdapterStateChange& change) {
    // The busy flag spans the read and the stop, and is lowered again even when no pair could be
    // read.
    steps.SetIcsBusy(true);
    IcsSharingPair pair;
    if (change.vwifiIcsEnabled && steps.GetSharing(&pair)) {
        TerminatePairNames(pair);
        pair.enabled = 0;
        steps.SetSharing(false, pair.privateName, pair.publicName);
        steps.Wait(kAdapterStateWaitMs);
    }
    steps.SetIcsBusy(false);
}

} // namespace

bool UsesX64drv(int osCode) {
    return osCode == kOsCodeWindowsX64 || osCode == kOsCodeWindowsVistaX64 || osCode == kOsCodeWindows7X64;
}

bool IsPlainGuidText(const char* nicGuid) {
    if (!nicGuid || !*nicGuid)
        return false;
    for (const char* c = nicGuid; *c; ++c) {
        // The cast keeps bytes above 0x7F from reaching isxdigit as negative values, which it does
        // not accept.
        if (!std::isxdigit(static_cast<unsigned char>(*c)) && *c != '{' && *c != '}' && *c != '-')
            return false;
    }
    return true;
}

std::string X64drvCommandLine(const std::string& programFolder, bool enable, const char* nicGuid) {
    std::string folder = programFolder;
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    // Only the path is quoted, so the GUID must already have passed IsPlainGuidText to stay a
    // single argument.
    return "\"" + folder + "x64drv.exe\" " + (enable ? "1 " : "0 ") + nicGuid;
}

bool ChangeAdapterState(AdapterStateSteps& steps, const AdapterStateChange& change,
                        const std::string& programFolder) {
    if (!change.nicGuid || std::strlen(change.nicGuid) < kShortestNicGuid)
        return false;
    const bool x64drv = UsesX64drv(change.osCode);
    // Tested only on this route, since NicChangeState receives the GUID outside a command line.
    if (x64drv && !IsPlainGuidText(change.nicGuid))
        return false;
    if (change.disable) {
        if (change.vwifiEnabled)
            StopVirtualWifiSharing(steps, change);
        if (steps.AdapterReady() && change.osCode <= kOsCodeWindowsVistaX64)
            steps.Disassociate();
    }
    const bool enable = !change.disable;
    if (x64drv)
        steps.RunX64drv(X64drvCommandLine(programFolder, enable, change.nicGuid));
    else
        steps.NicChangeState(change.nicGuid, enable);
    steps.Wait(kAdapterStateWaitMs);
    return true;
}
