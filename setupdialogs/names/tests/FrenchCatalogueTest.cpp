#include "setupdialogs/names/Filters.h"
#include "setupdialogs/names/FrontDetectorStr.h"
#include "setupdialogs/names/PolarizationComputeFunction.h"
#include "setupdialogs/names/SetupDialogsStrings.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "setupdialogs/names/TypeOfProcessText.h"
#include "setupdialogs/names/tests/TemporaryLanguageFolders.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

constexpr AppLanguage s_french = AppLanguage::French;

// A French catalogue that gives two rows of each table the same text, and
// lacks the other rows.
class FrenchCatalogue : public TemporaryLanguageFolders {
protected:
    void SetUp() override {
        TemporaryLanguageFolders::SetUp();
        writeFrenchCatalogue(R"({
            "96": "Gaussien", "97": "Gaussien", "33": "Moyenne exponentielle",
            "35": "D\u00e9tecteur", "75": "D\u00e9tecteur",
            "43": "Chute ohmique", "42": "Chute ohmique",
            "41": "M\u00e9diane", "39": "M\u00e9diane", "40": "Moyenne",
            "72": "Manuel"
        })");
    }
};

TEST_F(FrenchCatalogue, RowsShowTheirFrenchText) {
    EXPECT_EQ(Filters::nameToString(s_french, "GaussianFilter"), "Gaussien");
    EXPECT_EQ(Filters::nameToString(s_french, "HampelFilter"), "Gaussien");
    EXPECT_EQ(Filters::nameToString(s_french, "ExpAvgFilter"), "Moyenne exponentielle");
    EXPECT_EQ(FrontDetectorStr::nameToString(s_french, "SamrelFrontDetector"), "D\xC3\xA9tecteur");
    EXPECT_EQ(polarizationComputeFunction::toString(s_french, PolarizationComputeType::ExpoFit),
              "Chute ohmique");
    EXPECT_EQ(statisticFunction::toString(s_french, StatisticFunctionType::Median), "M\xC3\xA9"
                                                                                    "diane");
    EXPECT_EQ(to_string(s_french, TypeOfProcess::Manual), "Manuel");
    EXPECT_EQ(Filters::stringToName(s_french, "Moyenne exponentielle"), "ExpAvgFilter");
}

// The reverse search runs in table order, which for the statistics is not the
// order of the values (Average, AverageMidQuantile, Median).
TEST_F(FrenchCatalogue, TheEarlierRowWinsOnTheWayBack) {
    EXPECT_EQ(Filters::stringToName(s_french, "Gaussien"), "GaussianFilter");
    EXPECT_EQ(FrontDetectorStr::stringToName(s_french, "D\xC3\xA9tecteur"), "BTFrontDetector");
    EXPECT_EQ(polarizationComputeFunction::stringToPolarizationComputeFunctionType(s_french,
                                                                                   "Chute ohmique"),
              PolarizationComputeType::OhmicDrop);
    EXPECT_EQ(statisticFunction::stringToStatisticFunctionType(s_french, "M\xC3\xA9"
                                                                         "diane"),
              StatisticFunctionType::AverageMidQuantile);
}

// A row the catalogue lacks takes the built-in English text (not the default
// text) without logging, and converts back from it.
TEST_F(FrenchCatalogue, ARowTheCatalogueLacksShowsTheBuiltInEnglishText) {
    EXPECT_EQ(Filters::nameToString(s_french, "MeanSmoothingFilter"), "Mean smoothing");
    EXPECT_EQ(Filters::stringToName(s_french, "Mean smoothing"), "MeanSmoothingFilter");
    EXPECT_EQ(FrontDetectorStr::nameToString(s_french, "ZFrontDetector"), "Z");
    EXPECT_EQ(FrontDetectorStr::stringToName(s_french, "Z"), "ZFrontDetector");
    EXPECT_EQ(polarizationComputeFunction::stringToPolarizationComputeFunctionType(s_french,
                                                                                   "Vp standard"),
              PolarizationComputeType::Standard);
    EXPECT_EQ(to_string(s_french, TypeOfProcess::Resynchronization), "Resynchronization");
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

// Once a row is translated its English text is just an unknown text in French,
// and the French text an unknown text in English.
TEST_F(FrenchCatalogue, TextsOfTheOtherLanguageAreNotRecognised) {
    EXPECT_EQ(Filters::stringToName(s_french, "Gaussian"), "Gaussian");
    EXPECT_EQ(Filters::stringToName(AppLanguage::English, "Gaussien"), "Gaussien");
    EXPECT_EQ(Filters::nameToString(AppLanguage::English, "GaussianFilter"), "Gaussian");
    EXPECT_THROW(statisticFunction::stringToStatisticFunctionType(s_french, "Median"),
                 std::runtime_error);
    EXPECT_THROW(statisticFunction::stringToStatisticFunctionType(AppLanguage::English, "Moyenne"),
                 std::runtime_error);
}

// An id that no table holds gives the default text and an error line.
TEST_F(FrenchCatalogue, AnIdOfNoTableGivesTheDefaultTextAndAnErrorLine) {
    const StringEntry missing{9999, "IDS_NOT_IN_ANY_TABLE", "English text", "Default text"};
    EXPECT_EQ(loadText(s_french, missing), "Default text");
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{"symbol: \"IDS_NOT_IN_ANY_TABLE\" cannot be loaded\n"});
}

TEST_F(TemporaryLanguageFolders, AnUnreadableCatalogueLeavesTheEnglishTexts) {
    writeFrenchCatalogue(R"({"96": "Gaussien", )");
    EXPECT_EQ(Filters::nameToString(s_french, "GaussianFilter"), "Gaussian");
    EXPECT_EQ(Filters::stringToName(s_french, "Gaussian"), "GaussianFilter");
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

} // namespace
