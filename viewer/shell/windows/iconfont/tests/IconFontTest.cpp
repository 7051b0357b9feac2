/*
 * Checks the icon table, the button helper and the loading of the font. The table tests need no
 * application object, while the tests with a button or a font call offscreenApplication first. The
 * button tests compare text, font, palette and tooltip without loading the font file. Only the
 * last test loads it, from a different current folder.
 */
#include "viewer/shell/windows/iconfont/IconFont.h"

#include "testsupport/TemporaryDirectory.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/shell/windows/iconfont/IconCodePoints.h"
#include "viewer/shell/windows/iconfont/IconGlyph.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

struct SampleIcon {
    const char* name;
    char16_t codePoint;
};

class IconTableSample : public testing::TestWithParam<SampleIcon> {};

TEST_P(IconTableSample, HoldsTheFontsCodePoint) {
    const IconCodePointTable& icons = getIconCodePoints();
    const auto icon = icons.find(GetParam().name);

    // Stops the test for a missing name, because the next check would dereference the end
    // iterator.
    ASSERT_NE(icon, icons.end());
    EXPECT_EQ(icon->second, GetParam().codePoint);
}

INSTANTIATE_TEST_SUITE_P(PublishedRows, IconTableSample,
                         testing::Values(SampleIcon{"10k", 0xE951}, SampleIcon{"altitude", 0xF873},
                                         SampleIcon{"visibility", 0xE8F4},
                                         SampleIcon{"visibility_off", 0xE8F5},
                                         SampleIcon{"zoom_in", 0xE8FF},
                                         SampleIcon{"zoom_out", 0xE900},
                                         SampleIcon{"zoom_out_map", 0xE56B},
                                         SampleIcon{"sentiment_extremely_dissatisfied", 0xF194},
                                         SampleIcon{"text_select_move_forward_character", 0xF738}),
                         [](const testing::TestParamInfo<SampleIcon>& info) {
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name; the row "10k" becomes "icon_10k".
                             return "icon_" + std::string(info.param.name);
                         });

TEST(IconTable, HoldsEveryIconOfTheShippedFontInThePrivateUseArea) {
    const IconCodePointTable& icons = getIconCodePoints();

    // The set drops repeats: 4102 names on 3802 distinct code points leave 300 names that share a
    // glyph with another name.
    std::set<char16_t> codePoints;
    for (const auto& [name, codePoint] : icons) {
        // The Unicode private use area runs from 0xE000 to 0xF8FF, so the lower bound here is
        // three above its start.
        EXPECT_GE(codePoint, 0xE003) << name;
        EXPECT_LE(codePoint, 0xF8FF) << name;
        codePoints.insert(codePoint);
    }
    EXPECT_EQ(icons.size(), 4102U);
    EXPECT_EQ(codePoints.size(), 3802U);
    // Equal addresses show that a second call returns the same table, not a rebuilt copy.
    EXPECT_EQ(&icons, &getIconCodePoints());
}

// The label names the case in the test output, since the icon name itself may be empty.
struct GlyphCase {
    const char* label;
    const char* iconName;
    QString text;
};

class IconGlyphText : public testing::TestWithParam<GlyphCase> {};

TEST_P(IconGlyphText, IsTheIconsCodePointOrAQuestionMark) {
    offscreenApplication();
    QPushButton button;
    const QFont font(iconFontFamily);

    setIconGlyph(&button, &font, GetParam().iconName, QColor(235, 96, 53), "tip");

    EXPECT_EQ(button.text(), GetParam().text);
}

// The lookup has to match exactly: a capital first letter, a missing last letter and an empty name
// all end in "?".
INSTANTIATE_TEST_SUITE_P(
    Names, IconGlyphText,
    testing::Values(GlyphCase{"known", "visibility_off", QString(QChar(0xE8F5))},
                    GlyphCase{"capitalised", "Visibility_off", "?"},
                    GlyphCase{"partial", "visibility_of", "?"}, GlyphCase{"empty", "", "?"}),
    [](const testing::TestParamInfo<GlyphCase>& info) { return std::string(info.param.label); });

TEST(IconGlyph, GivesTheButtonTheFontColourAndTooltip) {
    offscreenApplication();
    QPushButton button;
    QFont font(iconFontFamily);
    // An explicit size makes the comparison below cover more than the family name.
    font.setPixelSize(32);

    setIconGlyph(&button, &font, "altitude", QColor(33, 76, 110),
                 "Show/hide altitude XZ and YZ graphs");

    EXPECT_EQ(button.font(), font);
    EXPECT_EQ(button.text(), QString(QChar(0xF873)));
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(33, 76, 110));
    EXPECT_EQ(button.toolTip(), "Show/hide altitude XZ and YZ graphs");
}

TEST(IconGlyph, WithoutAFontKeepsTheButtonsFontAndSetsTheRest) {
    offscreenApplication();
    QPushButton button;
    QFont ownFont = button.font();
    // An own size of 17 pixels lets the test notice if a null font reset the button to a default.
    ownFont.setPixelSize(17);
    button.setFont(ownFont);

    setIconGlyph(&button, nullptr, "visibility_off", QColor(212, 18, 22),
                 "Show/hide inf. electrodes");

    EXPECT_EQ(button.font(), ownFont);
    EXPECT_EQ(button.text(), QString(QChar(0xE8F5)));
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(212, 18, 22));
    EXPECT_EQ(button.toolTip(), "Show/hide inf. electrodes");
}

TEST(IconGlyph, TwoButtonsShareAnIconAndDifferByColourAndTooltip) {
    offscreenApplication();
    QPushButton atZero;
    QPushButton atInfinity;
    const QFont font(iconFontFamily);

    setIconGlyph(&atZero, &font, "visibility_off", QColor(235, 96, 53),
                 "Show/hide electrodes at 0");
    setIconGlyph(&atInfinity, &font, "visibility_off", QColor(212, 18, 22),
                 "Show/hide inf. electrodes");

    // The first button is checked after the second one was set up, so any colour or tooltip shared
    // between them would show here.
    EXPECT_EQ(atZero.text(), atInfinity.text());
    EXPECT_EQ(atZero.palette().color(QPalette::ButtonText), QColor(235, 96, 53));
    EXPECT_EQ(atInfinity.palette().color(QPalette::ButtonText), QColor(212, 18, 22));
    EXPECT_EQ(atZero.toolTip(), "Show/hide electrodes at 0");
}

// Runs in another current folder: the font must be found beside the program.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder)
        : m_previous(std::filesystem::current_path()) {
        // The previous folder is already saved by the member initialiser when this line changes
        // it.
        std::filesystem::current_path(folder);
    }
    // Copying is ruled out because a copy would restore the folder a second time when destroyed.
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

TEST(IconFont, LoadsFromBesideTheProgramWithItsGlyphs) {
    offscreenApplication();
    // Declared before the folder switch and so destroyed after it: the process is back in its
    // previous folder before this directory object goes.
    const testsupport::TemporaryDirectory elsewhere;
    const CurrentFolder inElsewhere(elsewhere.path());

    ASSERT_TRUE(loadIconFont());

    EXPECT_TRUE(QFontDatabase::families().contains(iconFontFamily));
    const QFont font(iconFontFamily);
    // QFontInfo reports the font that Qt really picked, so a substitute fails here, while QFont
    // would just repeat the requested name.
    EXPECT_EQ(QFontInfo(font).family(), iconFontFamily);
    const QFontMetrics metrics(font);
    // These are the code points of "visibility_off" and "altitude" in the table samples, now
    // looked for in the loaded font itself.
    EXPECT_TRUE(metrics.inFontUcs4(0xE8F5));
    EXPECT_TRUE(metrics.inFontUcs4(0xF873));
}

} // namespace
