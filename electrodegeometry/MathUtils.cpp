/*
 * Counts decimal digits, converts between degrees and radians, and measures distances in the plane
 * and in space. Both distance overloads sum the squared coordinate differences and pass the sum,
 * with their own arguments, to one checked square root, which returns the distance or throws with
 * those arguments in the message. No state is kept between calls.
 */
#include "electrodegeometry/MathUtils.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace CommonKit::mathUtils {
namespace {

double checkedSquareRoot(double sumOfSquares, std::initializer_list<double> arguments) {
    // The isfinite test catches NaN, for which `< 0.0` is false, and overflow: a difference of
    // 1e200 squares to infinity.
    if (sumOfSquares < 0.0 || !std::isfinite(sumOfSquares)) {
        std::string message = "CommonKit::mathUtils::distance(";
        const char* separator = "";
        for (const double argument : arguments) {
            message += separator + std::to_string(argument);
            separator = ", ";
        }
        throw std::domain_error(message + ") : SQRT domain error");
    }
    return std::sqrt(sumOfSquares);
}

double square(double value) {
    return value * value;
}

} // namespace

int countDigit(int x) {
    // Widened first because the magnitude of INT_MIN does not fit an int.
    long long magnitude = std::llabs(static_cast<long long>(x));
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

double degToRad(double degrees) {
    return degrees * 0.017453292519943295;
}

double radToDeg(double radians) {
    return radians * 57.29577951308232;
}

double distance(double x1, double y1, double x2, double y2) {
    return checkedSquareRoot(square(x1 - x2) + square(y1 - y2), {x1, y1, x2, y2});
}

double distance(double x1, double y1, double z1, double x2, double y2, double z2) {
    return checkedSquareRoot(square(x1 - x2) + square(y1 - y2) + square(z1 - z2),
                             {x1, y1, z1, x2, y2, z2});
}

} // namespace CommonKit::mathUtils
