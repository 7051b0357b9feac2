/*
 * Checks that getCrc is a plain 16-bit sum of the bytes, with values on both sides of the wrap.
 */
#include "devicelink/TPortVirt.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct CrcCase {
    const char* name;
    std::string bytes;
    std::uint16_t crc;
};

class GetCrc : public ::testing::TestWithParam<CrcCase> {};

TEST_P(GetCrc, SumsTheBytesAsUnsignedModulo65536) {
    EXPECT_EQ(TPortVirt::getCrc(GetParam().bytes), GetParam().crc);
}

// Two bytes of 0xFF and a 2 give 255 + 255 + 2 = 512 = 0x0200; read as signed they would give -1 -
// 1 + 2 = 0.
INSTANTIATE_TEST_SUITE_P(
    TPortVirt, GetCrc,
    ::testing::Values(CrcCase{"empty", "", 0}, CrcCase{"small", "\x01\x02\x03", 6},
                      CrcCase{"highBytesAreUnsigned", "\xFF\xFF\x02", 0x0200},
                      // 257 x 255 = 65535, the largest sum before the wrap
                      CrcCase{"justBelowTheWrap", std::string(257, '\xFF'), 0xFFFF},
                      // 258 x 255 = 65790 = 65536 + 254
                      CrcCase{"wraps", std::string(258, '\xFF'), 254}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
