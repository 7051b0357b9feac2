#pragma once

#include <string>

// A number in fixed notation with that many decimals, in the classic
// locale whatever the process's locale ("%f" is fixedText(value, 6)).
std::string fixedText(double value, int decimals);
