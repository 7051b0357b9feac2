/*
 * Decides whether an electrode gets a mark: each of the two reasons to hide it must be absent or
 * admitted by its flag.
 */
#include "viewer/map/core/kml/ElectrodeVisibility.h"

#include "electrodegeometry/Electrode.h"

#include <algorithm>

namespace {

bool isRawPositionZero(const Electrode& electrode) {
    const auto& raw = electrode.getRawPosition();
    // The comparison is exact: minus zero counts as zero, but 1e-9 in one component keeps the
    // electrode shown.
    return std::all_of(raw.begin(), raw.end(), [](double value) { return value == 0.0; });
}

} // namespace

bool isShownOnMap(const Electrode& electrode, bool withInfinite, bool withZero) {
    return (withInfinite || !electrode.isAtInfinity()) &&
           (withZero || !isRawPositionZero(electrode));
}
