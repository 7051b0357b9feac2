/*
 * Checks that chart::fittedAxisLabel cuts a three-line label to the axis length line by line, and
 * returns it unchanged when it fits or the axis has no length yet. Lengths are measured with the
 * same font metrics that are passed to the function.
 */
#include "chartbridge/AxisLabelFit.h"

#include "testsupport/widgets/OffscreenApplication.h"

#include <QFont>
#include <gtest/gtest.h>
#include <string>

namespace {

const QString s_label = "00001-01517\nStart n°1\nChannel 1";

struct LabelCase {
    const char* name;
    // In pixels. A negative value stands for one pixel more than the first line's width, which
    // depends on the font and is known only at run time.
    int axisLength;
    bool whole;
};

class FittedAxisLabels : public testing::TestWithParam<LabelCase> {
protected:
    // Declared before the metrics because members are initialised in this order and fonts need a
    // running application.
    QApplication& application = offscreenApplication();
    QFontMetrics metrics{QFont()};
};

} // namespace

// Every line fits the axis and keeps its place; a label that fits, or an
// axis not laid out yet, is left whole.
TEST_P(FittedAxisLabels, CutEveryLineToTheAxisLength) {
    const LabelCase& c = GetParam();
    const int longest = metrics.horizontalAdvance("00001-01517");
    const int length = c.axisLength < 0 ? longest + 1 : c.axisLength;
    const QString fitted = chart::fittedAxisLabel(s_label, length, metrics);
    if (c.whole) {
        EXPECT_EQ(fitted, s_label);
        return;
    }
    const QStringList lines = fitted.split('\n');
    // Cutting must not drop or merge lines, and the loop below relies on the split.
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), length) << line.toStdString();
    }
    EXPECT_NE(fitted, s_label);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, FittedAxisLabels,
    testing::Values(LabelCase{"LongerThanEveryLineWhole", -1, true},
                    LabelCase{"NotLaidOutYetWhole", 0, true},
                    LabelCase{"ShorterThanTheFirstLineCut", 40, false},
                    LabelCase{"ShorterThanEveryLineCut", 12, false}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });
