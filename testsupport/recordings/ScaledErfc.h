#pragma once

namespace recordings {

// exp(x²)·erfc(x) for x ≥ 0, accurate to a few ulps from 0 to infinity
// (where the product of the two factors would overflow or underflow).
double scaledErfc(double x);

} // namespace recordings
