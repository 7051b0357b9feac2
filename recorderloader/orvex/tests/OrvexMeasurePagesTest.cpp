/*
 * Checks how orvex::measuresOfPages turns a string of joined pages into decoded measures. The
 * parameterized cases compare the names alone, in order, for inputs that range from no bytes at
 * all to mixed page kinds and pages cut short. The plain tests then look into a single page, at
 * its time, its values and a long name. The pages come from the test encoders, so no recorded file
 * is needed.
 */
#include "recorderloader/orvex/OrvexMeasurePages.h"

#include "testsupport/devicemeter/OrvexMeasureRecords.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using devicemeter::distinctOrvexMeasure;
using devicemeter::encodeOrvexZMeasure;
using devicemeter::orvexMeasurePage;

// The seed shows in the record's name: seed 0 gives M100 and seed 2 gives M102, so a name in the
// result tells which page it came from.
std::string measurePage(int seed, std::uint32_t time = 1'650'000'000) {
    return orvexMeasurePage(encodeOrvexZMeasure(distinctOrvexMeasure(seed)), time);
}

struct PagesCase {
    const char* label;
    std::string pages;
    std::vector<std::string> names;
};

class OrvexMeasurePages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(OrvexMeasurePages, GiveTheMeasuresOfTheirMeasurePages) {
    std::vector<std::string> names;
    for (const auto& measure : orvex::measuresOfPages(GetParam().pages)) {
        names.push_back(measure.name);
    }
    EXPECT_EQ(names, GetParam().names);
}

// A measure page gives its measure once 276 bytes are there: the 272-byte record takes bytes 4 to
// 275. A page cut to 276 bytes still gives M100, and one cut to 275 gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Pages, OrvexMeasurePages,
    ::testing::Values(
        PagesCase{"None", "", {}}, PagesCase{"OneMeasurePage", measurePage(0), {"M100"}},
        PagesCase{"InPageOrder", measurePage(2) + measurePage(1), {"M102", "M101"}},
        PagesCase{"HeaderAndDataPagesGiveNothing",
                  testsupport::encodeTarkelHeaderPage({}) +
                      testsupport::encodeTarkelBarePage('R', "RAW", 0),
                  {}},
        PagesCase{"AnEmptySlotGivesNothing",
                  orvexMeasurePage(devicemeter::orvexEmptySlot(272), 5) + measurePage(3),
                  {"M103"}},
        // The record ends at byte 275 of its page.
        PagesCase{"APageEndingWithItsRecord", measurePage(0).substr(0, 276), {"M100"}},
        PagesCase{"APageEndingBeforeItsRecordDoes", measurePage(0).substr(0, 275), {}},
        PagesCase{"AShortPieceAfterTheLastPage", measurePage(0) + std::string(15, 'U'), {"M100"}},
        PagesCase{"AMeasurePageAfterAnotherKind",
                  testsupport::encodeTarkelBarePage('R', "RAW", 0) + measurePage(4),
                  {"M104"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(OrvexMeasurePage, TakesItsTimeAndTheRecordAfterItsHeader) {
    // The four bytes of this time all differ, so a wrong byte order would change the value.
    const auto measures = orvex::measuresOfPages(measurePage(0, 0x12345678));
    ASSERT_EQ(measures.size(), 1u);
    const orvex::TZMeasure& measure = measures[0];
    EXPECT_EQ(measure.time, 0x12345678u);
    EXPECT_EQ(measure.flags, 0xFD5B);
    EXPECT_EQ(measure.electrodes[0].x, 10.25f);
    EXPECT_EQ(measure.electrodes[3].z, 40.75f);
    EXPECT_EQ(measure.vab, 380.5f);
    EXPECT_EQ(measure.windowCharges[19], 11.0f);
}

TEST(OrvexMeasurePage, ANameOfElevenCharactersIsWhole) {
    auto fields = distinctOrvexMeasure(0);
    fields.name = "ABCDEFGHIJK";
    const auto measures = orvex::measuresOfPages(orvexMeasurePage(encodeOrvexZMeasure(fields), 0));
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(measures[0].name, "ABCDEFGHIJK");
}

} // namespace
