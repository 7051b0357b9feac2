/*
 * Tests the filters that turn one channel's record into another, and the chain that runs several
 * of them in order. The convolution, sparse convolution and mean filters look ahead from each
 * sample and return a shorter record, while NoOpFilter and Frequency50Filter keep its length.
 * Small cases are worked by hand and compared exactly; longer random records are compared within a
 * tolerance with numpy, run through the shared test support. Frequency50Filter takes its window
 * from a channel's sample time, so its tests build fake channels first.
 */
#include "signalcore/filters/channel/ChainDataFilter.h"
#include "signalcore/filters/channel/ConvolutionFilter.h"
#include "signalcore/filters/channel/Frequency50Filter.h"
#include "signalcore/filters/channel/MeanFilter.h"
#include "signalcore/filters/channel/NoOpFilter.h"
#include "signalcore/filters/channel/SparseConvolutionFilter.h"
#include "signalcore/filters/tests/FilterTestSupport.h"
#include "signalcore/model/tests/FakeModel.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using filtertest::expectClose;
using filtertest::pyList;
using filtertest::randomSamples;

// The sample time sits in the status that the channel points to, so a test can vary the timing
// here or take it away by resetting that pointer. The ten samples are zeros and only fill the
// channel.
std::shared_ptr<fakes::FakeChannel> channelSampledEvery(const HighPrecisionTime& sampleTime) {
    auto device = std::make_shared<fakes::FakeDevice>(1, 2);
    auto status = std::make_shared<fakes::FakeStatus>(device, HighPrecisionTime(), sampleTime, 10);
    return std::make_shared<fakes::FakeChannel>(status, 0, fakes::dipole(0.0, 5.0),
                                                std::vector<double>(10));
}

// One row of the table: the filter's output for in must equal out exactly, and what labels a
// failure.
struct LookAheadCase {
    const char* what;
    std::shared_ptr<DataFilter> filter;
    std::vector<double> in;
    std::vector<double> out;
};

TEST(LookAheadFilters, ShortenTheRecordByTheirWindow) {
    // Output i is the sum of kernel[j] * in[i + j], with the kernel not reversed: [1, 10] on {1,
    // 2, 3, 4} starts with 1 * 1 + 10 * 2 = 21. A dense kernel of k values leaves n - k samples,
    // one fewer than would fit, and none once k reaches n. A sparse kernel maps offsets to weights
    // and leaves n minus its largest offset: offset 2 turns five samples into three. A mean over N
    // = 0 samples returns the record as it is.
    const std::vector<LookAheadCase> cases = {
        {"kernel [1]",
         std::make_shared<ConvolutionFilter>(std::vector<double>{1.0}),
         {1, 2, 3},
         {1, 2}},
        {"kernel [0.5, 0.5]",
         std::make_shared<ConvolutionFilter>(std::vector<double>{0.5, 0.5}),
         {2, 4, 6, 8},
         {3, 5}},
        {"kernel not reversed",
         std::make_shared<ConvolutionFilter>(std::vector<double>{1.0, 10.0}),
         {1, 2, 3, 4},
         {21, 32}},
        {"kernel longer than record",
         std::make_shared<ConvolutionFilter>(std::vector<double>{1, 1, 1}),
         {1, 2},
         {}},
        {"kernel as long as record",
         std::make_shared<ConvolutionFilter>(std::vector<double>{1, 1}),
         {1, 2},
         {}},
        {"sparse (2, 1)",
         std::make_shared<SparseConvolutionFilter>(std::map<std::uint64_t, double>{{2, 1.0}}),
         {1, 2, 3, 4, 5},
         {3, 4, 5}},
        {"sparse difference",
         std::make_shared<SparseConvolutionFilter>(
             std::map<std::uint64_t, double>{{0, 1.0}, {1, -1.0}}),
         {5, 3, 2},
         {2, 1}},
        {"sparse empty kernel",
         std::make_shared<SparseConvolutionFilter>(std::map<std::uint64_t, double>{}),
         {1, 2},
         {}},
        {"sparse offset beyond record",
         std::make_shared<SparseConvolutionFilter>(std::map<std::uint64_t, double>{{5, 1.0}}),
         {1, 2},
         {}},
        {"mean N = 2", std::make_shared<MeanFilter>(2), {1, 3, 5, 7}, {2, 4}},
        {"mean N = 1 drops the last sample", std::make_shared<MeanFilter>(1), {1, 3, 5}, {1, 3}},
        {"mean as long as record", std::make_shared<MeanFilter>(4), {1, 3, 5, 7}, {}},
        {"mean longer than record", std::make_shared<MeanFilter>(9), {1, 3, 5, 7}, {}},
        {"mean N = 0", std::make_shared<MeanFilter>(0), {1, 3, 5, 7}, {1, 3, 5, 7}},
    };
    for (const LookAheadCase& c : cases) {
        EXPECT_EQ(c.filter->execute(c.in), c.out) << c.what;
        // The clone is a separate object owned by the caller and must filter just as its source
        // does.
        std::unique_ptr<DataFilter> copy(c.filter->clone());
        EXPECT_EQ(copy->execute(c.in), c.out) << c.what << " (clone)";
    }
    EXPECT_TRUE(MeanFilter(3).filterPs());
    EXPECT_FALSE(ConvolutionFilter({1.0}).filterPs());
    EXPECT_FALSE(SparseConvolutionFilter(std::map<std::uint64_t, double>{}).filterPs());
}

TEST(LookAheadFilters, RefuseAnEmptyKernel) {
    try {
        ConvolutionFilter filter{std::vector<double>{}};
        // Reached only if the constructor accepts the empty kernel; without it the test would pass
        // silently.
        ADD_FAILURE() << "built";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot convolute with an empty sequence");
    }
}

TEST(LookAheadFilters, MeanMatchesNumpy) {
    const std::vector<double> x = randomSamples(300, 4);
    // The 'valid' mode yields 300 - 17 + 1 = 284 means, and [:-1] drops the last to match the
    // filter's 283. numpy reverses its kernel, which makes no difference to one of equal weights.
    const auto rows = filtertest::referenceRows(
        "x = np.array(" + pyList(x) + ")\nout(np.convolve(x, np.ones(17) / 17, 'valid')[:-1])\n");
    expectClose(MeanFilter(17).execute(x), rows.at(0), 1e-12, "N = 17");
}

TEST(NoOpFilter, LeavesEveryRecordAsItIs) {
    const NoOpFilter filter;
    EXPECT_TRUE(filter.execute({}).empty());
    const std::vector<double> x = randomSamples(20, 1);
    EXPECT_EQ(filter.execute(x), x);
}

TEST(ChainDataFilter, RunsItsCopiesInOrderAndReportsTheirNames) {
    MeanFilter mean(2);
    NoOpFilter noOp;
    ChainDataFilter chain;
    // An empty chain answers false and passes the record through.
    EXPECT_FALSE(chain.filterPs());
    EXPECT_EQ(chain.execute({1, 2, 3}), (std::vector<double>{1, 2, 3}));
    chain.emplace_after(&mean);
    chain.emplace_after(&noOp);
    ConvolutionFilter twice({2.0});
    chain.emplace_after(&twice);
    // The mean's true carries over to the chain, although the convolution added last answers
    // false.
    EXPECT_TRUE(chain.filterPs());
    // A filter without a name still takes its place in the list, as an empty string.
    EXPECT_EQ(chain.getNames(), (std::vector<std::string>{"", "NoOpFilter", ""}));
    // mean of pairs (2, 4), then doubled, the last sample dropped by each.
    EXPECT_EQ(chain.execute({1, 3, 5, 7}), (std::vector<double>{4}));

    ChainDataFilter copy = chain;
    std::unique_ptr<DataFilter> clone(chain.clone());
    // Emptying the source shows that the copy and the clone hold members of their own.
    chain = ChainDataFilter();
    EXPECT_EQ(copy.execute({1, 3, 5, 7}), (std::vector<double>{4}));
    EXPECT_EQ(clone->execute({1, 3, 5, 7}), (std::vector<double>{4}));
    EXPECT_EQ(mean.execute({1, 3, 5}),
              (std::vector<double>{2})); // the caller's filter stays usable

    ChainDataFilter moved = std::move(copy);
    EXPECT_EQ(moved.getNames().size(), 3u);
    // Assigns to a chain that has just been moved from, which must be usable again afterwards.
    copy = moved;
    const ChainDataFilter& self = copy;
    copy = self; // self-assignment keeps the members
    EXPECT_EQ(copy.getNames().size(), 3u);
    EXPECT_THROW(copy.emplace_after(nullptr), std::invalid_argument);
}

TEST(Frequency50Filter, SizesItsWindowFromTheSampleTime) {
    // The half width is 20 ms, one period of 50 Hz, divided by the sample time and rounded down:
    // 20 / 3 gives 6, and 20 / 25 gives 0.
    const std::vector<std::pair<std::int64_t, std::uint64_t>> cases = {
        {1'000'000, 20}, {3'000'000, 6}, {20'000'000, 1}, {25'000'000, 0}, {125'000, 160}};
    for (const auto& [nanoseconds, halfWidth] : cases) {
        auto channel = channelSampledEvery(HighPrecisionTime::fromNanoseconds(nanoseconds));
        EXPECT_EQ(Frequency50Filter(*channel).getHalfWidth(), halfWidth) << nanoseconds << " ns";
    }
    // With half width 0 each window holds just its own sample, so the record comes back exactly.
    const std::vector<double> x = randomSamples(10, 2);
    EXPECT_EQ(
        Frequency50Filter(*channelSampledEvery(HighPrecisionTime::fromNanoseconds(25'000'000)))
            .execute(x),
        x);
}

TEST(Frequency50Filter, RefusesAChannelWithoutUsableTiming) {
    // Three refusals in turn: a sample time of zero, a negative one, and a channel that has lost
    // its status.
    auto channel = channelSampledEvery(HighPrecisionTime());
    EXPECT_THROW(Frequency50Filter{*channel}, std::invalid_argument);
    channel = channelSampledEvery(-HighPrecisionTime::s_millisecond);
    EXPECT_THROW(Frequency50Filter{*channel}, std::invalid_argument);
    channel->status.reset();
    EXPECT_THROW(Frequency50Filter{*channel}, std::invalid_argument);
}

TEST(Frequency50Filter, IsTheCentredMeanOfTheWindow) {
    // Half width 6 makes a full window of 13 samples, so the lengths fall below it, on it, just
    // above it and far above it.
    const std::vector<std::size_t> lengths = {1, 5, 13, 14, 100};
    std::ostringstream script;
    // Near the ends the window is cut to the record and the mean taken over what remains: for i =
    // 0 and P = 6 that is x[0] to x[6], seven samples.
    script << "def centred(x, P):\n"
              "    n = len(x)\n"
              "    out([np.mean(x[max(0, i - P):min(n - 1, i + P) + 1]) for i in range(n)])\n";
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        // One call for each record, in the order of lengths, so that row k of the output belongs
        // to inputs[k].
        script << "centred(records[" << k << "], 6)\n";
    }
    std::vector<std::vector<double>> inputs;
    for (const std::size_t n : lengths) {
        inputs.push_back(randomSamples(n, static_cast<unsigned>(n)));
    }
    const auto rows = filtertest::referenceRows(script.str(), filtertest::inputLines(inputs));
    const Frequency50Filter filter(
        *channelSampledEvery(HighPrecisionTime::fromNanoseconds(3'000'000)));
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        expectClose(filter.execute(inputs[k]), rows.at(k), 1e-12,
                    "n = " + std::to_string(lengths[k]));
    }
    // A constant must survive at the ends too; dividing a cut window by the full 13 would shrink
    // the values there.
    const std::vector<double> constant(50, -2.5);
    expectClose(filter.execute(constant), constant, 1e-15, "constant");
}

} // namespace
