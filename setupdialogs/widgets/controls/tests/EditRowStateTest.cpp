/*
 * Replays short scripts of events against a row's edit state, then checks the edited flag and the
 * text colour. The two are checked separately because they can disagree: some events change the
 * colour and leave the flag alone. Each letter of a script is one call, run from left to right on
 * a fresh state.
 */
#include "setupdialogs/widgets/controls/EditRowState.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Steps: p = text set by the program without notification, n = with
// notification, u = typed by the user, E / G = setEdited(true / false),
// r = error colour, k = setTextColor(black).
struct StateCase {
    const char* name;
    // False makes a plain row, whose flag stays false through typing and notified sets.
    bool valueRow;
    const char* steps;
    bool edited;
    COLORREF colour;
};

class EditRowStates : public testing::TestWithParam<StateCase> {};

TEST_P(EditRowStates, FlagAndColourAfterSteps) {
    EditRowState state(GetParam().valueRow);
    for (const char step : std::string(GetParam().steps)) {
        switch (step) {
        case 'p':
            state.textSetByProgram(false);
            break;
        case 'n':
            state.textSetByProgram(true);
            break;
        case 'u':
            state.textChangedByUser();
            break;
        case 'E':
            state.setEdited(true);
            break;
        case 'G':
            state.setEdited(false);
            break;
        case 'r':
            state.setTextColorError();
            break;
        case 'k':
            state.setTextColor(color::rgb(0, 0, 0));
            break;
        default:
            // FAIL returns from the test body, so a mistyped script never reaches the expectations
            // below.
            FAIL() << "unknown step " << step;
        }
    }
    EXPECT_EQ(state.isEdited(), GetParam().edited);
    EXPECT_EQ(state.textColor(), GetParam().colour);
}

constexpr COLORREF green = color::rgb(0, 128, 0);
constexpr COLORREF blue = color::rgb(0, 0, 255);
constexpr COLORREF red = color::rgb(255, 0, 0);

// The last event decides the colour, while the flag remembers: "up" ends green but still edited,
// and "ur" ends red and edited. Order matters, since "ru" ends blue and "rp" green. Only a value
// row reacts to typing or a notified set; an error turns either kind red.
INSTANTIATE_TEST_SUITE_P(
    Steps, EditRowStates,
    testing::Values(StateCase{"FreshIsGreen", true, "", false, green},
                    StateCase{"SetQuietlyStaysUnedited", true, "p", false, green},
                    StateCase{"SetWithNotificationLooksEdited", true, "n", true, blue},
                    StateCase{"TypedIsBlue", true, "pu", true, blue},
                    StateCase{"UneditedAgainIsGreen", true, "puG", false, green},
                    StateCase{"QuietSetKeepsTheFlagButGreen", true, "up", true, green},
                    StateCase{"ErrorIsRedAndKeepsTheFlag", true, "ur", true, red},
                    StateCase{"TypingAfterErrorIsBlue", true, "ru", true, blue},
                    StateCase{"SetClearsError", true, "rp", false, green},
                    StateCase{"GivenColour", true, "k", false, color::rgb(0, 0, 0)},
                    StateCase{"PlainRowIgnoresTyping", false, "pu", false, green},
                    StateCase{"PlainRowIgnoresNotification", false, "n", false, green},
                    StateCase{"PlainRowShowsError", false, "pr", false, red}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

} // namespace
