/*
 * Converts the number at the start of a text with the C functions and turns their failure signs
 * into exceptions.
 */
#include "viewer/shell/core/commandline/NumberReading.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>

int readIntegerAsStoi(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    // A successful conversion does not reset errno, so an old ERANGE would look like a failure.
    errno = 0;
    const long value = std::strtol(start, &end, 10);
    if (end == start)
        throw std::invalid_argument("invalid stoi argument");
    // Where long has 64 bits, 3000000000 converts without ERANGE but exceeds INT_MAX.
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        throw std::out_of_range("stoi argument out of range");
    return static_cast<int>(value);
}

double readRealAsStod(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(start, &end);
    if (end == start)
        throw std::invalid_argument("invalid stod argument");
    if (errno == ERANGE)
        throw std::out_of_range("stod argument out of range");
    return value;
}
