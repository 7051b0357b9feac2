/*
 * Stacks the map above a grid of fixed height, the map taking what is left.
 */
#include "viewer/map/core/plots/MapAndGridLayout.h"

#include <algorithm>

namespace {

constexpr int s_grid_height = 250;
constexpr int s_least_map_height = 50;

} // namespace

MapAndGridLayout layoutMapAndGrid(int width, int height) {
    const bool roomForGrid = height >= s_grid_height + s_least_map_height;
    const int mapHeight = roomForGrid ? height - s_grid_height : s_least_map_height;
    // A height of 299 gives the grid 249; 40 gives it 0 instead of -10.
    return {{0, 0, width, mapHeight}, {0, mapHeight, width, std::max(height - mapHeight, 0)}};
}
