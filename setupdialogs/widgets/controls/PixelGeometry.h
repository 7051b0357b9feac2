#pragma once

// Sizes and rectangles in pixels, as the controls compute them.
struct PixelSize {
    int cx = 0;
    int cy = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
