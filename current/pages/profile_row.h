// ProfileRow: one row of the skinned profile list, built from a stored profile.
#pragma once

#include "platform/mfc/cstring.h"

// Images of the skinned list.
constexpr int kProfileRowImageDefault = 1;
constexpr int kProfileRowImageOther = 3;

struct ProfileRow {
    int image = kProfileRowImageOther;
    CString name;
    CString ssid;
    int secured = 0;
    int infrastructure = 0;
    CString authentication;
    CString cipher;
    int channel = 0;
};
