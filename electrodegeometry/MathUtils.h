#pragma once

// Small numeric helpers of the electrode geometry.
namespace CommonKit::mathUtils {

// Number of decimal digits of |x| (0 has one digit).
int countDigit(int x);

double degToRad(double degrees);
double radToDeg(double radians);

// Euclidean distances; throw std::domain_error when the sum of squares is
// negative, infinite or NaN.
double distance(double x1, double y1, double x2, double y2);
double distance(double x1, double y1, double z1, double x2, double y2, double z2);

} // namespace CommonKit::mathUtils
