#pragma once

#include "viewer/map/core/plots/ThreePlaneLayout.h"

// The "Map" page of the positions window: the electrode map on top and the
// global grid dialog under it. The dialog keeps 250 pixels once the page is
// 300 pixels high; below that the map keeps 50 and the dialog the rest.
struct MapAndGridLayout {
    PlaneRect map;
    PlaneRect grid;
};

MapAndGridLayout layoutMapAndGrid(int width, int height);
