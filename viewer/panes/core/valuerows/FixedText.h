#pragma once

#include <string>

// The value in fixed notation with that many digits after the point, always
// with a point whatever the process's locale ("nan" and "inf" as they are).
std::string fixedText(double value, int decimals);
