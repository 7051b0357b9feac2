/*
 * Feeds texts to tokeniseMessage and compares the complete list of tokens, including each token's
 * literal flag. That flag marks text that was quoted or taken whole as a bare path, and so must
 * not be read as a key.
 */
#include "viewer/shell/core/messages/MessageTokeniser.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// Found by the test framework through the token's own namespace, so it has to stay outside the
// unnamed one. It makes a failure show the flag and the text.
void PrintTo(const MessageToken& token, std::ostream* out) {
    *out << (token.literal ? "literal " : "") << testing::PrintToString(token.text);
}

namespace {

using namespace std::string_literals;

// Rows fill this by position, so the order of the members counts.
struct TokeniserCase {
    std::string name;
    std::string text;
    std::vector<MessageToken> tokens;
};

class TokeniserTable : public testing::TestWithParam<TokeniserCase> {};

TEST_P(TokeniserTable, CutsTheText) {
    EXPECT_EQ(tokeniseMessage(GetParam().text), GetParam().tokens);
}

// In "ab\"c d\" e" a quote inside a token joins the quoted part to it, giving "abc d", and one
// quoted part is enough to make the whole token literal. A closing quote ends the token, so
// "\"ab\"cd" gives two. A zero byte is ordinary text: it joins the token it touches or forms one
// of its own.
const TokeniserCase s_cases[] = {
    {"EmptyText", "", {}},
    {"OnlySpaces", "   ", {}},
    {"DuvidBarePathTakenWhole",
     "/data/line 1/a\"b -n -idDornel 7.h5",
     {{"/data/line 1/a\"b -n -idDornel 7.h5", true}}},
    {"QuotedDuvidForm", " \"/data/line 1/survey.h5\"", {{"/data/line 1/survey.h5", true}}},
    {"QuoteInsideTokenKeepsItWhole", "ab\"c d\" e", {{"abc d", true}, {"e", false}}},
    {"ClosingQuoteEndsTheToken", "\"ab\"cd", {{"ab", true}, {"cd", false}}},
    {"UnquotedSpaceSplits", "my survey.h5", {{"my", false}, {"survey.h5", false}}},
    {"SpacesCollapse", "  -c   3  ", {{"-c", false}, {"3", false}}},
    {"EmptyQuotesGiveNoToken", "\"\" x", {{"x", false}}},
    {"UnclosedQuoteRunsToTheEnd", "-i \"/data/a b", {{"-i", false}, {"/data/a b", true}}},
    {"EKeyAndPath", "-e \"/data/survey.h5\"", {{"-e", false}, {"/data/survey.h5", true}}},
    {"NewProjectAndFiles",
     "-n -i \"/d/i 1.iab\" -v \"/d/v.vmn\"",
     {{"-n", false}, {"-i", false}, {"/d/i 1.iab", true}, {"-v", false}, {"/d/v.vmn", true}}},
    {"QuotedKeyIsLiteral", "\"-idDornel\" 7", {{"-idDornel", true}, {"7", false}}},
    {"PartlyQuotedKeyIsLiteral", "-\"n\"", {{"-n", true}}},
    {"ZeroByteCountedIntoTheLastToken", "-c 3\0"s, {{"-c", false}, {"3\0"s, false}}},
    {"ZeroByteAfterQuotedPath", " \"/p.h5\"\0"s, {{"/p.h5", true}, {"\0"s, false}}},
    {"ZeroByteInBarePath", "/p.h5\0"s, {{"/p.h5\0"s, true}}},
};

// Uses the row's name, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Texts, TokeniserTable, testing::ValuesIn(s_cases),
                         [](const testing::TestParamInfo<TokeniserCase>& info) {
                             return info.param.name;
                         });

} // namespace
