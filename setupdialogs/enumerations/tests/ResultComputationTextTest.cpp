#include "setupdialogs/enumerations/ResultComputationText.h"

#include "commonkit/StringTables.h"
#include "commonkit/tests/JournalCapture.h"
#include "hiveaccess/HiveAccess.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// Own user preferences and an own folder of language tables, holding a French
// catalogue of the five texts.
class ResultComputationTextTest : public testing::Test {
protected:
    void SetUp() override {
        StringTables::setFolder(m_tables.path());
        std::ofstream(m_tables.path() / "SetupDialogsFRA.json") << R"({
            "45": "Calcul appareil", "46": "Calcul logiciel", "106": "Calcul Duvid",
            "107": "Calcul auto", "104": "Calcul interactif"
        })";
        drainJournal();
    }

    static void setLanguagePreference(int language) {
        ASSERT_TRUE(HiveAccess::setValue(language, "language", HiveAccess::keyOmbrel2Preferences,
                                         HKEY_CURRENT_USER));
    }

    static std::string textOf(std::uint8_t value) {
        return toString(static_cast<ResultComputationType>(value));
    }

private:
    testsupport::TemporaryDirectory m_preferences;
    testsupport::ScopedEnvironment m_environment{"XDG_CONFIG_HOME", m_preferences.path().string()};
    testsupport::TemporaryDirectory m_tables;
};

// The built-in table holds every id: nothing falls back to a default text.
TEST_F(ResultComputationTextTest, EnglishTextsOfEveryValue) {
    EXPECT_EQ(textOf(0), "Device computed");
    EXPECT_EQ(textOf(1), "Software computed");
    EXPECT_EQ(textOf(2), "Duvid computed");
    EXPECT_EQ(textOf(3), "Auto computed");
    EXPECT_EQ(textOf(4), "Interactive computed");
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

TEST_F(ResultComputationTextTest, AnUnknownValueHasAnEmptyText) {
    EXPECT_EQ(textOf(5), "");
    EXPECT_EQ(textOf(16), "");
    EXPECT_EQ(textOf(255), "");
    EXPECT_TRUE(drainJournal().empty());
}

// The language is read again at each call, and each value looks its own id up.
TEST_F(ResultComputationTextTest, TextsFollowTheLanguageOfThePreferences) {
    setLanguagePreference(1);
    EXPECT_EQ(textOf(0), "Calcul appareil");
    EXPECT_EQ(textOf(1), "Calcul logiciel");
    EXPECT_EQ(textOf(2), "Calcul Duvid");
    EXPECT_EQ(textOf(3), "Calcul auto");
    EXPECT_EQ(textOf(4), "Calcul interactif");
    setLanguagePreference(0);
    EXPECT_EQ(textOf(2), "Duvid computed");
}

} // namespace
