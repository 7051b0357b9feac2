/*
 * Checks that the JSON reader fills a property tree from valid text and reports bad text by
 * returning false. Nesting depth is limited before parsing, and brackets inside strings must not
 * count towards that limit.
 */
#include "commonkit/JsonText.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

namespace {

// Builds arrays within arrays around a single 1: two levels give [[1]]. The text is valid at any
// depth, so only the limit can cause a refusal.
std::string nested(std::size_t levels) {
    return std::string(levels, '[') + "1" + std::string(levels, ']');
}

}  // namespace

TEST(JsonText, ParsesAnObject) {
    boost::property_tree::ptree tree;
    ASSERT_TRUE(CommonKit::parseJson(R"({"a": {"b": "c"}, "n": 5})", tree));
    EXPECT_EQ(tree.get<std::string>("a.b"), "c");
    EXPECT_EQ(tree.get<int>("n"), 5);
}

TEST(JsonText, MalformedTextIsRefused) {
    for (const std::string text : {"", "{", "not json", "{\"a\": }"}) {
        boost::property_tree::ptree tree;
        EXPECT_FALSE(CommonKit::parseJson(text, tree)) << text;
    }
}

TEST(JsonText, NestingIsBoundedBeforeTheParserRecurses) {
    boost::property_tree::ptree tree;
    EXPECT_TRUE(CommonKit::parseJson(nested(CommonKit::s_max_json_depth), tree));
    EXPECT_FALSE(CommonKit::parseJson(nested(CommonKit::s_max_json_depth + 1), tree));
    // Deep enough to overflow the stack of a recursive parser.
    EXPECT_FALSE(CommonKit::parseJson(std::string(1'000'000, '['), tree));
    EXPECT_FALSE(CommonKit::parseJson("{\"a\": " + std::string(200'000, '{'), tree));
}

TEST(JsonText, BracketsInsideStringsDoNotCount) {
    // The middle piece is a backslash and a quote, JSON's escaped quote. A depth count that took
    // it for the end of the string would go on to count the 100 braces after it. In the parsed
    // value only the quote remains.
    const std::string deepText = std::string(100, '[') + "\\\"" + std::string(100, '{');
    boost::property_tree::ptree tree;
    ASSERT_TRUE(CommonKit::parseJson("{\"text\": \"" + deepText + "\"}", tree));
    EXPECT_EQ(tree.get<std::string>("text"), std::string(100, '[') + "\"" + std::string(100, '{'));
}
