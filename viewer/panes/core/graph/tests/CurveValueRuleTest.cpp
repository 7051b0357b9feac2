/*
 * Checks which value each curve draws for a sample, over combinations of the two filter switches
 * and the state of the processing result. The fixture fills the graph during set-up, and the tests
 * compare the curves and the journal with what the case expects. Expected curves are functions of
 * the sample position, composed from small helpers that repeat the arithmetic of the fake filters.
 * Doubling, drift removal and smoothing each change a value differently, so a mismatch points to
 * the step that was left out or added.
 */
#include "chartbridge/ChartTypes.h"
#include "commonkit/tests/JournalCapture.h"
#include "viewer/panes/core/graph/IVGraphFill.h"
#include "viewer/panes/core/graph/tests/GraphScenario.h"
#include "viewer/panes/core/graph/tests/TickedProgressWindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using namespace graphscenario;

constexpr double N = chart::s_null_value;

// Sample positions of the window: 1 to 8 (the shorter I channel 1 to 5).
constexpr std::uint64_t s_first = 1;

bool strictlyInside(std::uint64_t i) {
    return 2 < i && i < 6;
}
// The same span with its ends: the SP curve still has values at samples 2 and 6, where the
// filtered wave is null.
bool inside(std::uint64_t i) {
    return 2 <= i && i <= 6;
}
// Doubling comes before the drift, so the drift itself is not doubled: own V at sample 4 gives 2 x
// 5 - 3.004 = 6.996. The position counts from the channel's first sample, not from the window's.
double driftFree(double raw, std::uint64_t i) {
    return 2.0 * raw - RampExtractor::drift(i);
}

// The offsets 1, 100, 50 and 70 here and below repeat those that input() gives its channels, and
// must change with them.
double vOwnRaw(std::uint64_t i) {
    return 1.0 + static_cast<double>(i);
}
double vOtherRaw(std::uint64_t i) {
    return 100.0 + static_cast<double>(i);
}
double iOwnRaw(std::uint64_t i) {
    return 50.0 + static_cast<double>(i);
}
double iOtherRaw(std::uint64_t i) {
    return 70.0 + static_cast<double>(i);
}

using Expected = std::function<double(std::uint64_t)>;

// UnknownExtractor keeps both results with their fronts and spans and replaces just the
// extractor's name; None removes both.
enum class ResultKind { Present, None, UnknownExtractor };

struct ValueCase {
    std::string name;
    bool showFilterData;
    bool showFilterDataI;
    ResultKind result;
    Expected vOwnWave;
    Expected vOwnSp;
    Expected vOtherWave;
    Expected iOwnWave;
    Expected iOtherWave;

    friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

const Expected noSp = [](std::uint64_t) { return N; };
// The SP is what the processing took away before smoothing: at sample 4, 5 - 6.996 = -1.996.
const Expected ownSp = [](std::uint64_t i) {
    return inside(i) ? vOwnRaw(i) - driftFree(vOwnRaw(i), i) : N;
};
Expected raw(double (*value)(std::uint64_t)) {
    return value;
}
Expected smoothed(double (*value)(std::uint64_t)) {
    return [value](std::uint64_t i) { return value(i) + 1000.0; };
}
Expected insideOnly(Expected values) {
    return [values](std::uint64_t i) { return strictlyInside(i) ? values(i) : N; };
}
// Smoothing is the last step: own V at sample 4 becomes 6.996 + 1000 = 1006.996.
Expected processedOwn(double (*value)(std::uint64_t)) {
    return [value](std::uint64_t i) { return driftFree(value(i), i) + 1000.0; };
}

class CurveValueRuleTest : public testing::TestWithParam<ValueCase> {
protected:
    void SetUp() override {
        // Errors logged by earlier tests would otherwise be counted by LogsOnlyAnUnknownExtractor.
        drainJournal();
        in = input(channels);
        in.showFilterData = GetParam().showFilterData;
        in.showFilterDataI = GetParam().showFilterDataI;
        if (GetParam().result == ResultKind::None) {
            in.projectResult.reset();
            in.injectionResult.reset();
        } else if (GetParam().result == ResultKind::UnknownExtractor) {
            in.projectResult->psExtractor = "NoSuchExtractor";
            in.injectionResult->psExtractor = "NoSuchExtractor";
        }
        fillIVGraph(in, channels.reader(), window, data);
    }

    void expectCurve(const std::vector<double>& values, std::uint64_t count,
                     const Expected& expected, const std::string& what) const {
        // The loop indexes up to count, so a wrong size has to stop it first. The assertion leaves
        // just this function, and the caller goes on to its next curve.
        ASSERT_EQ(values.size(), count) << what;
        for (std::uint64_t j = 0; j < count; ++j) {
            EXPECT_DOUBLE_EQ(values[j], expected(j + s_first))
                << what << " at sample " << j + s_first;
        }
    }

    Channels channels;
    IVGraphFillInput in;
    TickedProgressWindow window;
    IVGraphData data;
};

INSTANTIATE_TEST_SUITE_P(
    Rules, CurveValueRuleTest,
    testing::Values(ValueCase{"FilteredVUnderItsResult", true, false, ResultKind::Present,
                              insideOnly(processedOwn(vOwnRaw)), ownSp,
                              insideOnly(smoothed(vOtherRaw)), raw(iOwnRaw), raw(iOtherRaw)},
                    ValueCase{"RawVKeepsItsSpCurve", false, false, ResultKind::Present,
                              raw(vOwnRaw), ownSp, raw(vOtherRaw), raw(iOwnRaw), raw(iOtherRaw)},
                    ValueCase{"FilteredVWithoutResultIsRaw", true, false, ResultKind::None,
                              raw(vOwnRaw), noSp, raw(vOtherRaw), raw(iOwnRaw), raw(iOtherRaw)},
                    // The shorter I channel would refuse the result's fronts: only the
                    // result's own I channel is processed with them.
                    ValueCase{"FilteredIUnderTheResult", false, true, ResultKind::Present,
                              raw(vOwnRaw), ownSp, raw(vOtherRaw),
                              insideOnly(processedOwn(iOwnRaw)), insideOnly(smoothed(iOtherRaw))},
                    ValueCase{"FilteredIWithoutResultOverTheWholeWindow", true, true,
                              ResultKind::None, raw(vOwnRaw), noSp, raw(vOtherRaw),
                              smoothed(iOwnRaw), smoothed(iOtherRaw)},
                    ValueCase{"UnknownExtractorDrawsItsChannelsRaw", true, true,
                              ResultKind::UnknownExtractor, raw(vOwnRaw), noSp,
                              insideOnly(smoothed(vOtherRaw)), raw(iOwnRaw),
                              insideOnly(smoothed(iOtherRaw))}),
    [](const auto& info) { return info.param.name; });

TEST_P(CurveValueRuleTest, DrawsEachSampleByTheRule) {
    ASSERT_EQ(window.codes(), std::vector<int>{ProgressWindow::doneResult});
    const int vOwnIndex = data.vCurveIndex.at(vOwn);
    const int vOtherIndex = data.vCurveIndex.at(vOther);
    const int iOwnIndex = data.iCurveIndex.at(iOwn);
    const int iOtherIndex = data.iCurveIndex.at(iOther);
    expectCurve(data.vWave[vOwnIndex], 8, GetParam().vOwnWave, "own V wave");
    expectCurve(data.vSp[vOwnIndex], 8, GetParam().vOwnSp, "own V SP");
    expectCurve(data.vWave[vOtherIndex], 8, GetParam().vOtherWave, "other V wave");
    expectCurve(data.vSp[vOtherIndex], 8, noSp, "other V SP");
    expectCurve(data.iWave[iOwnIndex], 8, GetParam().iOwnWave, "own I wave");
    expectCurve(data.iWave[iOtherIndex], 5, GetParam().iOtherWave, "other I wave");
}

TEST_P(CurveValueRuleTest, LogsOnlyAnUnknownExtractor) {
    std::vector<std::string> expected;
    if (GetParam().result == ResultKind::UnknownExtractor) {
        const std::string line = "COmbrel2View::fillIVGraphThread : unknown ps extractor : "
                                 "NoSuchExtractor (channel drawn raw)\n";
        expected = {line, line};
    }
    EXPECT_EQ(drainJournal(Journal::Severity::error), expected);
}

} // namespace
