// The profile store's driver calls made through SvlLib. The program hands this to
// SetProfileDriver at start.
#pragma once

#include "current/engine/profiles/profile_driver.h"

ProfileDriver& SvlLibProfileDriver();
