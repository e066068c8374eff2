// The WPS session's calls made for real, on the driver library.
#pragma once

#include "current/engine/wps/wps_session.h"

// There are no fields, so an instance carries nothing from one call to the next. Taking the PIN
// and name buffers as array references makes a buffer of any other size a compile error.
class SvlLibWpsDriver : public WpsDriver {
public:
    void SetMethod(int method) override;
    bool StartWithDevicePin(char (&pin)[kWpsPinBufferSize]) override;
    void SelectAccessPoint(const char* ssid, const uint8_t* bssid) override;
    void StartWithPin(const char* pin) override;
    void StartRegistrar(const char* pin) override;
    void StartRegistrarAddDevice(const char* pin) override;
    int Connect(WpsCredential& credential, int& state, char (&apName)[kWpsApNameSize]) override;
    int CheckOverlap() override;
    bool HardwareButtonPressed() override;
    void AcknowledgeHardwareButton() override;
    void Stop() override;
};
