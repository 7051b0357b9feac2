#include "electrodegeometry/Lambert93.h"

#include "electrodegeometry/GeographicPoint.h"

#include <GeographicLib/LambertConformalConic.hpp>

namespace lambert93 {
namespace {

// GRS80, the ellipsoid of RGF93.
constexpr double s_grs80_a = 6378137.0;
constexpr double s_grs80_f = 1.0 / 298.257222101;

// GeographicLib's two-parallel conic measures its northing from the latitude
// of minimum scale, not from the origin latitude of the grid, so the
// northing of the grid origin is subtracted.
struct Projection {
    GeographicLib::LambertConformalConic conic{s_grs80_a, s_grs80_f,
                                               GeographicPoint::s_lambert93_orig_lat1,
                                               GeographicPoint::s_lambert93_orig_lat2, 1.0};
    double originNorthing = conicNorthing(GeographicPoint::s_lambert93_orig_lat0);

    double conicNorthing(double latitude) const {
        double x = 0.0;
        double y = 0.0;
        conic.Forward(GeographicPoint::s_lambert93_orig_long, latitude,
                      GeographicPoint::s_lambert93_orig_long, x, y);
        return y;
    }
};

const Projection& projection() {
    static const Projection s_projection;
    return s_projection;
}

} // namespace

std::pair<double, double> forward(double latitude, double longitude) {
    const Projection& lambert = projection();
    double x = 0.0;
    double y = 0.0;
    lambert.conic.Forward(GeographicPoint::s_lambert93_orig_long, latitude, longitude, x, y);
    return {x + GeographicPoint::s_lambert93_orig_x,
            y - lambert.originNorthing + GeographicPoint::s_lambert93_orig_y};
}

std::pair<double, double> reverse(double x, double y) {
    const Projection& lambert = projection();
    double latitude = 0.0;
    double longitude = 0.0;
    lambert.conic.Reverse(
        GeographicPoint::s_lambert93_orig_long, x - GeographicPoint::s_lambert93_orig_x,
        y - GeographicPoint::s_lambert93_orig_y + lambert.originNorthing, latitude, longitude);
    return {latitude, longitude};
}

} // namespace lambert93
