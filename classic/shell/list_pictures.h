// The row pictures of the survey and profile lists (16 x 16, drawn by the program): an access
// point or two stations, with a padlock when the network is encrypted. Slots as the rows use
// them: 0 infrastructure open, 1 infrastructure encrypted, 2 ad hoc open, 3 ad hoc encrypted.
#pragma once

#include "platform/vcl/image_list.h"

void FillListPictures(sv::vcl::TImageList& images);
