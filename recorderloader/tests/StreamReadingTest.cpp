/*
 * Checks that readField takes consecutive little-endian integers from a stream, and that it throws
 * without touching its destination when the bytes run out.
 */
#include "recorderloader/StreamReading.h"

#include "testsupport/ExpectMessage.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// The 13 bytes are exactly 1 + 4 + 8. The word starts at the second byte, so 02 03 04 05 becomes
// 0x05040302, and the wide field takes the remaining eight.
TEST(StreamReadingTest, ReadsLittleEndianFieldsInOrder) {
    std::istringstream in(std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d", 13));
    std::uint8_t byte = 0;
    std::uint32_t word = 0;
    std::uint64_t wide = 0;
    readField(in, byte);
    readField(in, word);
    readField(in, wide);
    EXPECT_EQ(byte, 0x01);
    EXPECT_EQ(word, 0x05040302u);
    EXPECT_EQ(wide, 0x0d0c0b0a09080706u);
}

struct EndCase {
    const char* label;
    std::string bytes;
};

class StreamReadingEnd : public ::testing::TestWithParam<EndCase> {};

// At the end of the data, and for a field cut short, nothing is written.
TEST_P(StreamReadingEnd, RaisesAndLeavesTheDestination) {
    std::istringstream in(GetParam().bytes);
    // A recognisable start value, so that even a partial write of the two bytes in CutField would
    // show.
    std::uint32_t word = 0xdeadbeef;
    expectMessage<std::runtime_error>([&] { readField(in, word); }, "error reading file");
    EXPECT_EQ(word, 0xdeadbeefu);
    // A stream that has already failed once must raise again.
    expectMessage<std::runtime_error>([&] { readField(in, word); }, "error reading file");
    EXPECT_EQ(word, 0xdeadbeefu);
}

INSTANTIATE_TEST_SUITE_P(Streams, StreamReadingEnd,
                         ::testing::Values(EndCase{"Empty", ""}, EndCase{"CutField", "\x01\x02"}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
