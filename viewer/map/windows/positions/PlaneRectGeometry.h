#pragma once

#include "viewer/map/core/plots/ThreePlaneLayout.h"

#include <QRect>

// A rectangle of the layout rules as a widget geometry.
inline QRect toQRect(const PlaneRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
