// The library's OID channel over the adapter's device object (CreateFileA and the NDIS
// query IOCTL), with retries on thread timers of the issuing thread.
#pragma once

#include "orvmedia/oid_channel_core.h"

namespace orv {

OidChannel& OidChannelOfLibrary();

// Replaces the device object behind the channel (tests); null restores the Win32 one.
void UseOidDevice(OidDevice* device);

// Driver settings that precede a connect; both use the library's device path.
void SetTxPowerLevel(int level);
void SetAdhocChannel(int channel);

} // namespace orv
