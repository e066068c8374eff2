// The driver-library calls the shell makes, behind one seam: the program binds SvlLib, tests
// bind a fake, and a build without the library answers "no adapter".
#pragma once

#include "current/engine/core/link_status_text.h"
#include "svllib/svl_records.h"

#include <windows.h>

#include <commctrl.h>

class ShellDriver : public LinkStatusDriver {
public:
    virtual void Stop() = 0;
    virtual bool ApIsSupported() = 0;
    virtual bool ApGetIsApMode() = 0;
    virtual bool HardwareRadioOff() = 0;
    virtual bool IsRadioOff() = 0;
    virtual bool ZeroConfigService() = 0;
    virtual bool IsXpConfig() = 0;
    virtual bool SoftApIsEnable() = 0;
    virtual int SoftApGetStatus() = 0;

    // The adapter view's calls. The defaults answer as a machine without the adapter does.
    // Fills `list` (the library's adapter list); false when it could not be read.
    virtual bool GetAdapterList(AdapterList* list) { return false; }
    virtual void SetDefaultAdapterIndex(int index) {}
    // Opens the selected adapter; false on failure.
    virtual bool Initialize() { return false; }
    // path holds kDriverPathSize bytes.
    virtual void GetDriverPath(char* path) { path[0] = '\0'; }
    virtual void EnableZeroConfig(bool enable) {}
    // text holds 32 bytes: the MAC address as 12 hexadecimal digits.
    virtual void GetMacAddressString(char* text) { text[0] = '\0'; }
    virtual bool WepKeyMismatch() { return false; }
    // ssid holds kDriverSsidSize bytes.
    virtual void GetSsid(char* ssid) { ssid[0] = '\0'; }
    virtual bool SoftApStart() { return false; }
    virtual bool SoftApStop() { return false; }
    // ssid holds kSoftApSsidSize bytes; the channel the SoftAP uses, or 0.
    virtual int SoftApQueryConnection(char* ssid) {
        ssid[0] = '\0';
        return 0;
    }
    // Lists the network connections that can share with privateConnection (at most
    // kIcsTableEntries into `table`); false, leaving table and count alone, when it cannot.
    virtual bool EnumIcsConnections(const char* privateConnection, IcsConnectionEntry* table, int* count) {
        return false;
    }
    virtual void NicChangeState(const char* nicGuid, bool enable) {}
    // The mode-switch workers' calls.
    virtual void ApSwitchToApMode() {}
    virtual void ApSwitchToStationMode() {}
    virtual void SoftApEnable(bool allow) {}
    virtual int GetMeshMode() { return 0; }
    virtual bool HardwarePushButtonPressed() { return false; }
    virtual void AcknowledgeHardwarePushButton() {}
    virtual void SetMeshMode(int mode) {}
    virtual void Disassociate() {}
    virtual void SetRadioOff(bool off) {}
    virtual void DeleteWindowsProfile(const char* name) {}
    virtual bool GetIsWdsMode() { return false; }
    virtual void SetIsWdsMode(bool on) {}
    // SV_SetNicTcpipAddr: dhcp 1 obtains the addresses automatically and ignores the texts.
    virtual bool SetNicTcpipAddr(const char* nicGuid, int dhcp, const char* ip, const char* mask,
                                 const char* gateway, const char* dns) {
        return false;
    }
    // The adapter's MAC (SV_GetMacAddress), then its IP information into the zeroed `info`
    // (GetIpInformation); false when it could not be read.
    virtual bool ReadIpInformation(IpInfoRecord* info) { return false; }

    // Connection sharing (SvlICS). GetIcsSharing's names hold kIcsPrivateNameSize and
    // kIcsPublicNameSize bytes.
    virtual bool CheckIcs() { return false; }
    virtual bool GetIcsSharing(int* enabled, char* privateName, char* publicName) { return false; }
    virtual bool SetIcsSharing(bool enable, const char* privateName, const char* publicName) { return false; }
    virtual bool SetIcsPublic(const char* publicName) { return false; }

    // The device scan: one item per adapter under `root` of the tree control (text = description,
    // data = device index, state bit kDevScanRemovedState when removed or disabled); the count.
    virtual int ShowDevices(HWND tree, HTREEITEM root) { return 0; }
    // Copies the scan's record of one device; false for an unknown index.
    virtual bool GetDeviceInfo(int deviceIndex, DeviceInfoRecord* record) { return false; }
    // True when the WM_DEVICECHANGE (wParam, lParam) concerns a network adapter; then tells whether
    // it is the adapter named nicGuid and, for that one, whether it was removed.
    virtual bool DevicesChange(const char* nicGuid, WPARAM wParam, LPARAM lParam, bool* isSelected,
                               bool* isUnplug) {
        return false;
    }
};

constexpr int kSoftApSsidSize = 50;

ShellDriver& CurrentShellDriver();
// Replaces the driver (tests); nullptr restores the program's own.
void SetShellDriver(ShellDriver* driver);
// The program's own binding (SvlLib when it is built, else one without an adapter).
ShellDriver& ProgramShellDriver();
