#pragma once

#include <QString>

// The text of a value in fixed notation with that many decimals, with a
// point whatever the locale.
QString fixedNumberText(double value, int decimals);
// The value of a whole text that reads as a number; false otherwise.
bool readNumberText(const QString& text, double& value);
