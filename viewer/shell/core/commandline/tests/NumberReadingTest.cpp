/*
 * Checks how the two number readers treat text: they skip leading blanks, take the number at the
 * front and ignore what follows it. Text without such a number, or with one too large, must throw
 * a standard exception whose wording is fixed. The wording matters because the error lines
 * expected of the command line end with the same texts.
 */
#include "viewer/shell/core/commandline/NumberReading.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(NumberReadingTest, IntegersReadTheLeadingNumber) {
    EXPECT_EQ(readIntegerAsStoi("3x"), 3);
    EXPECT_EQ(readIntegerAsStoi("  -12"), -12);
    EXPECT_EQ(readIntegerAsStoi("+7 8"), 7);
    EXPECT_EQ(readIntegerAsStoi("2147483647"), 2147483647);
}

TEST(NumberReadingTest, IntegerFailuresCarryTheirTexts) {
    // A missing exception gives "none", so it shows up as a text that differs and not as a silent
    // pass.
    const auto failureOf = [](const std::string& text) -> std::string {
        try {
            readIntegerAsStoi(text);
        } catch (const std::invalid_argument& error) {
            return std::string("invalid_argument: ") + error.what();
        } catch (const std::out_of_range& error) {
            return std::string("out_of_range: ") + error.what();
        }
        return "none";
    };
    EXPECT_EQ(failureOf("abc"), "invalid_argument: invalid stoi argument");
    EXPECT_EQ(failureOf(""), "invalid_argument: invalid stoi argument");
    EXPECT_EQ(failureOf("-"), "invalid_argument: invalid stoi argument");
    EXPECT_EQ(failureOf("2147483648"), "out_of_range: stoi argument out of range");
    EXPECT_EQ(failureOf("-99999999999999999999"), "out_of_range: stoi argument out of range");
}

TEST(NumberReadingTest, RealsReadTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(readRealAsStod("45000.25days"), 45000.25);
    EXPECT_DOUBLE_EQ(readRealAsStod(" -1.5e2"), -150.0);
}

TEST(NumberReadingTest, RealFailuresCarryTheirTexts) {
    EXPECT_THROW(
        {
            try {
                readRealAsStod("x1");
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "invalid stod argument");
                // Rethrown so that EXPECT_THROW sees it; a handler that ended here would count as
                // nothing thrown.
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(
        {
            try {
                // The largest double is about 1.8e308, so this well-formed number is out of range.
                readRealAsStod("1e999");
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "stod argument out of range");
                throw;
            }
        },
        std::out_of_range);
}

} // namespace
