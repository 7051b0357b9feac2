#pragma once

// A rectangle of the graph view, in pixels.
struct PlaneRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PlaneRect&) const = default;
};

// The places of the three position plots in a graph view of width by height
// pixels: XY on top, XZ and YZ side by side below. With the altitude plots
// hidden XY takes the whole view and the two others are empty.
struct ThreePlaneLayout {
    PlaneRect xy;
    PlaneRect xz;
    PlaneRect yz;
};

ThreePlaneLayout layoutThreePlanes(int width, int height, bool hideAltitudeGraphs);
