/*
 * Checks that buildPage picks the page class from the ctrl byte, passes the date rule on to the
 * page header and logs pages of an unknown kind. Each test encodes a page as bytes, decodes it
 * through build() and inspects the result by dynamic_cast. The journal is shared between tests, so
 * the fixture empties it before each one.
 */
#include "commonkit/tests/JournalCapture.h"
#include "recorderloader/tarkel/IAB_VMN_FileData.h"
#include "recorderloader/tarkel/IAB_VMN_FileDummy.h"
#include "recorderloader/tarkel/IAB_VMN_FileHeader.h"
#include "recorderloader/tarkel/IAB_VMN_FilePage.h"
#include "recorderloader/tarkel/tests/TarkelTestSupport.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace testsupport;
using tarkeltest::drainLog;
using tarkeltest::Logged;
using tarkeltest::rawPage;

// A fixed time keeps the date rule independent of the system clock. It lies above 619316200, so
// the shift tested below is not held back.
constexpr std::int64_t s_now = 1'704'067'200;

std::unique_ptr<IAB_VMN_FilePage> build(const std::string& page, bool dateRule = false) {
    return IAB_VMN_FilePage::buildPage(rawPage(page), true, dateRule, s_now);
}

class TarkelBuildPage : public ::testing::Test {
protected:
    // The tests compare the whole log, so a message left by an earlier test would make them fail.
    void SetUp() override { drainJournal(); }
};

TEST_F(TarkelBuildPage, FileHeaderPageGivesAFileHeader) {
    TarkelHeaderPage header;
    header.channelCount = 4;
    const auto page = build(encodeTarkelHeaderPage(header));
    const auto* built = dynamic_cast<const IAB_VMN_FileHeader*>(page.get());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->get_n_channel(), 4u);
    EXPECT_TRUE(built->get_complete());
    // A known kind of page must log nothing.
    EXPECT_TRUE(drainLog().empty());
}

TEST_F(TarkelBuildPage, DataPageGivesItsRecords) {
    TarkelDataPage data;
    data.records = countingTarkelRecords(7, 5, 1);
    const auto page = build(encodeTarkelDataPage(data));
    const auto* built = dynamic_cast<const IAB_VMN_FileData*>(page.get());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->dataSize(), 5u);
    // The records are numbered from 7, so a counter taken from the position in the page, which
    // would give 0, fails here.
    EXPECT_EQ(built->firstCounter(), 7u);
}

TEST_F(TarkelBuildPage, DateRuleFlagReachesThePageHeader) {
    TarkelDataPage data;
    data.date = 1000;
    data.records = countingTarkelRecords(0, 1, 1);
    // The same page is decoded with the rule on and off: 1000 + 619315200 = 619316200, against
    // 1000 unchanged.
    EXPECT_EQ(build(encodeTarkelDataPage(data), true)->get_header().get_date(), 619316200u);
    EXPECT_EQ(build(encodeTarkelDataPage(data), false)->get_header().get_date(), 1000u);
}

TEST_F(TarkelBuildPage, UnknownPageIsLoggedAndGivesADummy) {
    const auto page = build(encodeTarkelBarePage('U', "ABC", 0));
    EXPECT_NE(dynamic_cast<const IAB_VMN_FileDummy*>(page.get()), nullptr);
    EXPECT_EQ(page->get_header().get_name(), "ABC");
    // The severity and the final newline are part of the comparison, and a second message would
    // fail it too.
    const std::vector<Logged> expected = {
        {Journal::Severity::warning, "found unknown page type, ctrl=U, name=ABC\n"}};
    EXPECT_EQ(drainLog(), expected);
}

// A damaged page's ctrl byte and name reach the log as printable text.
TEST_F(TarkelBuildPage, DamagedPageIsLoggedWithItsBytesEscaped) {
    const auto page = build(encodeTarkelBarePage('\x01', "A\xFF\x1B\xC3", 0));
    EXPECT_NE(dynamic_cast<const IAB_VMN_FileDummy*>(page.get()), nullptr);
    // The doubled backslashes make the expected text hold a backslash, an x and two hex digits in
    // place of each raw byte, while the printable A stays as it is.
    const std::vector<Logged> expected = {
        {Journal::Severity::warning,
         "found unknown page type, ctrl=\\x01, name=A\\xFF\\x1B\\xC3\n"}};
    EXPECT_EQ(drainLog(), expected);
}

} // namespace
