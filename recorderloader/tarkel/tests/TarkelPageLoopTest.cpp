/*
 * Reads whole recorder files from memory through IAB_VMN_File and checks how its page loop groups
 * pages into starts. A header page opens a start, data pages extend it, and a jump forward in the
 * counters opens another under the same header. A data page is checked for its name, then its
 * channel count, then its counters: a wrong name or a counter going back throws, while a wrong
 * channel count drops the page. Several tests also compare journal entries or progress calls, in
 * order.
 */
#include "commonkit/tests/JournalCapture.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "recorderloader/tarkel/tests/TarkelTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace testsupport;
using tarkeltest::drainLog;
using tarkeltest::fixedClock;
using tarkeltest::Logged;
using testsupport::ProgressSpy;

constexpr std::int64_t s_now = 1'704'067'200; // 2024-01-01 UTC
constexpr std::uint32_t s_wrap = 1u << 24;
constexpr std::int32_t s_header_date = 1'000'000'000;

// RAW_CONFIG suits most tests because such a header takes data pages of any name; another name
// must be repeated in dataPage().
std::string headerPage(std::uint32_t channels = 1, const std::string& name = "RAW_CONFIG") {
    TarkelHeaderPage header;
    header.name = name;
    header.date = s_header_date;
    header.channelCount = channels;
    return encodeTarkelHeaderPage(header);
}

std::string dataPage(std::uint32_t first, std::size_t count, std::size_t channels = 1,
                     const std::string& name = "RAW") {
    TarkelDataPage page;
    page.name = name;
    page.records = countingTarkelRecords(first, count, channels);
    return encodeTarkelDataPage(page);
}

// The stream is gone when the function returns, so the file object must have read all it needs in
// its constructor. The fixed clock keeps the date rule independent of the day of the run.
IAB_VMN_File readStream(const std::string& bytes, bool isV = true) {
    std::istringstream in(bytes);
    return IAB_VMN_File(in, 1234, 56, isV, fixedClock(s_now));
}

IAB_VMN_File readStream(const std::string& bytes, ProgressCallback& progress) {
    std::istringstream in(bytes);
    return IAB_VMN_File(in, 1234, 56, true, progress, fixedClock(s_now));
}

// Pages count from 0. The entry names the page at which the stream ran out, so a file of exactly
// three pages logs page 3, even with nothing left over.
Logged incomplete(int page) {
    return {Journal::Severity::debug,
            "page " + std::to_string(page) + " from file: \"1234-56.vmn\" is not complete\n"};
}

const Logged s_before_header{Journal::Severity::warning, "found page before first header\n"};

class TarkelPageLoop : public ::testing::Test {
protected:
    // Entries left in the journal by an earlier test would spoil the comparisons, so it is emptied
    // first.
    void SetUp() override { drainJournal(); }
};

TEST_F(TarkelPageLoop, HeaderPageAloneGivesOneEmptyStart) {
    const IAB_VMN_File file = readStream(headerPage());
    ASSERT_EQ(file.getNStarts(), 1u);
    EXPECT_EQ(file.getNData(0), 0u);
    EXPECT_EQ(file.getNsample(0), 0u);
    EXPECT_EQ(drainLog(), std::vector<Logged>{incomplete(1)});
}

TEST_F(TarkelPageLoop, UnknownPageBeforeTheHeaderIsLoggedAndSkipped) {
    // The unknown page gives two warnings, one for its type and then one for coming before the
    // header.
    const IAB_VMN_File file = readStream(
        tarkelFile({encodeTarkelBarePage('X', "JUNK", 0), headerPage(), dataPage(0, 64)}));
    ASSERT_EQ(file.getNStarts(), 1u);
    EXPECT_EQ(file.getNsample(0), 64u);
    const std::vector<Logged> expected = {
        {Journal::Severity::warning, "found unknown page type, ctrl=X, name=JUNK\n"},
        s_before_header,
        incomplete(3)};
    EXPECT_EQ(drainLog(), expected);
}

TEST_F(TarkelPageLoop, DataPagesBeforeTheHeaderAreSkipped) {
    // Skipped pages leave no trace in the counters: the page after the header starts at 1, which
    // is accepted as a first counter although 127 came before it.
    const IAB_VMN_File file =
        readStream(tarkelFile({dataPage(0, 64), dataPage(64, 64), headerPage(), dataPage(1, 64)}));
    ASSERT_EQ(file.getNStarts(), 1u);
    EXPECT_EQ(file.getNsample(0), 64u);
    const std::vector<Logged> expected = {s_before_header, s_before_header, incomplete(4)};
    EXPECT_EQ(drainLog(), expected);
}

TEST_F(TarkelPageLoop, UnknownPageAfterTheHeaderIsSkipped) {
    // Counter 64 still follows 63 across the unknown page, so both data pages stay in one start.
    const IAB_VMN_File file = readStream(tarkelFile(
        {headerPage(), dataPage(0, 64), encodeTarkelBarePage('Z', "", 0), dataPage(64, 64)}));
    ASSERT_EQ(file.getNStarts(), 1u);
    EXPECT_EQ(file.getNsample(0), 128u);
}

TEST_F(TarkelPageLoop, IncompleteLastPageIsLoggedAndIgnored) {
    const IAB_VMN_File file = readStream(tarkelFile({headerPage(), dataPage(0, 64)}, 100));
    EXPECT_EQ(file.getNsample(0), 64u);
    EXPECT_EQ(drainLog(), std::vector<Logged>{incomplete(2)});
}

TEST_F(TarkelPageLoop, EmptyOrShortStreamCannotBeRead) {
    expectMessage<std::runtime_error>([] { readStream(""); }, "cannot read file");
    // 527 bytes are one short of a page, so a header cut by a single byte cannot be read.
    expectMessage<std::runtime_error>([] { readStream(headerPage().substr(0, 527)); },
                                      "cannot read file");
}

TEST_F(TarkelPageLoop, StreamWithoutHeaderHasNoFirstHeader) {
    // Pages are read here but all are skipped, which gives another message than an empty stream.
    expectMessage<std::runtime_error>([] { readStream(dataPage(0, 64)); },
                                      "cannot read file first header");
    expectMessage<std::runtime_error>(
        [] {
            readStream(tarkelFile({dataPage(0, 64), dataPage(64, 64)}, 20));
        },
        "cannot read file first header");
}

// --- counters of the data pages -------------------------------------------

struct PageRun {
    std::uint32_t first;
    std::size_t count;
};

// With error set, reading must throw and startSamples is not looked at. Otherwise startSamples
// holds the sample count of each start, so its length is also the number of starts.
struct CounterCase {
    const char* label;
    friend void PrintTo(const CounterCase& c, std::ostream* out) { *out << c.label; }
    std::vector<PageRun> pages; // one channel each, after one header
    std::vector<std::uint64_t> startSamples;
    const char* error; // or null
};

class TarkelCounterSequence : public ::testing::TestWithParam<CounterCase> {};

std::string fileOf(const std::vector<PageRun>& runs) {
    std::vector<std::string> pages = {headerPage()};
    for (const PageRun& run : runs)
        pages.push_back(dataPage(run.first, run.count));
    return tarkelFile(pages);
}

TEST_P(TarkelCounterSequence, GroupsPagesIntoStarts) {
    const CounterCase& c = GetParam();
    if (c.error != nullptr) {
        expectMessage<std::logic_error>([&] { readStream(fileOf(c.pages)); }, c.error);
        return;
    }
    const IAB_VMN_File file = readStream(fileOf(c.pages));
    std::vector<std::uint64_t> samples;
    for (std::uint64_t s = 0; s < file.getNStarts(); ++s)
        samples.push_back(file.getNsample(s));
    EXPECT_EQ(samples, c.startSamples);
}

const char* const s_not_following = "corrupted file : samples do not follow each others";
const char* const s_bad_first = "corrupted file : sample numbering does not start at 0 or 1";

// After a page ending at 63, a page from 64 extends the start, one from 100 or 200 opens a new
// one, and one from 60 or 63 throws. After 16777215 comes 0: a page from s_wrap - 32 holds 64
// records up to counter 31, and 32 follows. Starting at 5 after the last counter throws and is not
// taken as a gap. The first page must start at 0 or 1.
INSTANTIATE_TEST_SUITE_P(
    Pages, TarkelCounterSequence,
    ::testing::Values(
        CounterCase{"Following", {{0, 64}, {64, 64}}, {128}, nullptr},
        CounterCase{"FirstAtOne", {{1, 64}, {65, 10}}, {74}, nullptr},
        CounterCase{"FirstAtTwo", {{2, 64}}, {}, s_bad_first},
        CounterCase{"Gap", {{0, 64}, {100, 64}}, {64, 64}, nullptr},
        CounterCase{"GapThenFollowing", {{0, 64}, {200, 64}, {264, 64}}, {64, 128}, nullptr},
        CounterCase{"Overlap", {{0, 64}, {60, 64}}, {}, s_not_following},
        CounterCase{"LastCounterRepeated", {{0, 64}, {63, 64}}, {}, s_not_following},
        CounterCase{"BackToTheStart", {{0, 64}, {64, 64}, {0, 64}}, {}, s_not_following},
        CounterCase{"WrapBetweenPages", {{0, 64}, {s_wrap - 64, 64}, {0, 64}}, {64, 128}, nullptr},
        CounterCase{"WrapInsideAPage", {{0, 64}, {s_wrap - 32, 64}, {32, 64}}, {64, 128}, nullptr},
        CounterCase{"GapAfterTheWrap",
                    {{0, 64}, {s_wrap - 64, 64}, {0, 64}, {100, 64}},
                    {64, 128, 64},
                    nullptr},
        CounterCase{
            "SkipAcrossTheWrap", {{0, 64}, {s_wrap - 64, 64}, {5, 64}}, {}, s_not_following}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TarkelPageLoop, GapOpensAStartWithTheSameHeaderOneSecondLater) {
    // The name SITE and config 0x42 let the test recognise the header in start 1, for which the
    // stream holds no header page of its own.
    TarkelHeaderPage header;
    header.name = "SITE";
    header.date = s_header_date;
    header.channelCount = 1;
    header.config = 0x42;
    const IAB_VMN_File file =
        readStream(tarkelFile({encodeTarkelHeaderPage(header), dataPage(0, 64, 1, "SITE"),
                               dataPage(100, 64, 1, "SITE")}));
    ASSERT_EQ(file.getNStarts(), 2u);
    EXPECT_EQ(file.getHeader(1).get_header().get_name(), "SITE");
    EXPECT_EQ(file.getHeader(1).get_config(), 0x42);
    EXPECT_EQ(file.getNData(1), 1u);
    EXPECT_EQ(file.getData(1, 0).firstCounter(), 100u);
    // A sample lasts 10 ms and start 1 opens at counter 100: 100 * 10 ms = 1 s. The 36 missing
    // samples, 64 to 99, count as elapsed time.
    EXPECT_EQ(file.getStartTime(1) - file.getStartTime(0), HighPrecisionTime::s_second);
}

TEST_F(TarkelPageLoop, StartAcrossTheCounterWrapKeepsItsTimes) {
    const IAB_VMN_File file = readStream(fileOf({{0, 64}, {s_wrap - 64, 64}, {0, 64}, {100, 64}}));
    ASSERT_EQ(file.getNStarts(), 3u);
    const HighPrecisionTime origin = file.getStartTime(0);
    // Start times come from the counter: 16777216 - 64 hundredths are 167771.52 s.
    EXPECT_EQ(file.getStartTime(1) - origin, HighPrecisionTime::s_hundredth * (s_wrap - 64));
    EXPECT_EQ(file.getNsample(1), 128u);
    // The third start opens 100 samples past the wrap, not 100 samples in.
    EXPECT_EQ(file.getStartTime(2) - origin, HighPrecisionTime::s_hundredth * (s_wrap + 100));
}

TEST_F(TarkelPageLoop, LaterHeaderOpensANewStart) {
    // The counters restart at 0 under the second header, which would throw if both data pages
    // belonged to one start.
    const IAB_VMN_File file = readStream(tarkelFile(
        {headerPage(1), dataPage(0, 64), headerPage(2, "NEXT"), dataPage(0, 42, 2, "NEXT")}));
    ASSERT_EQ(file.getNStarts(), 2u);
    EXPECT_EQ(file.getNsample(0), 64u);
    EXPECT_EQ(file.getNChannels(1), 2u);
    EXPECT_EQ(file.getNsample(1), 42u);
}

TEST_F(TarkelPageLoop, PageOfAnotherChannelCountIsDropped) {
    // Counted in, the one-channel pages would break the sequence: 500 is no valid first counter,
    // and 42 to 105 would overlap the last page. They are dropped before that check, so 42 still
    // follows 41 and the samples are 42 + 42 = 84. Dropping them writes nothing to the journal.
    const IAB_VMN_File file =
        readStream(tarkelFile({headerPage(2), dataPage(500, 64, 1), dataPage(0, 42, 2),
                               dataPage(42, 64, 1), dataPage(42, 42, 2)}));
    ASSERT_EQ(file.getNStarts(), 1u);
    EXPECT_EQ(file.getNData(0), 2u);
    EXPECT_EQ(file.getNsample(0), 84u);
    EXPECT_EQ(drainLog(), std::vector<Logged>{incomplete(5)});
}

struct NameCase {
    const char* label;
    friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }
    const char* headerName;
    const char* dataName;
    bool related;
};

class TarkelPageNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(TarkelPageNames, DataPagesMustBearTheNameTheirHeaderGives) {
    const NameCase& c = GetParam();
    const std::string bytes =
        tarkelFile({headerPage(1, c.headerName), dataPage(0, 64, 1, c.dataName)});
    if (c.related)
        EXPECT_EQ(readStream(bytes).getNsample(0), 64u);
    else
        expectMessage<std::logic_error>([&] { readStream(bytes); },
                                        "corrupted file : header and data are not related");
}

// A header named RAW_CONFIG switches the name check off; otherwise both names must be equal. SITE1
// with RAW shows that the default data name gets no exemption.
INSTANTIATE_TEST_SUITE_P(Names, TarkelPageNames,
                         ::testing::Values(NameCase{"ConfigHeaderTakesAnyName", "RAW_CONFIG", "ANY",
                                                    true},
                                           NameCase{"SameName", "SITE1", "SITE1", true},
                                           NameCase{"OtherName", "SITE1", "RAW", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TarkelPageLoop, NameIsCheckedBeforeTheChannelCount) {
    // Both the name and the channel count are wrong. Checked the other way round, the page would
    // be dropped without an error.
    const std::string bytes = tarkelFile({headerPage(2, "SITE1"), dataPage(0, 64, 1, "RAW")});
    expectMessage<std::logic_error>([&] { readStream(bytes); },
                                    "corrupted file : header and data are not related");
}

// --- date rule and clock ----------------------------------------------------

struct ClockCase {
    const char* label;
    friend void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.label; }
    bool isV;
    std::int64_t now;
    std::uint64_t expected;
};

class TarkelReaderClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(TarkelReaderClock, DatesEarlyRawPagesOfVFilesByTheGivenClock) {
    TarkelDataPage data;
    // 1000 + 619315200 = 619316200: a clock at that very second moves the date, a clock one second
    // earlier leaves it, and a file that is not V keeps 1000 even in 2024.
    data.date = 1000;
    data.records = countingTarkelRecords(0, 64, 1);
    std::istringstream in(tarkelFile({headerPage(), encodeTarkelDataPage(data)}));
    const IAB_VMN_File file(in, 1, 2, GetParam().isV, fixedClock(GetParam().now));
    EXPECT_EQ(file.getData(0, 0).get_header().get_date(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, TarkelReaderClock,
    ::testing::Values(ClockCase{"VFileNowAfterTheMovedDate", true, 619316200, 619316200},
                      ClockCase{"VFileNowBeforeTheMovedDate", true, 619316199, 1000},
                      ClockCase{"IFile", false, s_now, 1000}),
    [](const auto& info) { return std::string(info.param.label); });

// --- progress and cancellation ----------------------------------------------

std::vector<std::string> progressOpening() {
    return {"SetBarText(" + std::to_string(IV_File_Reader::s_reading_file_page_text_id) + ")",
            "SetRange(10000,0,1)", "SetPos(0)"};
}

TEST_F(TarkelPageLoop, StepsEveryHundredPages) {
    std::vector<std::string> pages = {headerPage()};
    for (std::uint32_t p = 0; p < 249; ++p)
        pages.push_back(dataPage(64 * p, 64));
    ProgressSpy progress;
    const IAB_VMN_File file = readStream(tarkelFile(pages), progress);
    EXPECT_EQ(file.getNsample(0), 249u * 64u);

    std::vector<std::string> expected = progressOpening();
    // Each complete page asks once about cancellation, before its step if it has one. With 250
    // pages the steps come after pages 100 and 200, and reaching the end of the stream asks
    // nothing more.
    for (int page = 1; page <= 250; ++page) {
        expected.push_back("IsCancelled");
        if (page % 100 == 0)
            expected.push_back("Step");
    }
    EXPECT_EQ(progress.calls(), expected);
}

TEST_F(TarkelPageLoop, CancelledAtTheFirstQueryGivesNoStart) {
    // The number tells which query is answered with yes. The first belongs to the header page, so
    // that page is not used. No exception follows, unlike for a stream without a header.
    ProgressSpy progress(1);
    const IAB_VMN_File file = readStream(tarkelFile({headerPage(), dataPage(0, 64)}), progress);
    EXPECT_EQ(file.getNStarts(), 0u);
    std::vector<std::string> expected = progressOpening();
    expected.push_back("IsCancelled");
    EXPECT_EQ(progress.calls(), expected);
    EXPECT_EQ(file.getType(), DeviceType_t::VTarkel);
}

TEST_F(TarkelPageLoop, CancelledBeforeTheFirstHeaderGivesNoStart) {
    // The second query comes with the header page, after the data page before it has been skipped.
    // Cancelling there ends quietly, without the missing header error.
    ProgressSpy progress(2);
    const IAB_VMN_File file =
        readStream(tarkelFile({dataPage(0, 64), headerPage(), dataPage(0, 64)}), progress);
    EXPECT_EQ(file.getNStarts(), 0u);
}

TEST_F(TarkelPageLoop, CancelledLaterKeepsTheStartsReadSoFar) {
    // The first two queries let in the header and the first data page; the third keeps out the
    // page from 64 on. The journal stays empty because reading stops before the end of the stream.
    ProgressSpy progress(3);
    const IAB_VMN_File file = readStream(
        tarkelFile({headerPage(), dataPage(0, 64), dataPage(64, 64), dataPage(128, 64)}), progress);
    ASSERT_EQ(file.getNStarts(), 1u);
    EXPECT_EQ(file.getNsample(0), 64u);
    EXPECT_TRUE(drainLog().empty());
}

} // namespace
