// A driver whose answers a test sets; installed for the life of the object.
#pragma once

#include "current/engine/runtime/shell_driver.h"

#include <string>
#include <vector>

class FakeShellDriver : public ShellDriver {
public:
    FakeShellDriver() { SetShellDriver(this); }
    ~FakeShellDriver() override { SetShellDriver(nullptr); }

    bool adapter = true;
    bool apSupported = true;
    bool apMode = false;
    bool hardwareOff = false;
    bool radioOff = false;
    bool softAp = false;
    int softApStatus = 1;
    bool opens = true; // the adapter opens when it is present
    bool pushButton = false;
    int stops = 0;
    // The calls that change the adapter, in order: "Initialize", "SoftApStop", "SoftApStart",
    // "NicChangeState(guid,0|1)", "AcknowledgeHardwarePushButton".
    std::vector<std::string> calls;
    // The connections that can be shared; none: the enumeration fails, as without SvlICS.
    std::vector<IcsConnectionEntry> icsConnections;

    int MediaStatus() override { return 1; }
    void SignalInfo(int* signal, int* quality) override { *signal = *quality = 70; }
    void LinkInfo(int* state, int* type, char* ssid, unsigned char bssid[6]) override;
    void Stop() override { ++stops; }
    bool ApIsSupported() override { return apSupported; }
    bool ApGetIsApMode() override { return apMode; }
    bool HardwareRadioOff() override { return hardwareOff; }
    bool IsRadioOff() override { return radioOff; }
    bool ZeroConfigService() override { return false; }
    bool IsXpConfig() override { return false; }
    bool SoftApIsEnable() override { return softAp; }
    int SoftApGetStatus() override { return softApStatus; }

    // One adapter, "Fake Wireless Adapter" with the GUID below, present while `adapter` is set.
    bool GetAdapterList(AdapterList* list) override;
    bool Initialize() override;
    bool SoftApStart() override;
    bool SoftApStop() override;
    void NicChangeState(const char* nicGuid, bool enable) override;
    bool HardwarePushButtonPressed() override { return pushButton; }
    void AcknowledgeHardwarePushButton() override;
    int ShowDevices(HWND tree, HTREEITEM root) override;
    bool GetDeviceInfo(int deviceIndex, DeviceInfoRecord* record) override;
    bool EnumIcsConnections(const char* privateConnection, IcsConnectionEntry* table, int* count) override;
};

constexpr char kFakeAdapterName[] = "Fake Wireless Adapter";
constexpr char kFakeAdapterGuid[] = "{5A1E0000-0000-4000-8000-00000000FA4E}";
