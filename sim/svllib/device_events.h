// Device-change notifications of the simulated adapter: when the selected adapter goes away
// (unplugged or disabled) or comes back, the windows of this process get the
// WM_DEVICECHANGE a network adapter's device interface would bring.
#pragma once

#include <string>

struct AdapterDeviceChange {
    std::string guid;
    bool arrival;
};

// Sends DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE with a device-interface record whose
// name carries the GUID to every top-level window of this process. The message carries a
// pointer, so it cannot be posted: window procedures run inside this call, and callers
// hold no lock. A window that does not answer within a bounded time is skipped.
void SendAdapterDeviceChange(const AdapterDeviceChange& change);
