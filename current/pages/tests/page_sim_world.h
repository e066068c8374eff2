// For the tab pages' Wine tests: the simulated adapter opened as the program opens it, and the
// WPA2-PSK network HomeNet-AES linked through the driver library.
#pragma once

#include "current/engine/runtime/globals.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

namespace sv::sim {

// Lists the adapters, selects one and opens it; the program then counts it ready.
inline void OpenSimAdapter(int index) {
    AdapterList* list = new AdapterList;
    ASSERT_EQ(1, SV_GetAdapterList(list, 0));
    delete list;
    ASSERT_EQ(1, SV_SetDefaultAdapterIndex(index));
    ASSERT_EQ(1, SV_Initialize(0));
    g_adapterReady = 1;
}

inline void LinkHomeNet() {
    SV_Disassociate();
    SV_SetNetworkType(1);
    SV_SetAuthenticaionMode(4);
    SV_SetEncryptionStatus(6);
    int length = 21;
    ASSERT_EQ(1, SV_ADD_PSK_CONX("correct horse battery", &length));
    ASSERT_EQ(1, SV_SetSSID("HomeNet-AES"));
    ASSERT_EQ(1, SV_GetStatusMediaStatus());
}

} // namespace sv::sim
