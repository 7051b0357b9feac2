#pragma once

#include <string>

// Numbers read the way std::stoi and std::stod read them: leading blanks and
// a sign allowed, the longest number at the start taken, whatever follows
// ignored. Failures carry the same texts on every platform: no number at the
// start throws std::invalid_argument "invalid stoi argument" or
// "invalid stod argument", a number out of range std::out_of_range
// "stoi argument out of range" or "stod argument out of range".
int readIntegerAsStoi(const std::string& text);
double readRealAsStod(const std::string& text);
