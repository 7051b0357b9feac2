/*
 * Checks both escapers against tables of texts and results written by hand. The script escapes are
 * checked a second time by running them through node, so a mistake shared by the code and the
 * table still shows. One table feeds both tests, and a new case is covered by each of them.
 */
#include "viewer/map/core/page/ScriptText.h"

#include "testsupport/ExternalProgram.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The texts are std::string because some hold a NUL byte or end in control bytes; those are built
// with an explicit length, as a plain literal would end at the NUL.
struct EscapeCase {
    const char* name;
    std::string text;
    std::string body;
};

// Each text with the escapes a script string literal needs by hand.
const EscapeCase s_escape_cases[] = {
    {"PlainText", "<kml>", "\\x3ckml>"},
    {"Apostrophe", "it's", "it\\'s"},
    {"QuotationMark", "say \"A\"", "say \\\"A\\\""},
    {"Backslash", "C:\\map", "C:\\\\map"},
    {"LineFeed", "a\nb", "a\\nb"},
    {"CarriageReturn", "a\r\nb", "a\\r\\nb"},
    {"Tab", "a\tb", "a\\tb"},
    {"OtherControl", std::string("a\x01\x1f\x7f", 4), "a\\x01\\x1f\\x7f"},
    {"NulByte", std::string("a\0b", 3), "a\\x00b"},
    {"ClosingScriptTag", "</script><script>alert(1)</script>",
     "\\x3c/script>\\x3cscript>alert(1)\\x3c/script>"},
    {"CommentOpener", "<!--", "\\x3c!--"},
    {"LineSeparator", "a\xE2\x80\xA8z", "a\\u2028z"},
    {"ParagraphSeparator", "a\xE2\x80\xA9z", "a\\u2029z"},
    {"OtherUtf8Kept", "\xC3\xA9t\xC3\xA9 \xE2\x80\xA6", "\xC3\xA9t\xC3\xA9 \xE2\x80\xA6"},
    {"Empty", "", ""},
};

class ScriptStringBodyTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(ScriptStringBodyTest, EscapesWhatEndsOrBreaksTheLiteral) {
    EXPECT_EQ(scriptStringBody(GetParam().text), GetParam().body);
}

// Matches the output of Buffer's "hex" encoding, in lower case with two digits for each byte:
// "a\nb" gives "610a62".
std::string hexOf(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        // Without the cast, a byte from 0x80 up could be negative and index before the digits.
        hex += digits[static_cast<unsigned char>(byte) >> 4];
        hex += digits[static_cast<unsigned char>(byte) & 0x0F];
    }
    return hex;
}

// A script engine reads the literal back as the text, in either quotes.
TEST_P(ScriptStringBodyTest, ReadsBackAsTheTextInAScriptEngine) {
    const std::string body = scriptStringBody(GetParam().text);
    // One body has to fit both kinds of quotes, so the script compares the two literals before
    // printing. It prints hex because control bytes and line ends might not survive the output
    // unchanged.
    const std::string script = "const a = '" + body + "'; const b = \"" + body +
                               "\";\n"
                               "if (a !== b) throw new Error('quotes differ');\n"
                               "process.stdout.write(Buffer.from(a, 'utf8').toString('hex'));\n";
    const testsupport::ProgramOutput output = testsupport::runProgram({"node", "-e", script});
    // A syntax error in the literal or a difference between the quotes ends node with a non-zero
    // code; its error text is then shown.
    ASSERT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.out, hexOf(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Texts, ScriptStringBodyTest, testing::ValuesIn(s_escape_cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct AttributeCase {
    const char* name;
    std::string text;
    std::string value;
};

// In the last case ">" stays as it is: inside a quoted value it ends nothing, unlike the
// apostrophe before it.
const AttributeCase s_attribute_cases[] = {
    {"FileUrl", "file:///opt/map/leaflet.css", "file:///opt/map/leaflet.css"},
    {"Apostrophe", "file:///o'brien/x.css", "file:///o&#39;brien/x.css"},
    {"QuotationMark", "a\"b", "a&quot;b"},
    {"Ampersand", "a?x=1&y=2", "a?x=1&amp;y=2"},
    {"Markup", "'/><script>", "&#39;/>&lt;script>"},
};

class HtmlAttributeTextTest : public testing::TestWithParam<AttributeCase> {};

TEST_P(HtmlAttributeTextTest, KeepsTheValueInsideItsQuotes) {
    EXPECT_EQ(htmlAttributeText(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, HtmlAttributeTextTest, testing::ValuesIn(s_attribute_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
