/*
 * Converts between cell text and doubles through CommonKit, refusing infinities and NaN even if
 * isNumber accepts them.
 */
#include "viewer/map/windows/grids/GridNumberText.h"

#include "commonkit/TextUtilities.h"

#include <cmath>

QString fixedNumberText(double value, int decimals) {
    return QString::fromStdString(CommonKit::fixedText(value, decimals));
}

bool readNumberText(const QString& text, double& value) {
    return CommonKit::isNumber(text.toStdString(), value) && std::isfinite(value);
}
