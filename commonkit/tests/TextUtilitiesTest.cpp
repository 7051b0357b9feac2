#include "commonkit/TextUtilities.h"

#include "commonkit/NotImplementedException.h"

#include <clocale>
#include <gtest/gtest.h>
#include <limits>
#include <string>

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
    EXPECT_EQ(narrow, std::string("Fran\xC3\xA7"
                                  "ais \xE2\x82\xAC \xF0\x9F\x98\x80 ") +
                          '\0' + "end");
    EXPECT_EQ(CommonKit::utf8_decode(narrow), wide);
    EXPECT_EQ(CommonKit::utf8_encode(L""), "");
    EXPECT_EQ(CommonKit::utf8_decode(""), L"");
}

TEST(Utf8, InvalidInputBecomesTheReplacementCharacter) {
    EXPECT_EQ(CommonKit::utf8_decode("a\xFF"
                                     "b"),
              L"a\uFFFDb");
    EXPECT_EQ(CommonKit::utf8_decode("\xC3"), L"\uFFFD");                     // cut sequence
    EXPECT_EQ(CommonKit::utf8_decode("\xC0\xAF"), L"\uFFFD\uFFFD");           // overlong
    EXPECT_EQ(CommonKit::utf8_decode("\xED\xA0\x80"), L"\uFFFD\uFFFD\uFFFD"); // surrogate
    EXPECT_EQ(CommonKit::utf8_encode(std::wstring(1, static_cast<wchar_t>(0xD800))),
              "\xEF\xBF\xBD");
    EXPECT_EQ(CommonKit::utf8_encode(std::wstring(1, static_cast<wchar_t>(0x110000))),
              "\xEF\xBF\xBD");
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

struct FixedTextCase {
    const char* name;
    double value;
    int decimals;
    const char* expected;
};

class FixedTextTest : public testing::TestWithParam<FixedTextCase> {};

TEST_P(FixedTextTest, WritesThePointAndTheDecimals) {
    EXPECT_EQ(CommonKit::fixedText(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedTextTest,
    testing::Values(FixedTextCase{"Rounded", 2.0 / 3.0, 3, "0.667"},
                    FixedTextCase{"PrintfDefault", 1.5, 6, "1.500000"},
                    FixedTextCase{"NoDecimals", 12.5, 0, "12"},
                    FixedTextCase{"Negative", -43.1234567, 6, "-43.123457"},
                    FixedTextCase{"Huge", 1e20, 1, "100000000000000000000.0"},
                    FixedTextCase{"LargestDouble", std::numeric_limits<double>::max(), 0,
                                  "17976931348623157081452742373170435679807056752584499659891747"
                                  "68031572607800285387605895586327668781715404589535143824642343"
                                  "21326889464182768467546703537516986049910576551282076245490090"
                                  "38932894407586850845513394230458323690322294816580855933212334"
                                  "8274797826204144723168738177180919299881250404026184124858368"},
                    FixedTextCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 3, "nan"},
                    FixedTextCase{"Infinite", -std::numeric_limits<double>::infinity(), 3, "-inf"}),
    [](const testing::TestParamInfo<FixedTextCase>& info) { return std::string(info.param.name); });

// The process's locale does not reach the text.
TEST(FixedText, KeepsThePointUnderACommaLocale) {
    const std::string before = setlocale(LC_NUMERIC, nullptr);
    if (setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr &&
        setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no comma-decimal locale installed";
    }
    const std::string text = CommonKit::fixedText(1.5, 1);
    setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(text, "1.5");
}

struct PrintableCase {
    const char* name;
    std::string bytes;
    std::string shown;
};

class PrintableText : public testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableText, EscapesWhatIsNotPrintableUtf8) {
    EXPECT_EQ(CommonKit::printableText(GetParam().bytes), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrintableText,
    testing::Values(PrintableCase{"Ascii", "ABC 12", "ABC 12"}, PrintableCase{"Empty", "", ""},
                    PrintableCase{"ValidUtf8",
                                  "Fran\xC3\xA7"
                                  "ais \xE2\x82\xAC",
                                  "Fran\xC3\xA7"
                                  "ais \xE2\x82\xAC"},
                    PrintableCase{"ReplacementCharacterItself", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
                    PrintableCase{"ZeroByte", std::string("A\0B", 3), "A\\x00B"},
                    PrintableCase{"ControlCharacters", "a\tb\nc\x1B\x7F",
                                  "a\\x09b\\x0Ac\\x1B\\x7F"},
                    PrintableCase{"C1Control", "x\xC2\x85y", "x\\xC2\\x85y"},
                    PrintableCase{"LoneContinuationByte", "\x80Z", "\\x80Z"},
                    PrintableCase{"TruncatedSequence", "ok\xE2\x82", "ok\\xE2\\x82"},
                    PrintableCase{"OverlongEncoding", "\xC0\xAF", "\\xC0\\xAF"},
                    PrintableCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                    PrintableCase{"HighBytes", "\xFF\xFE", "\\xFF\\xFE"}),
    [](const testing::TestParamInfo<PrintableCase>& info) { return info.param.name; });
