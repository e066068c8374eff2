// The solid bands (runs) of a multi-colour linear gradient and the rectangles they cover;
// the filling itself is in gradient_draw.cpp.
#pragma once

#include <cstdint>
#include <vector>

// A colour as 0x00BBGGRR.
using GradColor = std::uint32_t;

// One run: a colour over a width in pixels.
struct CGradElement {
    GradColor color;
    int width;
};

constexpr unsigned kUnlimitedSteps = 0xFFFFFFFFu;
// A palette device shares its few free entries among all bands.
constexpr unsigned kPaletteSteps = 236;

// Along which the stops follow each other.
enum GradientDirection : int {
    kGradientLeftToRight = 0,
    kGradientRightToLeft = 1,
    kGradientTopToBottom = 2,
    kGradientBottomToTop = 3,
};

// One solid fill of a painted gradient.
struct GradientBand {
    int left, top, right, bottom;
    GradColor color;
};

// What painting needs to know of the device.
struct GradientDevice {
    bool palette;     // RC_PALETTE in its raster capabilities
    int bitsPerPixel; // bits per pixel x planes
};

class CDC;

class CGradient {
public:
    // At least two stops; the segments between neighbouring stops get equal shares.
    void SetColors(const std::vector<GradColor>& stops);
    void SetDirection(GradientDirection direction) { direction_ = direction; }
    // The factor on the length over which the stops are spread.
    void SetScale(float scale) { scale_ = scale; }

    // Paints offsets start to end (-1: the whole length) of the gradient laid over the
    // rectangle along its direction.
    void Draw(CDC* dc, int left, int top, int right, int bottom, int start, int end, int shift) const;
    // The bands Draw fills on such a device, in painting order.
    std::vector<GradientBand> Bands(const GradientDevice& device, int left, int top, int right, int bottom,
                                    int start, int end, int shift) const;

    // GetRuns for the gradient moved by shift pixels; no caller moves it, so every shift gives
    // the unmoved runs.
    void GetShiftedRuns(std::vector<CGradElement>& runs, int shift, int length, int start, int end,
                        unsigned budget) const;

    // Appends the runs from offset start to end (-1: the whole length) of the stops spread
    // over length pixels, with at most budget bands in all.
    void GetRuns(std::vector<CGradElement>& runs, int length, int start, int end, unsigned budget) const;
    // Appends the runs of one segment from colour from to colour to, s to e of its length.
    static void GetSegmentRuns(std::vector<CGradElement>& runs, GradColor from, GradColor to, int length,
                               int s, int e, unsigned budget);

private:
    std::vector<GradColor> stops_;
    std::vector<double> shares_; // percent of the length, one per segment
    GradientDirection direction_ = kGradientLeftToRight;
    float scale_ = 1.0f;
};
