/*
 * Computes a gradient in two stages: first coloured widths along one axis, then rectangles. Bands
 * settles the length, range and band budget and gets the widths by way of GetShiftedRuns from
 * GetRuns, which splits the range among the segments between neighbouring stops and has
 * GetSegmentRuns cut each into solid steps. Bands then lays the widths end to end from start, and
 * BandAt places them for the direction. SetColors comes first, as nothing is painted without
 * stops.
 */
#include "current/skin/gradient_runs.h"

#include <algorithm>
#include <cstdlib>

namespace {
int Channel(GradColor color, int shift) {
    return static_cast<int>((color >> shift) & 0xFF);
}

// The rectangle of offsets p to q along the direction.
GradientBand BandAt(GradientDirection direction, int left, int top, int right, int bottom, int p, int q,
                    GradColor color) {
    switch (direction) {
    case kGradientRightToLeft:
        // Reversed directions measure from the far edge: with right at 100, offsets 0 to 10 cover
        // 90 to 100.
        return {right - q, top, right - p, bottom, color};
    case kGradientTopToBottom:
        return {left, top + p, right, top + q, color};
    case kGradientBottomToTop:
        return {left, bottom - q, right, bottom - p, color};
    case kGradientLeftToRight:
    default:
        return {left + p, top, left + q, bottom, color};
    }
}
} // namespace

void CGradient::SetColors(const std::vector<GradColor>& stops) {
    stops_ = stops;
    // Three stops make two shares of 50 percent. GetRuns reads one share per segment, so both
    // vectors must change together.
    shares_.assign(stops.size() - 1, 100.0 / static_cast<double>(stops.size() - 1));
}

std::vector<GradientBand> CGradient::Bands(const GradientDevice& device, int left, int top, int right,
                                           int bottom, int start, int end, int shift) const {
    std::vector<GradientBand> bands;
    const bool vertical = direction_ == kGradientTopToBottom || direction_ == kGradientBottomToTop;
    const int length = vertical ? bottom - top : right - left;
    if (end == -1)
        end = length;
    constexpr int kMinGradientBits = 8;
    if (!device.palette && device.bitsPerPixel < kMinGradientBits) {
        // Too few colours for bands: one flat fill of the first stop.
        if (!stops_.empty())
            bands.push_back(BandAt(direction_, left, top, right, bottom, start, end, stops_[0]));
        return bands;
    }
    // The stops are spread over this length while start and end still limit the painting: scale 2
    // on 100 pixels spreads them over 200, and only the first half shows.
    const int spread = static_cast<int>(scale_ * static_cast<float>(length));
    std::vector<CGradElement> runs;
    GetShiftedRuns(runs, shift, spread, start, end, device.palette ? kPaletteSteps : kUnlimitedSteps);
    int position = start;
    for (const CGradElement& run : runs) {
        bands.push_back(
            BandAt(direction_, left, top, right, bottom, position, position + run.width, run.color));
        position += run.width;
    }
    return bands;
}

void CGradient::GetShiftedRuns(std::vector<CGradElement>& runs, int shift, int length, int start, int end,
                               unsigned budget) const {
    GetRuns(runs, length, start, end, budget);
}

void CGradient::GetRuns(std::vector<CGradElement>& runs, int length, int start, int end,
                        unsigned budget) const {
    if (end == -1)
        end = length;
    if (stops_.empty())
        return;
    if (stops_.size() == 1) {
        runs.push_back({stops_[0], end - start});
        return;
    }
    const size_t segments = stops_.size() - 1;
    // The budget is split evenly: 236 steps over three segments allow 78 bands each.
    const unsigned segmentBudget = budget / static_cast<unsigned>(segments);
    int h = 0;
    double sum = 0;
    for (size_t i = 0; i < segments; ++i) {
        sum += shares_[i];
        // The last segment ends exactly at length, so rounding of the shares loses no pixel: three
        // equal segments over 100 end at 33, 66 and 100.
        const int segmentEnd = i + 1 == segments ? length : static_cast<int>(length * sum / 100);
        if (segmentEnd >= start) {
            // Offsets are passed relative to the segment. With length 100, two segments and the
            // range 40 to 70, the first gets 40 to 50 and the second 0 to 20.
            GetSegmentRuns(runs, stops_[i], stops_[i + 1], segmentEnd - h, std::max(h, start) - h,
                           std::min(segmentEnd, end) - h, segmentBudget);
            if (segmentEnd >= end)
                return;
        }
        h = segmentEnd;
    }
}

void CGradient::GetSegmentRuns(std::vector<CGradElement>& runs, GradColor from, GradColor to, int length,
                               int s, int e, unsigned budget) {
    if (e == -1)
        e = length;
    const int shifts[3] = {0, 8, 16}; // red, green, blue
    int delta[3];
    unsigned bands = 0;
    for (int c = 0; c < 3; ++c) {
        delta[c] = Channel(to, shifts[c]) - Channel(from, shifts[c]);
        bands = std::max(bands, static_cast<unsigned>(std::abs(delta[c])));
    }
    // More bands than the largest channel difference would only repeat colours, and more than
    // length would be narrower than a pixel. At least one is kept so that the divisions below work
    // for equal colours.
    bands = std::min(bands, budget);
    bands = std::min(bands, static_cast<unsigned>(length));
    bands = std::max(bands, 1u);
    // Single precision, as the bands were always computed.
    const float width = static_cast<float>(length) / static_cast<float>(bands);
    float step[3];
    for (int c = 0; c < 3; ++c)
        step[c] = static_cast<float>(delta[c]) / static_cast<float>(bands);
    for (unsigned i = 0; i < bands; ++i) {
        int p = static_cast<int>(static_cast<float>(i) * width);
        // A difference of 4 over 10 pixels gives edges 0, 2, 5, 7 and 10; the last is set to
        // length so that float rounding leaves no gap.
        int q = i + 1 == bands ? length : static_cast<int>(static_cast<float>(i + 1) * width);
        if (q < s)
            continue;
        p = std::max(p, s);
        q = std::min(q, e);
        GradColor color = 0;
        for (int c = 0; c < 3; ++c) {
            // The colour follows from the band number, not the clipped edges, so a partial range
            // gets the same colours as a full one. The last band stays one step short of the end
            // colour, with which the next segment begins.
            const int value = Channel(from, shifts[c]) + static_cast<int>(static_cast<float>(i) * step[c]);
            color |= static_cast<GradColor>(value & 0xFF) << shifts[c];
        }
        runs.push_back({color, q - p});
        if (q >= e)
            return;
    }
}
