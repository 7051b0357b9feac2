#include "commonkit/NotImplementedException.h"
#include "commonkit/TextUtilities.h"

#include <gtest/gtest.h>

TEST(IsNumber, WholeTextMustBeANumber) {
    struct Case {
        std::string text;
        bool isInt;
        int intValue;
        bool isDouble;
        double doubleValue;
    };
    for (const Case& c : std::vector<Case>{{"12", true, 12, true, 12.0},
                                           {"12 ", false, 12, false, 12.0},
                                           {"  -7", true, -7, true, -7.0},
                                           {"1e3", false, 1, true, 1000.0},
                                           {"2.5", false, 2, true, 2.5},
                                           {"abc", false, 0, false, 0.0},
                                           {"", false, -99, false, -99.0}}) {
        int i = -99;
        double d = -99;
        EXPECT_EQ(CommonKit::isNumber(c.text, i), c.isInt) << c.text;
        EXPECT_EQ(CommonKit::isNumber(c.text, d), c.isDouble) << c.text;
        // the value is written whatever the result (an empty text reads nothing)
        EXPECT_EQ(i, c.intValue) << c.text;
        EXPECT_DOUBLE_EQ(d, c.doubleValue) << c.text;
    }
}

TEST(Utf8, RoundTripsEveryPlane) {
    const std::wstring wide = L"Fran\u00e7ais \u20ac \U0001F600 " + std::wstring(1, L'\0') + L"end";
    const std::string narrow = CommonKit::utf8_encode(wide);
    EXPECT_EQ(narrow, std::string("Fran\xC3\xA7" "ais \xE2\x82\xAC \xF0\x9F\x98\x80 ") + '\0' + "end");
    EXPECT_EQ(CommonKit::utf8_decode(narrow), wide);
    EXPECT_EQ(CommonKit::utf8_encode(L""), "");
    EXPECT_EQ(CommonKit::utf8_decode(""), L"");
}

TEST(Utf8, InvalidInputBecomesTheReplacementCharacter) {
    EXPECT_EQ(CommonKit::utf8_decode("a\xFF" "b"), L"a\uFFFDb");
    EXPECT_EQ(CommonKit::utf8_decode("\xC3"), L"\uFFFD");                // cut sequence
    EXPECT_EQ(CommonKit::utf8_decode("\xC0\xAF"), L"\uFFFD\uFFFD");      // overlong
    EXPECT_EQ(CommonKit::utf8_decode("\xED\xA0\x80"), L"\uFFFD\uFFFD\uFFFD");  // surrogate
    EXPECT_EQ(CommonKit::utf8_encode(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(CommonKit::utf8_encode(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
}

TEST(Case, LowerIsAsciiOnlyAndUpperFirstIsUnicode) {
    EXPECT_EQ(CommonKit::tolower("AbC.IAB \xC3\x89"), "abc.iab \xC3\x89");
    std::wstring text = L"\u00e9lectrode";
    CommonKit::upperFirstLetter(text);
    EXPECT_EQ(text, L"\u00c9lectrode");
    std::wstring empty;
    CommonKit::upperFirstLetter(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(NotImplementedException, ReportsItsMessageAsAStandardException) {
    try {
        throw CommonKit::exception::NotImplementedException();
    } catch (const std::exception& failure) {
        EXPECT_STREQ(failure.what(), "Not implemented");
    }
    try {
        throw CommonKit::exception::NotImplementedException("export to BIN");
    } catch (const std::exception& failure) {
        EXPECT_STREQ(failure.what(), "export to BIN");
    }
}
