// The solid bands (runs) of a multi-colour linear gradient; painting them is the caller's part.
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

class CGradient {
public:
    // At least two stops; the segments between neighbouring stops get equal shares.
    void SetColors(const std::vector<GradColor>& stops);

    // Appends the runs from offset start to end (-1: the whole length) of the stops spread
    // over length pixels, with at most budget bands in all.
    void GetRuns(std::vector<CGradElement>& runs, int length, int start, int end, unsigned budget) const;
    // Appends the runs of one segment from colour from to colour to, s to e of its length.
    static void GetSegmentRuns(std::vector<CGradElement>& runs, GradColor from, GradColor to, int length,
                               int s, int e, unsigned budget);

private:
    std::vector<GradColor> stops_;
    std::vector<double> shares_; // percent of the length, one per segment
};
