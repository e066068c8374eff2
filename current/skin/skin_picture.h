// Pictures of the skin controls: loaded by numeric id and copied stretched onto a DC.
#pragma once

#include "platform/win/gdi.h"

// A bitmap by id from the module (the current resource module for none); empty when missing.
sv::win::BitmapHandle LoadSkinPicture(HINSTANCE module, UINT id);

// Width and height of a bitmap; 0 x 0 for none.
SIZE PictureSize(HBITMAP picture);

// Copies the picture's source rectangle onto the target rectangle, stretched (SRCCOPY).
void StretchPicture(HDC dc, const RECT& target, HBITMAP picture, const RECT& source);
