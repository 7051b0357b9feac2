/*
 * Tests processVChannel, which turns one synchronised injection of one V channel into a result, or
 * into none. Recordings are synthetic; injectionsOf synchronises a channel and each injection is
 * then processed alone. The results are held against those of processVStart, against the polarity
 * rules, and against inputs that can give no result.
 */
#include "signalcore/model/InjectionResult.h"
#include "signalcore/processing/driver/tests/FailingExtractor.h"
#include "signalcore/processing/driver/tests/PolarityRuleCases.h"
#include "signalcore/processing/driver/tests/SingleChannelRoads.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace drivertest;

// The bound scales with the expected value: 2.0 allows a difference of 2e-9, while an expected 0
// allows none.
void expectRelativelyNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::abs(expected)) << what;
}

// Channel by channel and sequence by sequence, the single-channel road gives
// the results of the whole start.
class AgainstStartTest : public testing::TestWithParam<Road> {};

TEST_P(AgainstStartTest, ResultsEqualThoseOfTheWholeStart) {
    const Shape shape;
    const Recording recording(shape);
    const auto start = startResultsOf(recording, GetParam());
    ASSERT_EQ(start.size(), 2u);
    for (const auto& [number, expected] : start) {
        SCOPED_TRACE("channel " + std::to_string(number));
        const auto injections = injectionsOf(recording, GetParam(), number);
        // The loop below advances both lists together, so a shorter injection list would be read
        // past its end without this stop.
        ASSERT_EQ(injections.size(), expected.size());
        auto injection = injections.begin();
        int k = 0;
        for (const auto& wanted : expected) {
            SCOPED_TRACE("sequence " + std::to_string(k++));
            const auto result =
                Processor::processVChannel(*injection++, Processor::Options(), noProgress());
            // A missing result must end the test here, as the next lines dereference it.
            ASSERT_TRUE(result);
            expectRelativelyNear(result->getResistance(), wanted->getResistance(), "R");
            expectRelativelyNear(result->getPolarizationVoltage(), wanted->getPolarizationVoltage(),
                                 "Vp");
            expectRelativelyNear(result->getInjectedCurrent(), wanted->getInjectedCurrent(), "In");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, AgainstStartTest, testing::Values(Road::WithI, Road::VAlone),
                         [](const testing::TestParamInfo<Road>& info) {
                             return nameOf(info.param);
                         });

class ChannelPolarityTest : public testing::TestWithParam<PolarityCase> {};

TEST_P(ChannelPolarityTest, AppliesTheRulesToTheResult) {
    Shape shape;
    shape.sequences = 1;
    // The sign of the simulated resistance sets the sign of the measured one before the options
    // act on it.
    shape.resistance = 2.0 * GetParam().resistanceSign;
    const Recording recording(shape);
    Processor::Options options;
    options.absRho = GetParam().absRho;
    options.reversePolarity = GetParam().reversePolarity;
    // The same options go to synchronisation and to processing, so both steps work under the
    // polarity settings of the case.
    const auto injections = injectionsOf(recording, Road::WithI, 1, options);
    ASSERT_EQ(injections.size(), 1u);
    const auto result = Processor::processVChannel(injections.front(), options, noProgress());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getComputationType(), ResultComputationType::BatchComputed);
    // The product is positive only when the signs match: an expected sign of -1 with a resistivity
    // of -3 gives 3. Zero or NaN fails too.
    EXPECT_GT(GetParam().expectedSign * result->getResistivity(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Rules, ChannelPolarityTest, testing::ValuesIn(polarityRuleCases()),
                         polarityCaseName);

TEST(ProcessVChannelTest, EmptyPointerGivesNoResult) {
    EXPECT_FALSE(Processor::processVChannel(nullptr, Processor::Options(), noProgress()));
}

// A drift extraction that fails makes the stacks unprocessable.
TEST(ProcessVChannelTest, UnprocessableStacksGiveNoResult) {
    const Recording recording(Shape{});
    Processor::Options options;
    options.square.psExtractor = std::make_shared<FailingOnLongSequences>(0);
    for (const Road road : {Road::WithI, Road::VAlone}) {
        const auto injections = injectionsOf(recording, road, 1, options);
        // Synchronisation must still deliver an injection with the failing extractor, so that the
        // missing result below comes from processing it.
        ASSERT_FALSE(injections.empty()) << nameOf(road);
        EXPECT_FALSE(Processor::processVChannel(injections.front(), options, noProgress()))
            << nameOf(road);
    }
}

} // namespace
