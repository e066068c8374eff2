/*
 * Implements the ShellDriver interface on top of the driver library, the device-scan and address
 * functions and the svl_ics functions. Callers reach it through ProgramShellDriver and see C++
 * types, while the library's int flags stay in here. Most methods pass straight through; those
 * that fill text clear the caller's buffer first and end it afterwards.
 */
#include "current/engine/runtime/shell_driver.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/svl_ics_library.h"

#include "svllib/devscanlib.h"
#include "svllib/netaddrlib.h"
#include "svllib/svllib.h"

#include <cstring>

namespace {

// Library results turn into bool by a comparison with 0, so a non-zero value other than 1 also
// counts as true; bool arguments go out as 1 or 0. The class has no data members, so one object
// serves every caller.
class SvlLibShellDriver : public ShellDriver {
public:
    int MediaStatus() override { return SV_GetStatusMediaStatus(); }
    void SignalInfo(int* signal, int* quality) override { SV_GetStatusSignalInfo(signal, quality); }
    void LinkInfo(int* state, int* type, char* ssid, unsigned char bssid[6]) override {
        SV_GetStatusLinkInfo(state, type, ssid, bssid);
    }
    void Stop() override { SV_Stop(); }
    bool ApIsSupported() override { return SV_AP_IsSupported() != 0; }
    bool ApGetIsApMode() override { return SV_AP_GetIsAPMode() != 0; }
    bool HardwareRadioOff() override { return SV_GetStatusHardwareRadioOff() != 0; }
    bool IsRadioOff() override { return SV_GetIsRadioOff() != 0; }
    bool ZeroConfigService() override { return SV_ZeroConfigService() != 0; }
    bool IsXpConfig() override { return SV_IsXPConfig() != 0; }
    bool SoftApIsEnable() override { return SV_ACM_SoftAP_IsEnable() != 0; }
    int SoftApGetStatus() override { return SV_ACM_SoftAP_GetStatus(); }

    bool GetAdapterList(AdapterList* list) override { return SV_GetAdapterList(list, 0) != 0; }
    void SetDefaultAdapterIndex(int index) override { SV_SetDefaultAdapterIndex(index); }
    bool Initialize() override { return SV_Initialize(0) != 0; }
    void GetDriverPath(char* path) override {
        // The build fails if the interface's buffer size and the library's ever differ; otherwise
        // the library could write past a caller's buffer sized by kDriverPathSize.
        static_assert(kDriverPathSize == kSvDriverPathSize);
        // Clearing first means a call that writes nothing leaves an empty path. The last byte is
        // set again after the call in case the library filled the whole buffer.
        std::memset(path, 0, kDriverPathSize);
        SV_GetDriverPath(path);
        path[kDriverPathSize - 1] = '\0';
    }
    void EnableZeroConfig(bool enable) override { SV_EnableZeroConfig(enable ? 1 : 0); }
    void GetMacAddressString(char* text) override {
        // The caller's buffer must hold at least kSvMacTextSize bytes, because all of them are
        // cleared whatever the length of the address. The bare pointer cannot show this.
        std::memset(text, 0, kSvMacTextSize);
        SV_GetMacAddressString(text);
        text[kSvMacTextSize - 1] = '\0';
    }
    bool WepKeyMismatch() override { return SV_GetStatusWEPKeyMisMatch() != 0; }
    void GetSsid(char* ssid) override {
        // The same rule holds here with kSvSsidSize: the whole size is written, even for a short
        // SSID.
        std::memset(ssid, 0, kSvSsidSize);
        SV_GetSSID(ssid);
        ssid[kSvSsidSize - 1] = '\0';
    }
    bool SoftApStart() override { return SV_ACM_SoftAP_Start() != 0; }
    bool SoftApStop() override { return SV_ACM_SoftAP_Stop() != 0; }
    int SoftApQueryConnection(char* ssid) override {
        static_assert(kSoftApSsidSize == kSvSoftApSsidSize);
        // The library call takes all five outputs, but only the channel is handed on. It starts at
        // 0, so a query that sets nothing returns channel 0 and an empty SSID.
        int stations = 0, maxStations = 0, channel = 0, authentication = 0, encryption = 0;
        std::memset(ssid, 0, kSoftApSsidSize);
        SV_ACM_SoftAP_Query_connection(ssid, &stations, &maxStations, &channel, &authentication, &encryption);
        ssid[kSoftApSsidSize - 1] = '\0';
        return channel;
    }
    void NicChangeState(const char* nicGuid, bool enable) override {
        SV_NicChangeState(nicGuid, enable ? 1 : 0);
    }
    void ApSwitchToApMode() override { SV_AP_SwitchToAPMode(); }
    void ApSwitchToStationMode() override { SV_AP_SwitchToStationMode(); }
    void SoftApEnable(bool allow) override { SV_ACM_SoftAP_Enable(allow ? 1 : 0); }
    int GetMeshMode() override { return SV_GetMeshMode(); }
    bool EnumIcsConnections(const char* privateConnection, IcsConnectionEntry* table, int* count) override {
        // The program's UI type goes along as an extra argument that the interface does not show
        // to callers.
        return svl_ics::EnumConnections(privateConnection, table, count, g_uiType) != 0;
    }
    bool HardwarePushButtonPressed() override { return SV_Get_HW_PBCStatus() != 0; }
    void AcknowledgeHardwarePushButton() override { SV_Set_HW_PBCStatus(); }
    void SetMeshMode(int mode) override { SV_SetMeshMode(mode); }
    void Disassociate() override { SV_Disassociate(); }
    void SetRadioOff(bool off) override { SV_SetRadioOff(off ? 1 : 0); }
    void DeleteWindowsProfile(const char* name) override { SV_ACM_Delete_Profile(name); }
    bool GetIsWdsMode() override { return SV_GetIsWDS_MODE() != 0; }
    void SetIsWdsMode(bool on) override { SV_SetIsWDS_MODE(on ? 1 : 0); }
    bool SetNicTcpipAddr(const char* nicGuid, int dhcp, const char* ip, const char* mask, const char* gateway,
                         const char* dns) override {
        return SV_SetNicTcpipAddr(nicGuid, dhcp, ip, mask, gateway, dns) != 0;
    }
    bool ReadIpInformation(IpInfoRecord* info) override {
        unsigned char mac[kSvMacTextSize] = {};
        // The address of the current adapter is the key under which GetIpInformation looks up the
        // record.
        SV_GetMacAddress(mac);
        // Fields the lookup does not fill read as zero, not as left-over data of the caller.
        std::memset(info, 0, sizeof *info);
        // Only the low byte of the result decides: 0x0100 counts as failure, 0x0101 as success.
        return (GetIpInformation(mac, info) & 0xFF) != 0;
    }
    bool CheckIcs() override { return svl_ics::Check() != 0; }
    bool GetIcsSharing(int* enabled, char* privateName, char* publicName) override {
        return svl_ics::GetSharing(enabled, privateName, publicName) != 0;
    }
    bool SetIcsSharing(bool enable, const char* privateName, const char* publicName) override {
        return svl_ics::SetSharing(enable ? 1 : 0, privateName, publicName) != 0;
    }
    bool SetIcsPublic(const char* publicName) override { return svl_ics::SetPublic(publicName) != 0; }

    int ShowDevices(HWND tree, HTREEITEM root) override { return ShowDevice6400(tree, root); }
    bool GetDeviceInfo(int deviceIndex, DeviceInfoRecord* record) override {
        // The leading :: names the library function. Without it the name would resolve to this
        // two-argument method and not compile.
        const DeviceInfoRecord* found = ::GetDeviceInfo(deviceIndex);
        if (!found)
            return false;
        // The caller gets its own copy and does not depend on how long the library keeps its
        // record. On a miss the caller's record is left untouched.
        std::memcpy(record, found, sizeof *record);
        return true;
    }
    bool DevicesChange(const char* nicGuid, WPARAM wParam, LPARAM lParam, bool* isSelected,
                       bool* isUnplug) override {
        return EnumDevicesChange(nicGuid, wParam, lParam, isSelected, isUnplug);
    }
};

} // namespace

ShellDriver& ProgramShellDriver() {
    // Built on the first call and kept until the process ends, so the returned reference may be
    // stored. The language makes this first construction safe against two threads arriving at
    // once.
    static SvlLibShellDriver driver;
    return driver;
}
