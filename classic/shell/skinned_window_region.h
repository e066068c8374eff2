// The visible part of the About and data-rate windows. Their designs give it as a rectangle
// in the coordinates of a framed window whose client area starts at (4, 35), under the title
// bar and borders; our windows have no frame, so the rectangle moves by that much.
#pragma once

#include "platform/vcl/form.h"

#include <windows.h>

// The rectangle as the design gives it, in the framed window's coordinates.
void SetSkinnedWindowRegion(sv::vcl::TForm& window, const RECT& designRect);
