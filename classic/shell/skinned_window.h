// What the About and data-rate windows share as skinned windows: their visible region and
// their close button's pictures.
#pragma once

#include "platform/vcl/vcl.h"

#include <windows.h>

// The visible part of the window. The designs give it as a rectangle in the coordinates of a
// framed window whose client area starts at (4, 35), under the title bar and borders; our
// windows have no frame, so the rectangle moves by that much.
void SetSkinnedWindowRegion(sv::vcl::TForm& window, const RECT& designRect);

// The close button's normal or hover picture.
void ShowCloseButton(sv::vcl::TImageEx& button, bool hovered);
