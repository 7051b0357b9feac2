#pragma once

#include "commonkit/Language.h"

#include <array>
#include <optional>
#include <string>

struct PositionElectrodes;

// The four ways the position list shows the electrodes A, B, M, N (rows),
// one coordinate per column and the depth last:
//   0 UTM: easting, northing, altitude, depth of the location;
//   1 offsets east, north, up from the recorder's GPS position, and the
//     depth less the GPS depth;
//   2 latitude, longitude (degrees, 6 decimals), altitude, depth;
//   3 the raw x, y, z and depth as entered.
// Modes 0, 1 and 3 show 2 decimals. Numbers always have a decimal point,
// whatever the process's locale.
inline constexpr unsigned s_last_position_mode = 3;

inline constexpr std::array<const char*, 4> s_electrode_row_names = {"A", "B", "M", "N"};

// The titles of columns 0 to 2 in a mode; none for a mode beyond the last.
std::optional<std::array<std::string, 3>> positionColumnTitles(AppLanguage language, unsigned mode);
// The title of column 3, the same in every mode.
std::string depthColumnTitle(AppLanguage language);

// Texts by row (A, B, M, N), then column.
using PositionCells = std::array<std::array<std::string, 4>, 4>;

// The cells in a mode; the row of a missing electrode stays empty. None for a
// mode beyond the last.
std::optional<PositionCells> positionCells(const PositionElectrodes& electrodes, unsigned mode);
