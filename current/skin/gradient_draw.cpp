// CGradient::Draw: fills the gradient's bands on a device context.
#include "current/skin/gradient_runs.h"

#include "platform/mfc/mfc.h"

void CGradient::Draw(CDC* dc, int left, int top, int right, int bottom, int start, int end, int shift) const {
    // Depth is bits per pixel times planes, since planar devices split a pixel: 1 bit on 4 planes
    // counts as 4.
    const GradientDevice device{(dc->GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0,
                                dc->GetDeviceCaps(BITSPIXEL) * dc->GetDeviceCaps(PLANES)};
    // FillSolidRect also leaves the device context's background colour changed.
    for (const GradientBand& band : Bands(device, left, top, right, bottom, start, end, shift))
        dc->FillSolidRect(CRect(band.left, band.top, band.right, band.bottom), band.color);
}
