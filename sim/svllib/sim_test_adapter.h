// For tests that call the simulated driver library directly: an adapter opened as the program
// opens it, and the default world's WPA2 network ("HomeNet-AES") joined.
#pragma once

#include "svllib/svllib.h"

#include <memory>

namespace sv::sim {

inline bool OpenAdapterAt(int index) {
    auto list = std::make_unique<AdapterList>();
    return SV_GetAdapterList(list.get(), 0) == 1 && SV_SetDefaultAdapterIndex(index) == 1 &&
           SV_Initialize(0) == 1;
}

inline bool OpenFirstAdapter() {
    return OpenAdapterAt(0);
}

inline bool JoinHomeNetAes() {
    SV_Disassociate();
    SV_SetNetworkType(1);
    SV_SetAuthenticaionMode(4);
    SV_SetEncryptionStatus(6);
    int length = 21;
    return SV_ADD_PSK_CONX("correct horse battery", &length) == 1 && SV_SetSSID("HomeNet-AES") == 1 &&
           SV_GetStatusMediaStatus() == 1;
}

} // namespace sv::sim
