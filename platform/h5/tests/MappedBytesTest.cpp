// Bytes in pages of their own: zeros when made, written and read back, and
// one owner at a time, the pages gone with the last.

#include "platform/h5/MappedBytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

// One buffer size to test; the name becomes the suffix of the test's name.
struct MappedSize {
    const char* name;
    std::size_t size;
};

class MappedBytesTest : public testing::TestWithParam<MappedSize> {};

TEST_P(MappedBytesTest, StartAsZerosAndKeepWhatIsWritten) {
    h5::MappedBytes mapped(GetParam().size);
    ASSERT_EQ(mapped.bytes().size(), GetParam().size);
    EXPECT_TRUE(std::all_of(mapped.bytes().begin(), mapped.bytes().end(),
                            [](std::uint8_t byte) { return byte == 0; }));
    // The values 7, 38, 69 and so on, cut to a byte, differ between neighbours and repeat only
    // after 256, so shifted or lost bytes show up.
    for (std::size_t k = 0; k < mapped.bytes().size(); ++k)
        mapped.bytes()[k] = static_cast<std::uint8_t>(k * 31 + 7);
    const h5::MappedBytes moved(std::move(mapped));
    // The moved-from buffer must show no bytes, since the pages now belong to the new owner.
    EXPECT_TRUE(mapped.bytes().empty());
    ASSERT_EQ(moved.bytes().size(), GetParam().size);
    for (std::size_t k = 0; k < moved.bytes().size(); ++k)
        ASSERT_EQ(moved.bytes()[k], static_cast<std::uint8_t>(k * 31 + 7)) << "byte " << k;
}

TEST_P(MappedBytesTest, AMoveAssignmentGivesTheOldPagesBack) {
    h5::MappedBytes kept(GetParam().size);
    // Starts with bytes of its own, so that the assignment has something to replace.
    h5::MappedBytes replaced(3);
    replaced = std::move(kept);
    EXPECT_EQ(replaced.bytes().size(), GetParam().size);
    EXPECT_TRUE(kept.bytes().empty());
    // Assigning an empty buffer is a way to let go of the pages early.
    replaced = h5::MappedBytes();
    EXPECT_TRUE(replaced.bytes().empty());
}

// The sizes cover no pages at all, a part of a page, exactly 4096 bytes, 12,293 bytes that end 5
// bytes into a further page, and 5 MiB.
INSTANTIATE_TEST_SUITE_P(Sizes, MappedBytesTest,
                         testing::Values(MappedSize{"Nothing", 0}, MappedSize{"OneByte", 1},
                                         MappedSize{"OnePage", 4096},
                                         MappedSize{"PagesAndABit", 3 * 4096 + 5},
                                         MappedSize{"AFewMegabytes", 5u << 20}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
