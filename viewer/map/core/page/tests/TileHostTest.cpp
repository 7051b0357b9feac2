/*
 * Checks the two halves of the tile host test apart from each other: taking the pattern from a
 * template, and comparing a host with a pattern. The host cases write their patterns out, so a
 * mistake in the first half does not disturb the second.
 */
#include "viewer/map/core/page/TileHost.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct PatternCase {
    const char* name;
    std::string urlTemplate;
    std::string pattern;
};

const PatternCase s_pattern_cases[] = {
    {"OpenStreetMap", "https://{s}.tile.openstreetmap.org/{z}/{x}/{y}.png",
     "{s}.tile.openstreetmap.org"},
    {"UpperCaseHost", "HTTPS://Tiles.Example.ORG/{z}/{x}/{y}.png", "tiles.example.org"},
    {"PortAndUser", "http://user@tiles.example.org:8080/{z}/{x}/{y}.png", "tiles.example.org"},
    {"QueryAfterHost", "https://tiles.example.org?z={z}", "tiles.example.org"},
    {"LocalFile", "file:///opt/tiles/{z}/{x}/{y}.png", ""},
    {"NoScheme", "tiles/{z}/{x}/{y}.png", ""},
};

class TileHostPatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(TileHostPatternTest, IsTheHostOfTheTemplate) {
    EXPECT_EQ(tileHostPattern(GetParam().urlTemplate), GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(Templates, TileHostPatternTest, testing::ValuesIn(s_pattern_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Hosts are given in lower case, as isTileHost does not change the case itself.
struct HostCase {
    const char* name;
    std::string host;
    std::string pattern;
    bool matches;
};

// "evil.a" is refused for the dot in the label, and "atile.openstreetmap.org" because the dot
// before "tile" belongs to the suffix. ".tile.openstreetmap.org" is exactly as long as the suffix
// and leaves no label. In the last case the two texts are equal, yet an empty pattern must not
// match.
const HostCase s_host_cases[] = {
    {"Subdomain", "a.tile.openstreetmap.org", "{s}.tile.openstreetmap.org", true},
    {"LongerSubdomain", "tiles2.tile.openstreetmap.org", "{s}.tile.openstreetmap.org", true},
    {"NoSubdomain", "tile.openstreetmap.org", "{s}.tile.openstreetmap.org", false},
    {"EmptySubdomain", ".tile.openstreetmap.org", "{s}.tile.openstreetmap.org", false},
    {"TwoLabels", "evil.a.tile.openstreetmap.org", "{s}.tile.openstreetmap.org", false},
    {"OtherDomainEnding", "a.tile.openstreetmap.org.evil.net", "{s}.tile.openstreetmap.org", false},
    {"SuffixOnlyLookalike", "atile.openstreetmap.org", "{s}.tile.openstreetmap.org", false},
    {"ExactHost", "tiles.example.org", "tiles.example.org", true},
    {"OtherHost", "example.org", "tiles.example.org", false},
    {"EmptyPatternMatchesNothing", "", "", false},
};

class IsTileHostTest : public testing::TestWithParam<HostCase> {};

TEST_P(IsTileHostTest, MatchesOnlyTheTileServer) {
    EXPECT_EQ(isTileHost(GetParam().host, GetParam().pattern), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Hosts, IsTileHostTest, testing::ValuesIn(s_host_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
