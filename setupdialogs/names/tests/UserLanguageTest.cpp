/*
 * Checks the lookups that take no language argument: they follow the stored user preference at
 * each call. A text comes from the French catalogue if it has the id, otherwise from the built-in
 * English table, and from the caller's default only when neither holds it. Each test runs on its
 * own empty preferences and table folder, sets a preference where it needs one, then compares
 * texts. Draining the journal afterwards separates the silent fallback to English from the logged
 * fallback to the default.
 */
#include "setupdialogs/names/UserLanguage.h"

#include "setupdialogs/names/FilterScaleHint.h"
#include "setupdialogs/names/tests/TemporaryLanguageFolders.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A French catalogue with two hints; the preferences start empty.
class UserLanguage : public TemporaryLanguageFolders {
protected:
    // The base step points the string tables at the temporary folder and empties the journal.
    // Without it the catalogue written here would not be the one looked up, and error lines from
    // earlier code could reach the journal checks.
    void SetUp() override {
        TemporaryLanguageFolders::SetUp();
        writeFrenchCatalogue(R"({
            "58": "\u00c9cart type en \u00e9chantillons du filtre gaussien",
            "57": "Inverse du poids de la moyenne exponentielle"
        })");
    }

    // The default text differs from both the French and the English hint, so a lookup that fell
    // through to it would fail every comparison.
    static std::string gaussianHintText() {
        return loadStringInUserLanguage(58, "default", "IDS_TOOLTIP_GAUSSIAN_FILTER");
    }
};

// The literal is split after each accented letter because a hex escape takes in every hex digit
// that follows: the "c" of "cart" and of "chantillons" would otherwise be read as part of the
// escape.
const std::string s_frenchGaussianHint = "\xC3\x89"
                                         "cart type en \xC3\xA9"
                                         "chantillons du filtre gaussien";
const std::string s_englishGaussianHint = "Standart deviation in sample of the Gaussian filter";
// Kept apart from the hints because the expected text is the hint in either language followed by
// this same suffix, leading space included.
const std::string s_expAvgReference = " data[i] = data[i]/scale+(1-1/scale)data[i - 1] "
                                      "(https://en.wikipedia.org/wiki/Exponential_smoothing)";

// The configuration folder of the fixture is new, so no language value is stored, and the French
// catalogue lying ready must not be used.
TEST_F(UserLanguage, WithoutAPreferenceTheTextIsEnglish) {
    EXPECT_EQ(gaussianHintText(), s_englishGaussianHint);
}

// The preference is read again at every call: no restart is needed.
TEST_F(UserLanguage, EachCallFollowsTheCurrentPreference) {
    // 1 selects French and 0 English. Coming back to each value after the other shows that no
    // earlier answer sticks, and that the catalogue still serves after a switch away.
    setLanguagePreference(1);
    EXPECT_EQ(gaussianHintText(), s_frenchGaussianHint);
    setLanguagePreference(0);
    EXPECT_EQ(gaussianHintText(), s_englishGaussianHint);
    setLanguagePreference(1);
    EXPECT_EQ(gaussianHintText(), s_frenchGaussianHint);
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

// 5 is a number without a table. The result must be the built-in English, neither the French text
// that is present nor the caller's default.
TEST_F(UserLanguage, ALanguageWithoutTableGivesEnglish) {
    setLanguagePreference(5);
    EXPECT_EQ(gaussianHintText(), s_englishGaussianHint);
}

// Id 72 is in the built-in table only, so "Manual" shows instead of "default", and this step of
// the fallback logs nothing.
TEST_F(UserLanguage, AnIdTheFrenchCatalogueLacksGivesTheBuiltInEnglishText) {
    setLanguagePreference(1);
    EXPECT_EQ(loadStringInUserLanguage(72, "default", "IDS_MANUAL"), "Manual");
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

// 9999 is in neither table, so both languages end at the caller's text. Draining in each round
// leaves the journal empty for the next one, which therefore expects exactly one line again.
TEST_F(UserLanguage, AMissingIdGivesTheDefaultTextAndAnErrorLine) {
    for (const int language : {0, 1}) {
        setLanguagePreference(language);
        EXPECT_EQ(loadStringInUserLanguage(9999, "No such text", "IDS_NO_SUCH_TEXT"),
                  "No such text");
        EXPECT_EQ(drainJournal(Journal::Severity::error),
                  std::vector<std::string>{"symbol: \"IDS_NO_SUCH_TEXT\" cannot be loaded\n"})
            << language;
    }
}

// The result-computation texts are entries of the built-in table: another
// default text does not show.
TEST_F(UserLanguage, ResultComputationTextsAreBuiltIn) {
    struct Case {
        unsigned int id;
        std::string symbol;
        std::string english;
    };
    // No preference is set, so these are the English entries. The deliberately odd default would
    // appear in the failure message if an id were missing from the table.
    for (const Case& c :
         std::vector<Case>{{45, "IDS_DEVICE_COMPUTED", "Device computed"},
                           {46, "IDS_SOFTWARE_COMPUTED", "Software computed"},
                           {106, "IDS_BATCH_COMPUTED", "Duvid computed"},
                           {107, "IDS_AUTO_COMPUTED", "Auto computed"},
                           {104, "IDS_INTERACTIVE_COMPUTED", "Interactive computed"}}) {
        EXPECT_EQ(loadStringInUserLanguage(c.id, "not the table", c.symbol), c.english) << c.id;
    }
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

// An empty expected text stands for a type name that has no hint.
struct HintCase {
    std::string typeName;
    std::string english;
};

// Derives from the folder fixture directly: no catalogue is written and no preference set, so each
// hint comes from the built-in English table.
class EnglishScaleHint : public TemporaryLanguageFolders,
                         public testing::WithParamInterface<HintCase> {};

// The journal check also covers names without a hint: they give an empty text and no error line.
TEST_P(EnglishScaleHint, IsTheTextOfTheTable) {
    EXPECT_EQ(Filters::scaleHint(GetParam().typeName), GetParam().english);
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

// The last five rows expect no hint. Among them, "gaussianfilter" shows that the match is
// case-sensitive, and "Gaussian" that the displayed name is not accepted in place of the type
// name.
INSTANTIATE_TEST_SUITE_P(
    Types, EnglishScaleHint,
    testing::Values(
        HintCase{"ExpAvgFilter",
                 "Inverse of the weight of the exponential mean" + s_expAvgReference},
        HintCase{"GaussianFilter", s_englishGaussianHint},
        HintCase{"HampelFilter",
                 "Sample size of the window to calculate the median and the standard deviation "
                 "(best follows the implementation of "
                 "https://en.wikipedia.org/wiki/Median_absolute_deviation)"},
        HintCase{"Harmonic50HzFilter",
                 "The 50Hz frequency is searched as a peak of the fft in the 50+/-0.1scale Hz "
                 "window, then removes the found frequency from the signal"},
        HintCase{"Harmonic60HzFilter",
                 "The 60Hz frequency is searched as a peak of the fft in the 60+/-0.1*scale Hz "
                 "window, then removes the found frequency from the signal"},
        HintCase{"MeanSmoothingFilter",
                 "Sample size of the window to calculate the moving average, replace each point "
                 "with the value of the moving average"},
        HintCase{"MedianSmoothingFilter",
                 "Sample size of the window to calculate the sliding median, replace each point "
                 "with the value of the sliding median"},
        HintCase{"SavitzkyGolayCubicFilter",
                 "Savitzky-Golay filter with a polynomial of degree 3, on a central window of "
                 "2*scale+1 sample"},
        HintCase{"SavitzkyGolayQuniticFilter",
                 "Savitzky-Golay filter with a polynomial of degree 5, on a centered window of "
                 "2*scale+1 sample"},
        HintCase{"Harmonic50ThirdHzFilter",
                 "The frequency of 50/3Hz (16.67Hz) is loaded as a peak of the fft in the "
                 "16.67+/-0.1scale Hz window, then removes the found frequency from the signal"},
        HintCase{"HarmonicHzFilter",
                 "The mHz scale frequency (scale/1000 Hz) is loaded as a peak of the fft in the "
                 "scale+/-1000 mHz window, then removes the found frequency from the signal"},
        HintCase{"NOKTSpline", ""}, HintCase{"AlternatingFilter", ""},
        HintCase{"gaussianfilter", ""}, HintCase{"Gaussian", ""}, HintCase{"", ""}),
    [](const testing::TestParamInfo<HintCase>& info) {
        // GoogleTest needs a non-empty, unique suffix of letters, digits and underscores for each
        // case. The type names qualify as they are, except the empty one, which gets a word of its
        // own.
        return info.param.typeName.empty() ? std::string("Empty") : info.param.typeName;
    });

// The hint follows the preference, not a language of the caller, and keeps
// its appended reference in every language.
TEST_F(UserLanguage, ScaleHintsFollowThePreference) {
    // Three cases under one preference: a translated hint, a translated hint with the suffix
    // appended, and a hint the catalogue lacks, which stays English.
    setLanguagePreference(1);
    EXPECT_EQ(Filters::scaleHint("GaussianFilter"), s_frenchGaussianHint);
    EXPECT_EQ(Filters::scaleHint("ExpAvgFilter"),
              "Inverse du poids de la moyenne exponentielle" + s_expAvgReference);
    EXPECT_EQ(Filters::scaleHint("MeanSmoothingFilter"),
              "Sample size of the window to calculate the moving average, replace each point "
              "with the value of the moving average");
    setLanguagePreference(0);
    EXPECT_EQ(Filters::scaleHint("GaussianFilter"), s_englishGaussianHint);
}

} // namespace
