// For the tab pages' Wine tests: the simulated adapter opened as the program opens it and counted
// ready, and the WPA2-PSK network HomeNet-AES linked through the driver library.
#pragma once

#include "current/engine/runtime/globals.h"
#include "sim/svllib/sim_test_adapter.h"

#include <gtest/gtest.h>

namespace sv::sim {

inline void OpenSimAdapter(int index) {
    ASSERT_TRUE(OpenAdapterAt(index));
    g_adapterReady = 1;
}

inline void LinkHomeNet() {
    ASSERT_TRUE(JoinHomeNetAes());
}

} // namespace sv::sim
