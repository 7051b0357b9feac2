/*
 * Checks the character rules behind the edits without any widget. A format answers only whether a
 * character belongs to its set; the action functions combine that answer with the Control key and,
 * for the numeric edit, with the present text and caret, to choose between inserting, dropping and
 * a clipboard or undo command. Pasted text is judged as a whole by a separate, stricter rule.
 */
#include "setupdialogs/widgets/controls/InputFormats.h"

#include "setupdialogs/widgets/controls/TypedCharFilter.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct CharCase {
    const char* name;
    wchar_t character;
    bool allowed;
};

std::string caseName(const testing::TestParamInfo<CharCase>& info) {
    return info.param.name;
}

class DecimalFormatChars : public testing::TestWithParam<CharCase> {};

// Backspace is refused here yet accepted by the action functions, so editing characters are their
// business and not the format's.
TEST_P(DecimalFormatChars, OnlyTheTenDigits) {
    EXPECT_EQ(DecimalFormat().isCharAllowed(GetParam().character), GetParam().allowed);
}

// The slash and the colon are the direct neighbours of 0 and 9, which catches a range that is off
// by one. The last two cases are digits in Unicode but not among the ten plain ones, so a general
// "is it a digit" test would not do.
INSTANTIATE_TEST_SUITE_P(
    Classes, DecimalFormatChars,
    testing::Values(CharCase{"Zero", L'0', true}, CharCase{"Five", L'5', true},
                    CharCase{"Nine", L'9', true}, CharCase{"BeforeZero", L'/', false},
                    CharCase{"AfterNine", L':', false}, CharCase{"Point", L'.', false},
                    CharCase{"Minus", L'-', false}, CharCase{"Plus", L'+', false},
                    CharCase{"Letter", L'a', false}, CharCase{"Blank", L' ', false},
                    CharCase{"Nul", L'\0', false}, CharCase{"Backspace", 8, false},
                    CharCase{"ArabicIndicThree", L'\u0663', false},
                    CharCase{"FullwidthOne", L'\uFF11', false}),
    caseName);

TEST(CustomFormat, PlusAndMinusAllowedDigitRefused) {
    const CustomFormat format(L"+-");
    EXPECT_TRUE(format.isCharAllowed(L'+'));
    EXPECT_TRUE(format.isCharAllowed(L'-'));
    // The given set is complete: digits are not added to it.
    EXPECT_FALSE(format.isCharAllowed(L'1'));
}

TEST(CustomFormat, PointerAndCountTakesOnlyCountCharacters) {
    const wchar_t characters[] = L"abc";
    const CustomFormat format(characters, 2);
    EXPECT_TRUE(format.isCharAllowed(L'b'));
    EXPECT_FALSE(format.isCharAllowed(L'c'));
    // A null pointer is accepted together with a count of 0 and gives an empty set.
    EXPECT_FALSE(CustomFormat(nullptr, 0).isCharAllowed(L'a'));
}

TEST(CustomFormat, SetAllowedCharsReplacesTheWholeSetAndCopiesAreIndependent) {
    CustomFormat format(L"ab");
    // Taken before the set is replaced, so the checks at the end fail if both objects share their
    // characters.
    const CustomFormat copy = format;
    format.SetAllowedChars(L"x");
    EXPECT_FALSE(format.isCharAllowed(L'a'));
    EXPECT_TRUE(format.isCharAllowed(L'x'));
    EXPECT_TRUE(copy.isCharAllowed(L'a'));
    EXPECT_FALSE(copy.isCharAllowed(L'x'));
}

// One character typed into the numeric edit whose text and caret are given.
struct NumericCase {
    const char* name;
    const wchar_t* text;
    // Number of characters before the caret: 0 is the start, 2 is the end of "12".
    int caret;
    wchar_t character;
    // Whether Control is held, which decides if a character can be a command at all.
    bool control;
    TypedCharAction action;
};

class NumericTyping : public testing::TestWithParam<NumericCase> {};

TEST_P(NumericTyping, Action) {
    const NumericCase& c = GetParam();
    EXPECT_EQ(numericCharAction(c.character, c.control, numericTextState(c.text, c.caret),
                                DecimalFormat()),
              c.action);
}

using A = TypedCharAction;

// Commands are recognised only with Control held; anything else falls through to the ordinary
// rules, so Control with 4 inserts and character 1 is dropped. A point is refused if the text has
// one anywhere. A minus needs caret 0 and a text that does not already begin with one, hence "15"
// takes it and "-15" does not. Insert also covers backspace and line ends.
INSTANTIATE_TEST_SUITE_P(
    Rules, NumericTyping,
    testing::Values(
        NumericCase{"DigitIntoEmpty", L"", 0, L'7', false, A::Insert},
        NumericCase{"LetterRefused", L"12", 2, L'e', false, A::Drop},
        NumericCase{"PlusRefused", L"", 0, L'+', false, A::Drop},
        NumericCase{"BlankRefused", L"1", 1, L' ', false, A::Drop},
        NumericCase{"FirstPoint", L"12", 2, L'.', false, A::Insert},
        NumericCase{"SecondPointRefused", L"1.5", 3, L'.', false, A::Drop},
        NumericCase{"PointRefusedWhereverTheCaret", L"1.5", 0, L'.', false, A::Drop},
        NumericCase{"MinusAtStartOfEmpty", L"", 0, L'-', false, A::Insert},
        NumericCase{"MinusAtStartBeforeDigits", L"15", 0, L'-', false, A::Insert},
        NumericCase{"MinusAfterFirstCharRefused", L"15", 1, L'-', false, A::Drop},
        NumericCase{"SecondMinusAtStartRefused", L"-15", 0, L'-', false, A::Drop},
        NumericCase{"BackspaceAccepted", L"1", 1, 8, false, A::Insert},
        NumericCase{"LineFeedAccepted", L"1", 1, 10, false, A::Insert},
        NumericCase{"CarriageReturnAccepted", L"1", 1, 13, false, A::Insert},
        NumericCase{"ControlCCopies", L"1", 1, s_char_copy, true, A::Copy},
        NumericCase{"ControlVPastes", L"1", 1, s_char_paste, true, A::Paste},
        NumericCase{"ControlXCuts", L"1", 1, s_char_cut, true, A::Cut},
        NumericCase{"ControlZUndoes", L"1", 1, s_char_undo, true, A::Undo},
        NumericCase{"ControlAFallsThroughAndIsRefused", L"1", 1, 1, true, A::Drop},
        NumericCase{"CopyCharWithoutControlRefused", L"1", 1, s_char_copy, false, A::Drop},
        NumericCase{"ControlDigitFallsThroughToTheDigit", L"1", 1, L'4', true, A::Insert}),
    [](const testing::TestParamInfo<NumericCase>& info) { return std::string(info.param.name); });

// Shares its name with the parameterised suite, whose cases run under the prefix "Rules/" and so
// stay apart.
TEST(NumericTyping, MinusOneAndAHalfKeyByKey) {
    std::wstring text;
    for (const wchar_t character : std::wstring(L"-1.5")) {
        // Rebuilt for each key, because every accepted character changes what may follow: once
        // "-1." stands, a further point is dropped.
        const NumericTextState state = numericTextState(text, static_cast<int>(text.size()));
        ASSERT_EQ(numericCharAction(character, false, state, DecimalFormat()), A::Insert)
            << "at " << text.size();
        text += character;
    }
    EXPECT_EQ(text, L"-1.5");
    const NumericTextState state = numericTextState(text, 4);
    EXPECT_EQ(numericCharAction(L'.', false, state, DecimalFormat()), A::Drop);
}

// No text or caret here, since the unsigned rules depend on the character and the Control key
// alone.
struct UnsignedCase {
    const char* name;
    wchar_t character;
    bool control;
    TypedCharAction action;
};

class UnsignedTyping : public testing::TestWithParam<UnsignedCase> {};

TEST_P(UnsignedTyping, Action) {
    const UnsignedCase& c = GetParam();
    EXPECT_EQ(unsignedCharAction(c.character, c.control, DecimalFormat()), c.action);
}

// Copy, paste and cut are dropped even with Control held, which leaves undo as the one command.
// Points and minuses are refused at any position.
INSTANTIATE_TEST_SUITE_P(
    Rules, UnsignedTyping,
    testing::Values(UnsignedCase{"Digit", L'3', false, A::Insert},
                    UnsignedCase{"Point", L'.', false, A::Drop},
                    UnsignedCase{"Minus", L'-', false, A::Drop},
                    UnsignedCase{"Letter", L'x', false, A::Drop},
                    UnsignedCase{"Backspace", 8, false, A::Insert},
                    UnsignedCase{"LineFeed", 10, false, A::Insert},
                    UnsignedCase{"CarriageReturn", 13, false, A::Insert},
                    UnsignedCase{"ControlCDropped", s_char_copy, true, A::Drop},
                    UnsignedCase{"ControlVDropped", s_char_paste, true, A::Drop},
                    UnsignedCase{"ControlXDropped", s_char_cut, true, A::Drop},
                    UnsignedCase{"ControlZUndoes", s_char_undo, true, A::Undo},
                    UnsignedCase{"UndoCharWithoutControlDropped", s_char_undo, false, A::Drop}),
    [](const testing::TestParamInfo<UnsignedCase>& info) { return std::string(info.param.name); });

struct PasteCase {
    const char* name;
    const wchar_t* text;
    bool allowed;
};

class PastedText : public testing::TestWithParam<PasteCase> {};

TEST_P(PastedText, DigitsAndEditingCharactersOnly) {
    EXPECT_EQ(isPastedTextAllowed(GetParam().text), GetParam().allowed);
}

// An empty text is refused although it holds no forbidden character. Line breaks pass, as they do
// when typed, but "1.5" and "-15" fail even though both can be typed into the numeric edit. One
// bad character refuses the whole text: "1 5" is not reduced to "15".
INSTANTIATE_TEST_SUITE_P(
    Rules, PastedText,
    testing::Values(PasteCase{"Digits", L"0123456789", true},
                    PasteCase{"DigitsAndLineBreaks", L"12\r\n34", true},
                    PasteCase{"Empty", L"", false}, PasteCase{"WithPoint", L"1.5", false},
                    PasteCase{"WithMinus", L"-15", false}, PasteCase{"WithBlank", L"1 5", false},
                    PasteCase{"Letters", L"abc", false},
                    PasteCase{"OtherScriptDigit", L"1\u0663", false}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

} // namespace
