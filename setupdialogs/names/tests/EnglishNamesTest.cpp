/*
 * Checks the English texts of the type names and enumerations, and their conversion back, against
 * the real built-in table. The type-name tests share one body for filters and front detectors: a
 * case points to a TypeNameTable, whose function pointers lead to the pair of functions under
 * test. Enumerations are looped over directly, and texts that match nothing are expected to pass
 * through for type names but to throw for enumerations. Expected texts are written out here, so a
 * wrong id in a names table shows up as a wrong text.
 */
#include "commonkit/tests/JournalCapture.h"
#include "setupdialogs/names/Filters.h"
#include "setupdialogs/names/FrontDetectorStr.h"
#include "setupdialogs/names/PolarizationComputeFunction.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "setupdialogs/names/TypeOfProcessText.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The two tables of type names, each with its two directions.
struct TypeNameTable {
    // Becomes part of the generated test names, so it may hold only letters, digits and
    // underscores; it also labels failures.
    std::string name;
    std::string (*nameToString)(AppLanguage, const std::string&);
    std::string (*stringToName)(AppLanguage, const std::string&);
};
// Has static storage because the cases keep a pointer to it instead of a copy.
const TypeNameTable s_filters{"Filters", &Filters::nameToString, &Filters::stringToName};
const TypeNameTable s_frontDetectors{"FrontDetectorStr", &FrontDetectorStr::nameToString,
                                     &FrontDetectorStr::stringToName};

struct TypeNameCase {
    // Points to one of the two constants above and decides which pair of functions the case runs
    // through.
    const TypeNameTable* table;
    std::string typeName;
    std::string english;
};

// Builds 27 filter cases and 5 front detector cases in one list, so that both tables run through
// the same tests. A type name added to either table is covered once it is listed here too.
std::vector<TypeNameCase> typeNameCases() {
    std::vector<TypeNameCase> cases;
    for (const auto& [typeName, english] : std::vector<std::pair<std::string, std::string>>{
             {"NewAlternatingFilter", "Few stacks PMP"},
             {"AlternatingFilter", "PMP (device)"},
             {"MedianSubtractingFilter", "Median subtracting"},
             {"MeanSubtractingFilter", "Mean subtracting"},
             {"PSSplineFilter", "SP spline"},
             {"GaussianFilter", "Gaussian"},
             {"HampelFilter", "Hampel"},
             {"MeanSmoothingFilter", "Mean smoothing"},
             {"MedianSmoothingFilter", "Median smoothing"},
             {"ElectrodePolarizationFilter", "Electrode polarization"},
             {"Frequency50Filter", "Frequency 50"},
             {"MexicanHatFilter", "Mexican hat filter"},
             {"NOKTSpline", "NOKT spline"},
             {"ExpAvgFilter", "Exponential average"},
             {"Harmonic50HzFilter", "Harmonic 50hz"},
             {"Harmonic60HzFilter", "Harmonic 60hz filter"},
             {"AlternativeRecursiveFilter", "PMP recursive"},
             {"NewAlternativeRecursiveFilter", "New alternating recursive filter"},
             {"NOKTSplineRecursiveFilter", "NOKT spline recursive"},
             {"ElectrodePolarizationRecursiveFilter", "Electrode polarization recursive filter"},
             {"MeanSubtractingRecursiveFilter", "Mean subtracting recursive filter"},
             {"MedianSubtractingRecursiveFilter", "Median subtracting recursive filter"},
             {"PSSplineRecursiveFilter", "SP spline recursive filter"},
             {"SavitzkyGolayCubicFilter", "Savitzky-Golay cubic filter"},
             {"SavitzkyGolayQuniticFilter", "Savitzky-Golay qunitic filter"},
             {"Harmonic50ThirdHzFilter", "Harmonic 50/3Hz filter"},
             {"HarmonicHzFilter", "Harmonic Hz filter"},
         }) {
        // The strings are copied into the case, since the list being looped over is a temporary
        // that ends with the loop.
        cases.push_back({&s_filters, typeName, english});
    }
    for (const auto& [typeName, english] : std::vector<std::pair<std::string, std::string>>{
             {"BTFrontDetector", "Multiple device"},
             {"ZFrontDetector", "Z"},
             {"ExpAvgFrontDetector", "Exponential Average"},
             {"MexicanHatFrontDetector", "Mexican Hat"},
             {"SamrelFrontDetector", "Samrel Quosh"},
         }) {
        cases.push_back({&s_frontDetectors, typeName, english});
    }
    return cases;
}

class EnglishTypeNames : public testing::TestWithParam<TypeNameCase> {
protected:
    // Empties the journal first, so that an error logged by an earlier test is not counted against
    // this one.
    void SetUp() override { drainJournal(); }
};

// The English text comes from the built-in table (where the default text
// differs, a miss would show the default), and nothing is logged.
TEST_P(EnglishTypeNames, ShowTheEnglishTextAndConvertBack) {
    const TypeNameCase& c = GetParam();
    EXPECT_EQ(c.table->nameToString(AppLanguage::English, c.typeName), c.english);
    // Converting back works only while no earlier row of the same table has this English text, so
    // this line also guards against duplicates.
    EXPECT_EQ(c.table->stringToName(AppLanguage::English, c.english), c.typeName);
    // The use of a default text is logged as an error. An empty journal therefore proves that the
    // built-in entry was found, even where the default text would read the same.
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

// A language without a table of its own shows the built-in English texts.
TEST_P(EnglishTypeNames, AnUnknownLanguageShowsEnglish) {
    const TypeNameCase& c = GetParam();
    const auto unknown = static_cast<AppLanguage>(7);
    EXPECT_EQ(c.table->nameToString(unknown, c.typeName), c.english);
    // The reverse search compares with the texts that the fallback yields, so an English text
    // still finds its type name in a language without a table.
    EXPECT_EQ(c.table->stringToName(unknown, c.english), c.typeName);
}

INSTANTIATE_TEST_SUITE_P(Rows, EnglishTypeNames, testing::ValuesIn(typeNameCases()),
                         [](const testing::TestParamInfo<TypeNameCase>& info) {
                             // Gives names such as Filters_GaussianFilter. GoogleTest needs them
                             // to be unique within the suite, and the table name keeps the two
                             // groups apart.
                             return info.param.table->name + "_" + info.param.typeName;
                         });

struct PassThroughCase {
    std::string name;
    std::string value;
};

// A value given to this suite must be neither a type name nor an English text of either table,
// because the test tries it on both tables in both directions. "Gaussian" would fail, as the
// filters turn it into GaussianFilter.
class TypeNamePassThrough : public testing::TestWithParam<PassThroughCase> {};

// Names are compared case-sensitively over the whole text; a default text, a
// type name given as a text and a text given as a name are no match either.
TEST_P(TypeNamePassThrough, AnUnknownValueComesBackUnchangedBothWays) {
    const std::string& value = GetParam().value;
    // Nine values, two tables and two directions make 36 comparisons; the table name in the
    // message tells which table failed.
    for (const TypeNameTable* table : {&s_filters, &s_frontDetectors}) {
        EXPECT_EQ(table->nameToString(AppLanguage::English, value), value) << table->name;
        EXPECT_EQ(table->stringToName(AppLanguage::English, value), value) << table->name;
    }
}

// Several values miss a real row by little: "Gaussian " has one blank too many, and "Z Front
// detector" is the default text of entry 36, whose English text is "Z". The accented value ends in
// the two UTF-8 bytes of é, which have to come back untouched.
INSTANTIATE_TEST_SUITE_P(Values, TypeNamePassThrough,
                         testing::Values(PassThroughCase{"LowerCase", "gaussianfilter"},
                                         PassThroughCase{"UpperCase", "GAUSSIANFILTER"},
                                         PassThroughCase{"TextInLowerCase", "gaussian"},
                                         PassThroughCase{"TrailingBlank", "Gaussian "},
                                         PassThroughCase{"Prefix", "Gauss"},
                                         PassThroughCase{"DefaultText", "Z Front detector"},
                                         PassThroughCase{"Empty", ""},
                                         PassThroughCase{"Unregistered", "KalmanFilter"},
                                         PassThroughCase{"Accented", "Filtre gaussien \xC3\xA9"}),
                         [](const testing::TestParamInfo<PassThroughCase>& info) {
                             return info.param.name;
                         });

TEST(EnglishTypeNamesAcrossTables, EachTableKnowsOnlyItsOwnNames) {
    EXPECT_EQ(Filters::nameToString(AppLanguage::English, "ZFrontDetector"), "ZFrontDetector");
    EXPECT_EQ(FrontDetectorStr::nameToString(AppLanguage::English, "GaussianFilter"),
              "GaussianFilter");
    // The texts of entries 33 and 37 differ only in the case of one letter: "Exponential average"
    // is the filter, "Exponential Average" the front detector. Ignoring case would make both of
    // the following checks fail.
    EXPECT_EQ(Filters::stringToName(AppLanguage::English, "Exponential Average"),
              "Exponential Average");
    EXPECT_EQ(FrontDetectorStr::stringToName(AppLanguage::English, "Exponential average"),
              "Exponential average");
}

// The Mexican hat filter has an id of its own, shared with no text of the
// result computations.
TEST(EnglishTypeNamesAcrossTables, MexicanHatFilterIsNotAResultComputationText) {
    EXPECT_NE(Filters::nameToString(AppLanguage::English, "MexicanHatFilter"),
              "Interactive computed");
    // The text exists in the string table as entry 104, but no filter row points to that entry, so
    // the search passes it through.
    EXPECT_EQ(Filters::stringToName(AppLanguage::English, "Interactive computed"),
              "Interactive computed");
}

// One enumeration value with its English text.
template <typename Value> struct EnumCase {
    Value value;
    std::string english;
};

TEST(EnglishEnumerationTexts, PolarizationComputeTypesBothWays) {
    for (const auto& c : std::vector<EnumCase<PolarizationComputeType>>{
             {PolarizationComputeType::Standard, "Vp standard"},
             {PolarizationComputeType::OhmicDrop, "Vinfinity - high freq."},
             {PolarizationComputeType::ExpoFit, "V0 - fit at low freq."}}) {
        EXPECT_EQ(polarizationComputeFunction::toString(AppLanguage::English, c.value), c.english);
        // The text is added to the message because a failed comparison prints an enumeration value
        // without its enumerator's name.
        EXPECT_EQ(polarizationComputeFunction::stringToPolarizationComputeFunctionType(
                      AppLanguage::English, c.english),
                  c.value)
            << c.english;
    }
}

TEST(EnglishEnumerationTexts, StatisticFunctionTypesBothWays) {
    // "Average" is also the start of "Average mid quantile", so the way back shows that the whole
    // text is compared. The order of the cases does not matter, as the three texts differ.
    for (const auto& c : std::vector<EnumCase<StatisticFunctionType>>{
             {StatisticFunctionType::Average, "Average"},
             {StatisticFunctionType::Median, "Median"},
             {StatisticFunctionType::AverageMidQuantile, "Average mid quantile"}}) {
        EXPECT_EQ(statisticFunction::toString(AppLanguage::English, c.value), c.english);
        EXPECT_EQ(statisticFunction::stringToStatisticFunctionType(AppLanguage::English, c.english),
                  c.value)
            << c.english;
    }
}

// Checks one direction only, since the types of process have no conversion from text.
TEST(EnglishEnumerationTexts, TypesOfProcess) {
    for (const auto& c : std::vector<EnumCase<TypeOfProcess>>{
             {TypeOfProcess::NoSynchronization, "No synchronization"},
             {TypeOfProcess::Resynchronization, "Resynchronization"},
             {TypeOfProcess::Manual, "Manual"}}) {
        EXPECT_EQ(to_string(AppLanguage::English, c.value), c.english);
    }
}

TEST(EnglishEnumerationTexts, AValueOutsideTheTableHasAnEmptyText) {
    // The numbers differ from loop to loop because each must be a value that no row of the table
    // in question holds. The lookup then returns nothing, and the conversion turns that into an
    // empty string.
    for (const int value : {0, 4, 255}) {
        EXPECT_EQ(polarizationComputeFunction::toString(
                      AppLanguage::English, static_cast<PolarizationComputeType>(value)),
                  "")
            << value;
    }
    for (const int value : {3, 255}) {
        EXPECT_EQ(statisticFunction::toString(AppLanguage::English,
                                              static_cast<StatisticFunctionType>(value)),
                  "")
            << value;
    }
    // The loop variable is unsigned because 0xFFFFFFFF does not fit a 32-bit int.
    for (const std::uint32_t value : {3U, 0xFFFFFFFFU}) {
        EXPECT_EQ(to_string(AppLanguage::English, static_cast<TypeOfProcess>(value)), "") << value;
    }
}

struct InvalidTextCase {
    std::string name;
    std::string text;
};

// A text given to this suite must be unknown to both enumeration tables, because the test expects
// both conversions to throw for it.
class InvalidEnumerationText : public testing::TestWithParam<InvalidTextCase> {};

// Returns the message of the exception that the conversion throws. It is a template because the
// two conversions return different enumeration types; the returned value itself is ignored. An
// exception of a type not derived from std::runtime_error is not caught here and fails the test.
template <typename Convert> std::string messageOf(Convert convert, const std::string& text) {
    try {
        convert(AppLanguage::English, text);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // Equals none of the expected messages, so a conversion that accepts the text makes the
    // comparison fail.
    return "(nothing thrown)";
}

// The full message is compared, so renaming a conversion or rewording its exception means changing
// the expected text here as well.
TEST_P(InvalidEnumerationText, ThrowsWithTheFunctionNameAndTheText) {
    const std::string& text = GetParam().text;
    EXPECT_EQ(messageOf(&statisticFunction::stringToStatisticFunctionType, text),
              "statisticFunction::stringToStatisticFunctionType : Not valid name = " + text);
    EXPECT_EQ(
        messageOf(&polarizationComputeFunction::stringToPolarizationComputeFunctionType, text),
        "polarizationComputeFunction::stringToPolarizationComputeFunctionType : Not valid name = " +
            text);
}

// "median" differs from a valid text only in case, "Vp standard " only in its last blank, and
// "Manual" is valid for a type of process alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidEnumerationText,
    testing::Values(InvalidTextCase{"Empty", ""}, InvalidTextCase{"Symbol", "Stat"},
                    InvalidTextCase{"LowerCase", "median"},
                    InvalidTextCase{"TrailingBlank", "Vp standard "},
                    InvalidTextCase{"TypeOfProcessText", "Manual"}, InvalidTextCase{"Number", "1"}),
    [](const testing::TestParamInfo<InvalidTextCase>& info) { return info.param.name; });

// These two texts cannot join the list above: each is valid in one of the tables, so only the
// conversion of the other table may throw.
TEST(InvalidEnumerationTextAcrossTables, TheTextOfTheOtherTableIsNotValid) {
    EXPECT_THROW(
        statisticFunction::stringToStatisticFunctionType(AppLanguage::English, "Vp standard"),
        std::runtime_error);
    EXPECT_THROW(polarizationComputeFunction::stringToPolarizationComputeFunctionType(
                     AppLanguage::English, "Median"),
                 std::runtime_error);
}

} // namespace
