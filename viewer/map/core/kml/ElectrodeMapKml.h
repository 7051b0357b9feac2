#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

class ProjectFile;

// The KML of the electrode map of the positions window: every placemark
// lies directly in the document and is named by the electrode id in
// decimal. The project mark of an electrode is the current style for an
// electrode of an I recorder ("i tarkel") and the tension style for every
// other. An electrode that cannot be read is logged and left out.

// The project marks of the shown electrodes, then a GPS mark on each shown
// electrode of the selection. withInfinite admits electrodes at infinity,
// withZero those whose raw position is all zeros.
std::string electrodeSelectionKml(ProjectFile& project, const std::set<std::uint64_t>& selected,
                                  bool withInfinite, bool withZero);

// The project marks of every electrode, then the electrodes of a
// quadrupole, in the order A, B, M, N, each in the full style of its role.
std::string electrodeQuadrupoleKml(ProjectFile& project,
                                   const std::array<std::uint64_t, 4>& quadrupole);
