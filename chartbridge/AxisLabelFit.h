#pragma once

#include <QFontMetrics>
#include <QString>

namespace chart {

// The label of a value axis, drawn along an axis of that length in pixels:
// every line of it cut at its end ("…") to the length, so that a label of
// several lines never runs past its own axis into the next one's. An axis
// not laid out yet (no length) keeps the whole label.
QString fittedAxisLabel(const QString& label, int axisLength, const QFontMetrics& metrics);

} // namespace chart
