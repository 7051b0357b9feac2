/*
 * Checks the item list and the search by name directly, then runs applyLanguageChoice against the
 * application state and prompt of SettingsFixture. Each choice case compares the stored number,
 * the language in the state and the message asked for.
 */
#include "viewer/shell/windows/settings/LanguageChoice.h"

#include "viewer/shell/windows/settings/tests/SettingsFixture.h"

#include <vector>

namespace {

TEST(LanguageItems, AreEnglishThenFrenchWithTheirNumbers) {
    const std::vector<LanguageItem> items = languageItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "English");
    EXPECT_EQ(items[0].language, 0);
    // The literal is split because a hex escape takes in all hex digits that follow: the "a" would
    // otherwise join \xA7.
    EXPECT_EQ(items[1].name, "Fran\xC3\xA7"
                             "ais");
    EXPECT_EQ(items[1].language, 1);
}

TEST(LanguageItems, TheApplicationsLanguageIsFoundByName) {
    const std::vector<LanguageItem> items = languageItems();
    EXPECT_EQ(languageItemPosition(items, AppLanguage::English), 0);
    EXPECT_EQ(languageItemPosition(items, AppLanguage::French), 1);
    // The only item bears another name, so the search ends with -1.
    EXPECT_EQ(languageItemPosition({{"Deutsch", 0}}, AppLanguage::French), -1);
}

// The stored field is the number expected in storage after the call, or s_none when nothing may be
// written.
struct ChoiceCase {
    const char* label;
    AppLanguage before;
    int chosen;
    int stored;
    AppLanguage after;
};

class LanguageChoice : public SettingsFixture, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, StoresOnlyAChangeAndAlwaysAsksForARestart) {
    const ChoiceCase& c = GetParam();
    // Set directly rather than through setLanguage, so that anything found in storage comes from
    // the call under test.
    m_app.language = c.before;
    applyLanguageChoice(m_app, m_prompt, c.chosen);
    EXPECT_EQ(storedLanguage(), c.stored);
    EXPECT_EQ(m_app.language, c.after);
    // Exactly one message is expected, even when the choice is rejected.
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].kind, "message");
    EXPECT_EQ(m_prompt.asked[0].text, s_restart_message);
    EXPECT_EQ(m_prompt.asked[0].icon, MessageIcon::None);
}

constexpr int s_none = SettingsFixture::s_nothing_stored;

// The numbers -1 and 2 lie just outside the valid range 0 to 1 and leave state and storage alone.
// Choosing 1 while French is current is valid but changes nothing, so nothing is stored either.
INSTANTIATE_TEST_SUITE_P(
    Choices, LanguageChoice,
    testing::Values(
        ChoiceCase{"FrenchFromEnglish", AppLanguage::English, 1, 1, AppLanguage::French},
        ChoiceCase{"EnglishFromFrench", AppLanguage::French, 0, 0, AppLanguage::English},
        ChoiceCase{"TheSameLanguage", AppLanguage::French, 1, s_none, AppLanguage::French},
        ChoiceCase{"NoItemChosen", AppLanguage::French, -1, s_none, AppLanguage::French},
        ChoiceCase{"NoSuchLanguage", AppLanguage::English, 2, s_none, AppLanguage::English}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
