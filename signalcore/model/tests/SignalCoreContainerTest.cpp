/*
 * Checks the sample container's byte layout, bounds, overflow handling, column copies and moves,
 * then the median function. The container tests write through the typed setters and read back
 * either through the getters or from the raw block, which ties the setters to an exact layout. The
 * median tests are driven by a table of inputs and expected values, with NaNs and infinities among
 * them.
 */
#include "signalcore/model/SignalCoreContainer.h"

#include "signalcore/model/Median.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Copies the bytes out instead of casting the pointer, which avoids any alignment or aliasing
// trouble when reading a double from a byte block.
double doubleAt(const SignalCoreContainer& container, std::size_t offset) {
    double value = 0.0;
    std::memcpy(&value, container.getData() + offset, sizeof value);
    return value;
}

TEST(SignalCoreContainerTest, BlockLayoutIsRowsOfPpsCellThenChannels) {
    SignalCoreContainer container(3, 2);
    container.setData(1, 0, 2.5);
    container.setData(2, 1, -7.0);
    container.setPPS(2, true);
    // Rows are 24 bytes: the PPS cell, then channels 0 and 1.
    EXPECT_EQ(doubleAt(container, 32), 2.5);
    // Row 2 starts at 2 x 24 = 48, where the PPS flag sits; skipping the 8-byte PPS cell and
    // channel 0 leads to 64.
    EXPECT_EQ(doubleAt(container, 64), -7.0);
    EXPECT_EQ(container.getData()[48], 1);
    EXPECT_TRUE(container.getPPS(2));
    EXPECT_FALSE(container.getPPS(1));
}

TEST(SignalCoreContainerTest, NewBlockIsZeroedAndPpsWritesOnlyTheFirstByte) {
    SignalCoreContainer container(4, 3);
    // Four rows of one PPS cell plus three channels, 8 bytes each: 128 bytes in all, 32 to a row.
    for (std::size_t i = 0; i < 4 * 4 * 8; ++i)
        ASSERT_EQ(container.getData()[i], 0) << "byte " << i;
    container.setPPS(1, true);
    container.setPPS(1, false);
    container.setPPS(3, true);
    // Bytes 1 to 7 of row 1's PPS cell have to stay zero after the flag was set and cleared. Row 3
    // starts at 3 x 32 = 96.
    for (std::size_t i = 1; i < 8; ++i)
        EXPECT_EQ(container.getData()[32 + i], 0);
    EXPECT_EQ(container.getData()[96], 1);
}

struct OutOfRangeCase {
    std::uint64_t sample;
    std::uint64_t channel;
};

class SignalCoreContainerRangeTest : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(SignalCoreContainerRangeTest, CellOutsideThrowsAndWritesNothing) {
    SignalCoreContainer container(3, 2);
    const auto [sample, channel] = GetParam();
    try {
        (void)container.getData(sample, channel);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "data not in range");
    }
    EXPECT_THROW(container.setData(sample, channel, 1.0), std::out_of_range);
    // Covers the whole block of 3 rows x 3 cells x 8 bytes, so a write that landed in another cell
    // before the throw would be noticed.
    for (std::size_t i = 0; i < 3 * 3 * 8; ++i)
        ASSERT_EQ(container.getData()[i], 0);
}

// Row and channel need separate checks: {0, 2} would give byte 24, which lies inside the block but
// is row 1's PPS cell. With UINT64_MAX, adding one for the PPS cell wraps to 0, so a comparison
// made after the addition could pass.
INSTANTIATE_TEST_SUITE_P(Cells, SignalCoreContainerRangeTest,
                         ::testing::Values(OutOfRangeCase{3, 0}, OutOfRangeCase{0, 2},
                                           OutOfRangeCase{3, 2}, OutOfRangeCase{UINT64_MAX, 0},
                                           OutOfRangeCase{0, UINT64_MAX}));

TEST(SignalCoreContainerTest, PpsOutsideThrows) {
    SignalCoreContainer container(3, 2);
    EXPECT_THROW((void)container.getPPS(3), std::out_of_range);
    EXPECT_THROW(container.setPPS(3, true), std::out_of_range);
}

// Each size wraps at a different step of rows x (channels + 1) x 8. In the last case the row size,
// 2^31 + 8, is fine, but 2^33 rows of it make 2^64 + 2^36 bytes, which would wrap to a plausible
// 2^36.
TEST(SignalCoreContainerTest, SizesThatOverflowThrowInsteadOfAllocating) {
    const std::uint64_t cases[][2] = {
        {UINT64_MAX, 1},     // rows x row size
        {1, UINT64_MAX},     // channel count + 1
        {1, UINT64_MAX / 8}, // row size
        {std::uint64_t{1} << 33, std::uint64_t{1} << 28},
    };
    for (const auto& [nSample, nChannel] : cases)
        EXPECT_THROW(SignalCoreContainer(nSample, nChannel), std::length_error)
            << nSample << " x " << nChannel;
}

TEST(SignalCoreContainerTest, FillDataCopiesTheColumnAndFitsTheVector) {
    SignalCoreContainer container(3, 2);
    for (std::uint64_t i = 0; i < 3; ++i) {
        container.setData(i, 0, 10.0 + i);
        container.setData(i, 1, 20.0 + i);
    }
    // The target is resized both ways, from 10 elements down to 3 and from none up to 3, and no
    // old 99.0 remains.
    std::vector<double> longer(10, 99.0);
    container.fillData(1, longer);
    EXPECT_EQ(longer, (std::vector<double>{20.0, 21.0, 22.0}));
    std::vector<double> empty;
    container.fillData(0, empty);
    EXPECT_EQ(empty, (std::vector<double>{10.0, 11.0, 12.0}));
    EXPECT_THROW(container.fillData(2, empty), std::out_of_range);
}

TEST(SignalCoreContainerTest, FillPpsReadsEveryRow) {
    SignalCoreContainer container(4, 1);
    container.setPPS(0, true);
    container.setPPS(3, true);
    std::vector<bool> pps(9, true);
    container.fillPPS(pps);
    EXPECT_EQ(pps, (std::vector<bool>{true, false, false, true}));
}

TEST(SignalCoreContainerTest, MoveHandsOverTheBlock) {
    SignalCoreContainer source(2, 1);
    source.setData(1, 0, 4.0);
    SignalCoreContainer target(std::move(source));
    EXPECT_EQ(target.getData(1, 0), 4.0);
    // The source must report an empty shape after the move, so that its bounds check rejects reads
    // of the block it gave away.
    EXPECT_EQ(source.getNSample(), 0u);
    EXPECT_EQ(source.getNChan(), 0u);
    EXPECT_THROW((void)source.getData(0, 0), std::out_of_range);
    // The target of the assignment already owns a 1 x 1 block, which is replaced in shape and
    // content.
    SignalCoreContainer other(1, 1);
    other = std::move(target);
    EXPECT_EQ(other.getNSample(), 2u);
    EXPECT_EQ(other.getData(1, 0), 4.0);
}

const double s_nan = std::numeric_limits<double>::quiet_NaN();
const double s_inf = std::numeric_limits<double>::infinity();

struct MedianCase {
    std::vector<double> values;
    double expected;
};

class MedianTest : public ::testing::TestWithParam<MedianCase> {};

// Results are compared exactly, so the expected values in the table are ones that doubles
// represent without rounding.
TEST_P(MedianTest, MiddleOfTheSortedCopyAndInputUnchanged) {
    const std::vector<double> values = GetParam().values;
    const std::vector<double> before = values;
    EXPECT_EQ(median(values.begin(), values.end()), GetParam().expected);
    // Bit for bit, NaNs included.
    ASSERT_EQ(values.size(), before.size());
    // An empty vector may return a null data pointer, which memcmp must not be given. Comparing
    // bytes is needed because a NaN never equals itself.
    if (!values.empty()) {
        EXPECT_EQ(std::memcmp(values.data(), before.data(), values.size() * sizeof(double)), 0);
    }
}

// An even count averages the two middle values: {9, -1, 9, 9, -1, 0} sorts to -1, -1, 0, 9, 9, 9
// and gives (0 + 9) / 2 = 4.5. An empty range gives 0. With a NaN sorted last, {1, 2, 5, NaN}
// gives (2 + 5) / 2 = 3.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, MedianTest,
    ::testing::Values(MedianCase{{3, 1, 2}, 2.0}, MedianCase{{4, 1, 3, 2}, 2.5},
                      MedianCase{{}, 0.0}, MedianCase{{5}, 5.0},
                      MedianCase{{9, -1, 9, 9, -1, 0}, 4.5}, MedianCase{{2, 2, 2, 8}, 2.0},
                      // NaNs sort after every number.
                      MedianCase{{s_nan, 1, 3}, 3.0}, MedianCase{{s_nan, 5, 1, 2}, 3.5},
                      MedianCase{{s_inf, -s_inf, 0}, 0.0}));

// Sorted, this is 1, 2, NaN, NaN, NaN, so the middle element is itself a NaN.
TEST(MedianTest, OfMostlyNaNsIsNaN) {
    const std::vector<double> values = {s_nan, 1.0, s_nan, s_nan, 2.0};
    EXPECT_TRUE(std::isnan(median(values.begin(), values.end())));
}

} // namespace
