/*
 * Supplies column titles and formatted cell texts for the position list's display modes.
 * positionCells walks the four electrodes, gets four numbers for each from valuesOf and turns them
 * into text, while the title functions answer on their own from the same mode numbers. A change to
 * the modes has to be made in valuesOf, positionColumnTitles, the decimals rule and
 * s_last_position_mode together.
 */
#include "viewer/map/core/positionpane/PositionModes.h"

#include "commonkit/TextUtilities.h"
#include "viewer/map/core/positionpane/PositionElectrodes.h"
#include "viewer/map/core/positionpane/PositionTexts.h"

namespace {

// The four values an electrode shows in a mode.
std::array<double, 4> valuesOf(const Electrode& electrode, const GeographicPoint& origin,
                               unsigned mode) {
    const GeographicPoint& location = electrode.getLocation();
    switch (mode) {
    case 0:
        return {location.easting(), location.northing(), location.altitude(), location.depth()};
    case 1:
        return location.getOffset(origin);
    case 2:
        return {location.latitude(), location.longitude(), location.altitude(), location.depth()};
    // Reached only with mode 3, because positionCells turns away higher modes before it calls
    // this.
    default:
        return electrode.getRawPosition();
    }
}

} // namespace

std::optional<std::array<std::string, 3>> positionColumnTitles(AppLanguage language,
                                                               unsigned mode) {
    const std::string metres = " (m)";
    switch (mode) {
    case 0:
        return std::array<std::string, 3>{positionText<22>(language) + metres,
                                          positionText<23>(language) + metres,
                                          positionText<24>(language) + metres};
    case 1:
    case 3:
        return std::array<std::string, 3>{"X (m)", "Y (m)", "Z (m)"};
    case 2:
        return std::array<std::string, 3>{positionText<25>(language) + " (deg)",
                                          positionText<26>(language) + " (deg)",
                                          positionText<24>(language) + metres};
    default:
        return std::nullopt;
    }
}

std::string depthColumnTitle(AppLanguage language) {
    return positionText<27>(language) + " (m)";
}

std::optional<PositionCells> positionCells(const PositionElectrodes& electrodes, unsigned mode) {
    if (mode > s_last_position_mode) {
        return std::nullopt;
    }
    // The decimals apply to the whole row, so in mode 2 an altitude of 12.678 shows as 12.678000,
    // against 12.68 in mode 0.
    const int decimals = mode == 2 ? 6 : 2;
    PositionCells cells;
    for (std::size_t row = 0; row < cells.size(); ++row) {
        // The strings start out empty, so skipping the row is enough to leave it blank.
        if (!electrodes.electrodes[row]) {
            continue;
        }
        const std::array<double, 4> values =
            valuesOf(*electrodes.electrodes[row], electrodes.origin, mode);
        for (std::size_t column = 0; column < values.size(); ++column) {
            cells[row][column] = CommonKit::fixedText(values[column], decimals);
        }
    }
    return cells;
}
