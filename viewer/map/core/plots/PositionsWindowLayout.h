#pragma once

#include "viewer/map/core/plots/ThreePlaneLayout.h"

// The controls of the positions window in a client area of width by height
// pixels: the two template buttons and the load button in the top band, the
// device label and list under them, and the pane area that holds the
// graph-and-map frame beside the two grids. The pane area starts 61 pixels
// under the height of the template button and leaves margins of 5 on the
// left, 10 on the right and 21 at the bottom.
struct PositionsWindowLayout {
    PlaneRect templateButton;
    PlaneRect loadButton;
    PlaneRect advancedTemplateButton;
    PlaneRect deviceLabel;
    PlaneRect deviceList;
    PlaneRect panes;
};

PositionsWindowLayout layoutPositionsWindow(int width, int height);

// The graph-and-map frame of width by height pixels: its three toggle
// buttons side by side in the top left corner (electrodes at infinity,
// electrodes at 0, altitude plots) and the tabs of its two pages under them,
// growing with the frame.
struct PositionFrameLayout {
    PlaneRect infinityButton;
    PlaneRect zeroButton;
    PlaneRect altitudeButton;
    PlaneRect tabs;
};

PositionFrameLayout layoutPositionFrame(int width, int height);
