/*
 * Shortens an axis label line by line, measuring each in the given font.
 */
#include "chartbridge/AxisLabelFit.h"

#include <QStringList>

namespace chart {

QString fittedAxisLabel(const QString& label, int axisLength, const QFontMetrics& metrics) {
    if (axisLength <= 0) {
        return label;
    }
    // Empty parts are kept, so the line count never changes.
    QStringList lines = label.split('\n');
    for (QString& line : lines) {
        line = metrics.elidedText(line, Qt::ElideRight, axisLength);
    }
    return lines.join('\n');
}

} // namespace chart
