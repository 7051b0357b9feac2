#include "viewer/map/windows/grids/GridNumberText.h"

#include "commonkit/TextUtilities.h"

#include <cmath>
#include <locale>
#include <sstream>

QString fixedNumberText(double value, int decimals) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.setf(std::ios::fixed, std::ios::floatfield);
    text.precision(decimals);
    text << value;
    return QString::fromStdString(text.str());
}

bool readNumberText(const QString& text, double& value) {
    return CommonKit::isNumber(text.toStdString(), value) && std::isfinite(value);
}
