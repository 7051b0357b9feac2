/*
 * Checks the figures of a result as written to the values list, with the stack count and the
 * geometric factor shown or used there. Results made from plainFigures() go through
 * writeResultFigures() into a RecordingSink, whose texts and tooltips are compared by row. Most
 * expected errors come from the result's own getters, so these tests fix scaling and format, not
 * the error formulas. The geometric factor needs a document as well, and its failures are looked
 * for in the journal.
 */
#include "viewer/panes/core/valuerows/ResultFigures.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/valuerows/ValueRows.h"
#include "viewer/panes/core/valuerows/tests/ValueRowsTestKit.h"

#include <gtest/gtest.h>
#include <numbers>
#include <stdexcept>

namespace {

using namespace valuerowstests;

// Figures whose combined values are easy to follow: Vp 123.4567 mV for
// 1000 mA, so R = 0.1234567 ohm; chargeabilities as fractions.
ResultFigures plainFigures() {
    ResultFigures figures;
    figures.vp = 123.4567;
    figures.vpError = 0.0444;
    figures.current = 1000.0;
    figures.currentError = 2.5;
    figures.ipDecay = 0.0123456;
    figures.ipDecayError = 0.0004;
    figures.ipRising = 0.0234567;
    figures.ipRisingError = 0.0009;
    figures.sp = -12.3456;
    figures.spError = 0.5;
    // The stack row shows this less two, hence the "3" expected below.
    figures.stacks = 5;
    return figures;
}

struct FigureCase {
    const char* name;
    ResultFigures figures;
    double factorK;
    bool absRho;
    std::map<unsigned, std::string> texts; // rows checked; others not
    // Kept apart from the texts, because a row missing from that map is simply not checked.
    bool resistivityWritten;
};

class ResultFigureRows : public testing::TestWithParam<FigureCase> {};

TEST_P(ResultFigureRows, ShowScaledFixedTexts) {
    const FigureCase& c = GetParam();
    RecordingSink sink;
    writeResultFigures(*makeResult(c.figures, vChannelWithRsCheck(1.5)), c.factorK, c.absRho, sink);
    for (const auto& [row, text] : c.texts) {
        // The index operator adds a missing row as an empty text. A case that expects no
        // resistivity must therefore leave that row out of its texts, or the check after the loop
        // would find it.
        EXPECT_EQ(sink.texts[row], text) << "row " << row;
    }
    EXPECT_EQ(sink.texts.contains(valuerow::resistivity), c.resistivityWritten);
}

// Works on a copy, so the other figures, errors included, stay as they were passed in.
ResultFigures withCurrent(ResultFigures figures, double vp, double current) {
    figures.vp = vp;
    figures.current = current;
    return figures;
}

// 123.4567 / 1000 gives the resistance 0.12346 with five decimals, and K = 10 makes the
// resistivity 1.235. -50 / 100 times 20 gives -10.000, or 10.000 when absolute values are asked
// for, while the resistance keeps its sign. Chargeabilities are shown times 1000. A zero current
// still writes the resistivity, as 0.000; a factor of zero leaves its row unwritten.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultFigureRows,
    testing::Values(
        FigureCase{"ThreeDecimalsFiveForTheResistance",
                   plainFigures(),
                   10.0,
                   false,
                   {{valuerow::polarizationVoltage, "123.457"},
                    {valuerow::resistivity, "1.235"},
                    {valuerow::resistance, "0.12346"},
                    {valuerow::chargeabilityDecay, "12.346"},
                    {valuerow::chargeabilityRising, "23.457"},
                    {valuerow::selfPotential, "-12.346"},
                    {valuerow::asymmetry, "0.000"},
                    {valuerow::stack, "3"},
                    {valuerow::rsCheck, "1.500"},
                    {valuerow::current, "1000.000"}},
                   true},
        FigureCase{"ZeroCurrentGivesZeroResistance",
                   withCurrent(plainFigures(), 123.4567, 0.0),
                   10.0,
                   false,
                   {{valuerow::resistance, "0.00000"},
                    {valuerow::resistivityDeviation, "0.000"},
                    {valuerow::resistivity, "0.000"},
                    {valuerow::current, "0.000"}},
                   true},
        FigureCase{"FactorZeroLeavesResistivityEmpty", plainFigures(), 0.0, false, {}, false},
        FigureCase{"NegativeResistivityAsItIs",
                   withCurrent(plainFigures(), -50.0, 100.0),
                   20.0,
                   false,
                   {{valuerow::resistivity, "-10.000"}, {valuerow::resistance, "-0.50000"}},
                   true},
        FigureCase{"AbsoluteResistivity",
                   withCurrent(plainFigures(), -50.0, 100.0),
                   20.0,
                   true,
                   {{valuerow::resistivity, "10.000"}, {valuerow::resistance, "-0.50000"}},
                   true}),
    [](const testing::TestParamInfo<FigureCase>& info) { return info.param.name; });

TEST(ResultFigureTooltips, ShowTheErrorsScaledLikeTheirValues) {
    const auto result = makeResult(plainFigures(), vChannelWithRsCheck(1.5));
    RecordingSink sink;
    writeResultFigures(*result, 10.0, false, sink);
    const std::map<unsigned, std::string> expected = {
        {valuerow::polarizationVoltage, "+/- " + printed(result->getPolarizationVoltageError(), 3)},
        // The resistance's own error, not multiplied by K.
        {valuerow::resistivity, "+/- " + printed(result->getResistanceError(), 3)},
        {valuerow::chargeabilityDecay, "+/- " + printed(result->getIpError(false) * 1000, 3)},
        {valuerow::chargeabilityRising, "+/- " + printed(result->getIpError(true) * 1000, 3)},
        {valuerow::selfPotential, "+/- 0.500"},
        {valuerow::asymmetry, "+/- " + printed(result->getAssymetryError() * 100, 3)},
        {valuerow::current, "+/- " + printed(result->getInjectedCurrentError(), 3)},
    };
    // The whole map is compared, so a tooltip on any other row, such as the resistance or the
    // stack, would fail the test.
    EXPECT_EQ(sink.tooltips, expected);
    // The deviation rows hold relative errors in percent, hence times 100 where the chargeability
    // errors above are taken times 1000.
    EXPECT_EQ(sink.texts[valuerow::resistivityDeviation],
              printed(result->getResistanceRelativeError() * 100, 3));
    EXPECT_EQ(sink.texts[valuerow::chargeabilityDecayDeviation],
              printed(result->getIpRelativeError(false) * 100, 3));
    EXPECT_EQ(sink.texts[valuerow::chargeabilityRisingDeviation],
              printed(result->getIpRelativeError(true) * 100, 3));
}

// Dividing by a zero current would give infinity or not-a-number, so the error has to be shown as
// a plain zero.
TEST(ResultFigureTooltips, ZeroCurrentShowsAZeroResistanceError) {
    RecordingSink sink;
    writeResultFigures(
        *makeResult(withCurrent(plainFigures(), 123.4567, 0.0), vChannelWithRsCheck(1.5)), 10.0,
        false, sink);
    EXPECT_EQ(sink.tooltips[valuerow::resistivity], "+/- 0.000");
}

TEST(ResultFigureFailure, StopsTheRowsKeepingThoseWritten) {
    // Without a V channel the Rs check, written last, cannot be read.
    RecordingSink sink;
    EXPECT_THROW(writeResultFigures(*makeResult(plainFigures()), 10.0, false, sink),
                 std::logic_error);
    // The size is checked before the texts are indexed below, as indexing would add a missing row
    // to the map.
    EXPECT_EQ(sink.texts.size(), 12u); // rows 0 to 12 but the Rs check
    EXPECT_FALSE(sink.texts.contains(valuerow::rsCheck));
    EXPECT_EQ(sink.texts[valuerow::stack], "3");
}

struct StackCase {
    const char* name;
    std::uint64_t stacks;
    const char* text;
};

class StackRow : public testing::TestWithParam<StackCase> {};

// The count is unsigned: 0 less 2 would wrap to 18446744073709551614, so counts below two have to
// stop at 0. The largest count shows that all 64 bits reach the text.
TEST_P(StackRow, ShowsTheStacksLessTwoWithoutWrapping) {
    EXPECT_EQ(stackCountText(GetParam().stacks), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, StackRow,
    testing::Values(StackCase{"None", 0, "0"}, StackCase{"One", 1, "0"}, StackCase{"Two", 2, "0"},
                    StackCase{"Three", 3, "1"}, StackCase{"Many", 29, "27"},
                    StackCase{"Largest", ~std::uint64_t{0}, "18446744073709551613"}),
    [](const testing::TestParamInfo<StackCase>& info) { return info.param.name; });

class GeometricFactor : public testing::Test {
protected:
    // Drains what earlier tests and the making of the document left in the journal, since the
    // tests below count the warnings.
    GeometricFactor() { drainJournal(); }

    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

TEST_F(GeometricFactor, OfTheResultsElectrodesWhenAAndBComeFromI) {
    context.frame.setup.setApplyCaCbFromI(true);
    const auto result = makeResult(plainFigures());
    result->getQuadrupole() = wennerLine();
    // For a Wenner array K is 2 * pi * a, so a spacing of 10 gives about 62.83.
    EXPECT_NEAR(geometricFactor(*document, *result), 2 * std::numbers::pi * 10.0, 1e-3);
    EXPECT_TRUE(drainJournal(Journal::Severity::warning).empty());
}

TEST_F(GeometricFactor, IsZeroWithAWarningWhenItCannotBeComputed) {
    context.frame.setup.setApplyCaCbFromI(true);
    const auto result = makeResult(plainFigures()); // no electrodes at all
    // The failure is journalled rather than thrown, and the zero makes writeResultFigures leave
    // the resistivity row unwritten.
    EXPECT_EQ(geometricFactor(*document, *result), 0.0);
    const std::vector<std::string> warnings = drainJournal(Journal::Severity::warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("is not set"), std::string::npos) << warnings[0];
}

TEST_F(GeometricFactor, IsZeroWithAWarningWithoutTheCurrentVChannel) {
    context.frame.setup.setApplyCaCbFromI(false);
    document->currentVChannel = 12; // not in the document's map
    const auto result = makeResult(plainFigures());
    // The result has its full line here, so the zero shows that with the switch off the factor
    // depends on the document's current V channel.
    result->getQuadrupole() = wennerLine();
    EXPECT_EQ(geometricFactor(*document, *result), 0.0);
    EXPECT_EQ(drainJournal(Journal::Severity::warning).size(), 1u);
}

} // namespace
