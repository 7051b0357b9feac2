/*
 * Passes one record per case through the encoder and computeOverloads(), then compares the flags
 * as a string of ones and zeros. A channel is flagged when its magnitude reaches the threshold.
 * The channels from 1 up are also flagged together when the magnitude of their sum reaches 14980,
 * whatever the threshold.
 */
#include "recorderloader/tarkel/IAB_VMN_PageData.h"
#include "recorderloader/tarkel/tests/TarkelTestSupport.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

struct OverloadCase {
    const char* label;
    friend void PrintTo(const OverloadCase& c, std::ostream* out) { *out << c.label; }
    std::vector<float> values;
    double threshold;
    const char* flags; // one '1' or '0' per channel, channel 0 first
};

class TarkelOverloadRule : public ::testing::TestWithParam<OverloadCase> {};

TEST_P(TarkelOverloadRule, FlagsTheChannelsOfOneRecord) {
    const OverloadCase& c = GetParam();
    TarkelDataPage page;
    TarkelRecord record;
    record.values = c.values;
    page.records = {record};
    // Word 4 is the first after the 16 header bytes, where the only record starts.
    IAB_VMN_PageData data(tarkeltest::rawPage(encodeTarkelDataPage(page)), 4);
    data.computeOverloads(c.threshold);
    std::string flags;
    for (std::size_t i = 0; i < c.values.size(); ++i)
        flags += data.get_overload(i) ? '1' : '0';
    EXPECT_EQ(flags, c.flags);
}

// Channel 0 stays out of the sum: fifteen values of 1000 give 14 * 1000 = 14000, below the limit,
// though all fifteen would make 15000. With 1070 the sum is 14 * 1070 = 14980, which counts. Signs
// are kept while adding, so 4000 and -4000 give 0.
INSTANTIATE_TEST_SUITE_P(
    Records, TarkelOverloadRule,
    ::testing::Values(
        OverloadCase{"NoChannel", {}, 14980.0, ""},
        OverloadCase{"AtTheThreshold", {14980.0f}, 14980.0, "1"},
        OverloadCase{"JustBelowTheThreshold", {14979.99f}, 14980.0, "0"},
        OverloadCase{"NegativeAtHalfRange", {-4980.0f}, 4980.0, "1"},
        OverloadCase{"SumOfChannelsOneAndTwo", {0.0f, 8000.0f, 7000.0f}, 14980.0, "011"},
        OverloadCase{"NegativeSum", {0.0f, -8000.0f, -7000.0f}, 14980.0, "011"},
        OverloadCase{"ChannelZeroAlone", {15000.0f, 0.0f}, 14980.0, "10"},
        OverloadCase{"ChannelZeroOutOfTheSum", {20000.0f, 8000.0f, -1000.0f}, 14980.0, "100"},
        OverloadCase{"SumLimitIgnoresTheThreshold", {0.0f, 7490.0f, 7490.0f}, 20000.0, "011"},
        OverloadCase{"SumOfOneChannel", {0.0f, 14980.0f}, 20000.0, "01"},
        OverloadCase{"HalfRangeValuesCancellingInTheSum", {0.0f, 4000.0f, -4000.0f}, 4980.0, "000"},
        OverloadCase{"FifteenChannelsBelowTheSumLimit", std::vector<float>(15, 1000.0f), 14980.0,
                     "000000000000000"},
        OverloadCase{"FifteenChannelsAtTheSumLimit", std::vector<float>(15, 1070.0f), 14980.0,
                     "011111111111111"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
