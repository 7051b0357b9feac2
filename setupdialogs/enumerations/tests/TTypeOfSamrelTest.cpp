/*
 * Checks that a 16-bit value is cut to its low byte and that comparisons see only that byte.
 */
#include "setupdialogs/enumerations/TTypeOfSamrel.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

TEST(TTypeOfSamrelTest, ConstructionFromSixteenBitsKeepsTheLowByte) {
    EXPECT_EQ(TTypeOfSamrel().getTypeOfSamrel(), 14);
    // 0x0132 loses its high byte 0x01 and leaves 0x32.
    EXPECT_EQ(TTypeOfSamrel(std::int16_t{0x0132}).getTypeOfSamrel(), 0x32);
    EXPECT_EQ(TTypeOfSamrel(std::int16_t{256}).getTypeOfSamrel(), 0);
    EXPECT_EQ(TTypeOfSamrel(std::int16_t{-1}).getTypeOfSamrel(), 255);
    EXPECT_EQ(TTypeOfSamrel(std::int16_t{-32768}).getTypeOfSamrel(), 0);
}

TEST(TTypeOfSamrelTest, SetAndCompare) {
    TTypeOfSamrel samrel;
    samrel.setTypeOfSamrel(200);
    EXPECT_TRUE(samrel == 200);
    EXPECT_TRUE(samrel != 14);
    EXPECT_TRUE(samrel == TTypeOfSamrel(std::int16_t{200}));
    EXPECT_TRUE(samrel != TTypeOfSamrel());
    // 0x01C8 is 456; its low byte 0xC8 is 200, so the two are equal.
    EXPECT_FALSE(samrel != TTypeOfSamrel(std::int16_t{0x01C8}));
}

} // namespace
