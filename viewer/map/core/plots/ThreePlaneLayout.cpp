#include "viewer/map/core/plots/ThreePlaneLayout.h"

#include <algorithm>

namespace {

// A rectangle that the view cannot give room to is empty, not negative.
PlaneRect placed(int x, int y, int width, int height) {
    return {x, y, std::max(width, 0), std::max(height, 0)};
}

} // namespace

ThreePlaneLayout layoutThreePlanes(int width, int height, bool hideAltitudeGraphs) {
    const int top = hideAltitudeGraphs ? height : height / 2;
    const int bottom = hideAltitudeGraphs ? 0 : height / 2;
    const int half = width / 2;
    return {placed(5, 5, width - 10, top - 5), placed(5, bottom + 5, half - 5, bottom - 5),
            placed(half + 5, bottom + 5, half - 10, bottom - 5)};
}
