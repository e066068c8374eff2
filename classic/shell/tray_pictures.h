// The tray icon's pictures: linked and not linked, for Windows 2000 and the others, and the
// design picture. Drawn by the program (16 x 16) into the icon list's slots.
#pragma once

#include "platform/vcl/image_list.h"

void FillTrayPictures(sv::vcl::TImageList& icons);
