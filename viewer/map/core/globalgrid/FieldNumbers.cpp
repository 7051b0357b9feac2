/*
 * CommonKit::isNumber does the reading; leadingNumber ignores its verdict and keeps the value it
 * left, while the other two fall back to 0.
 */
#include "viewer/map/core/globalgrid/FieldNumbers.h"

#include "commonkit/TextUtilities.h"

namespace fieldnumbers {

double leadingNumber(const std::string& text) {
    double value = 0.0;
    CommonKit::isNumber(text, value);
    return value;
}

double wholeNumber(const std::string& text) {
    double value = 0.0;
    return CommonKit::isNumber(text, value) ? value : 0.0;
}

int wholeInteger(const std::string& text) {
    int value = 0;
    return CommonKit::isNumber(text, value) ? value : 0;
}

} // namespace fieldnumbers
