/*
 * Builds data pages, mostly with the shared encoder, and checks how they are split back into
 * records. A page is 132 words of four bytes: four of header, then records made of one control
 * word and n values. IAB_VMN_FileData takes a run of records from the start of the page. The run
 * ends at the first record whose counter does not follow, whose channel count differs or that does
 * not fit, and the records before it are kept.
 */
#include "recorderloader/tarkel/IAB_VMN_FileData.h"
#include "recorderloader/tarkel/IAB_VMN_PageData.h"
#include "recorderloader/tarkel/tests/TarkelTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using namespace testsupport;
using tarkeltest::rawPage;

// The counter fills the upper 24 bits of the control word, so 16777215 is followed by 0.
constexpr std::uint32_t s_last_counter = (1u << 24) - 1;

// The same raw page serves twice, first for the page header that tells the kind, then for the
// records. With false for the date rule, the page date stays as written.
IAB_VMN_FileData decode(const TarkelDataPage& page) {
    const IAB_VMN_RawPage raw = rawPage(encodeTarkelDataPage(page));
    return IAB_VMN_FileData(IAB_VMN_PageHeader(raw, false, 0), true, raw);
}

TarkelDataPage pageOf(std::vector<TarkelRecord> records) {
    TarkelDataPage page;
    page.records = std::move(records);
    return page;
}

// A record written by hand at word 4: control word 0x0001231D (counter 291,
// n = 1, bits 2-3 set, PPS set, second flag clear), then 1.0f.
TEST(TarkelRecord, DecodesTheControlWordBitsAndTheValue) {
    // Sixteen header bytes fill words 0 to 3, so the appended bytes start at word 4. They are
    // stored low byte first: 1d 23 01 00 reads as 0x0001231D, and shifting right by 8 gives 0x123
    // = 291.
    std::string bytes(16, '\0');
    bytes[0] = 'R';
    bytes += std::string{'\x1d', '\x23', '\x01', '\x00', '\x00', '\x00', '\x80', '\x3f'};
    const IAB_VMN_PageData record(rawPage(tarkelPageOfBytes(bytes)), 4);
    EXPECT_TRUE(record.get_has_PPS());
    EXPECT_FALSE(record.get_second_flag());
    EXPECT_EQ(record.get_n_channel(), 1u);
    EXPECT_EQ(record.get_n_10_ms(), 291u);
    EXPECT_EQ(record.get_value(0), 1.0f);
    EXPECT_FALSE(record.get_overload(0));
}

TEST(TarkelRecord, RecordRunningPastThePageIsRefused) {
    TarkelDataPage page;
    // 127 filler words after the four header words put the control word at index 131, the last of
    // the page. Its three values would need words 132 to 134, so the constructor throws.
    page.extraWords.assign(127, 0);
    TarkelRecord record;
    record.values.assign(3, 1.0f);
    page.extraWords.push_back(tarkelControlWord(record)); // word 131, n = 3
    expectMessage<std::out_of_range>(
        [&] { IAB_VMN_PageData(rawPage(encodeTarkelDataPage(page)), 131); },
        "invalid array<T, N> subscript");
}

struct LayoutCase {
    const char* label;
    friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.label; }
    std::size_t channels;
    std::size_t records; // 128 / (n + 1)
};

class TarkelPageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TarkelPageLayout, FullPageHoldsItsWholeRecords) {
    const LayoutCase& c = GetParam();
    const std::uint32_t first = 5000;
    const IAB_VMN_FileData data =
        decode(pageOf(countingTarkelRecords(first, c.records, c.channels)));
    ASSERT_EQ(data.dataSize(), c.records);
    EXPECT_EQ(data.channelCount(), c.channels);
    EXPECT_EQ(data.firstCounter(), first);
    EXPECT_EQ(data.lastCounter(), first + c.records - 1);
    for (std::size_t i = 0; i < c.records; ++i) {
        const IAB_VMN_PageData record = data.getData(i);
        ASSERT_EQ(record.get_n_channel(), c.channels) << i;
        ASSERT_EQ(record.get_n_10_ms(), first + i) << i;
        for (std::size_t ch = 0; ch < c.channels; ++ch) {
            // Mirrors the values of countingTarkelRecords(): record 3 on channel 2 holds 5003 +
            // 20000 = 25003. These whole numbers stay below 2^24, so a float holds them exactly.
            const float expected = static_cast<float>((first + i) % 10000 + 10000 * ch);
            ASSERT_EQ(record.get_value(ch), expected) << i << " " << ch;
            ASSERT_EQ(data.value(i, ch), expected) << i << " " << ch;
        }
    }
}

// With 2 channels a record takes 3 words: 42 records use 126 of the 128 words and two are left
// over. With 15 channels, 8 records of 16 words fill the page.
INSTANTIATE_TEST_SUITE_P(ChannelCounts, TarkelPageLayout,
                         ::testing::Values(LayoutCase{"NoChannel", 0, 128},
                                           LayoutCase{"OneChannel", 1, 64},
                                           LayoutCase{"TwoChannels", 2, 42},
                                           LayoutCase{"ThreeChannels", 3, 32},
                                           LayoutCase{"FifteenChannels", 15, 8}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TarkelDataPage, PartialPageEndsAtItsLastRecord) {
    const IAB_VMN_FileData data = decode(pageOf(countingTarkelRecords(0, 10, 2)));
    EXPECT_EQ(data.dataSize(), 10u);
    EXPECT_EQ(data.lastCounter(), 9u);
}

TEST(TarkelDataPage, CounterOneTooHighInTheThirdRecordKeepsTwo) {
    std::vector<TarkelRecord> records = countingTarkelRecords(0, 64, 1);
    // The counters become 0, 1, 3, 4 and so on. From the third record they follow each other
    // again, yet reading does not resume after the break.
    for (std::size_t i = 2; i < records.size(); ++i)
        ++records[i].counter;
    const IAB_VMN_FileData data = decode(pageOf(records));
    EXPECT_EQ(data.dataSize(), 2u);
    EXPECT_EQ(data.lastCounter(), 1u);
}

TEST(TarkelDataPage, OtherChannelCountInTheThirdRecordKeepsTwo) {
    std::vector<TarkelRecord> records = countingTarkelRecords(0, 30, 1);
    // The counter of this record is still the expected 2, so the added value alone ends the run.
    records[2].values.push_back(0.0f);
    const IAB_VMN_FileData data = decode(pageOf(records));
    EXPECT_EQ(data.dataSize(), 2u);
}

// 42 records of three words leave words 130 and 131: a record start that
// does not fit there is not read.
TEST(TarkelDataPage, WordsTooFewForOneMoreRecordAreIgnored) {
    TarkelDataPage page = pageOf(countingTarkelRecords(0, 42, 2));
    // It bears the expected counter 42 and channel count 2, so only the lack of a third word can
    // keep it out.
    const TarkelRecord next = countingTarkelRecords(42, 1, 2).front();
    page.extraWords = {tarkelControlWord(next), 0};
    const IAB_VMN_FileData data = decode(page);
    EXPECT_EQ(data.dataSize(), 42u);
    EXPECT_EQ(data.lastCounter(), 41u);
}

TEST(TarkelDataPage, CountersWrapWithinThePage) {
    // The counters run 16777214, 16777215, 0, 1 and on, so record 63 has counter 63 - 2 = 61.
    const IAB_VMN_FileData data = decode(pageOf(countingTarkelRecords(s_last_counter - 1, 64, 1)));
    EXPECT_EQ(data.dataSize(), 64u);
    EXPECT_EQ(data.firstCounter(), s_last_counter - 1);
    EXPECT_EQ(data.getData(2).get_n_10_ms(), 0u);
    EXPECT_EQ(data.lastCounter(), 61u);
}

TEST(TarkelDataPage, CounterThatSkipsTheWrapEndsThePage) {
    std::vector<TarkelRecord> records = countingTarkelRecords(s_last_counter, 3, 1);
    // After 16777215 only 0 follows, so 1 counts as a gap and the first record stands alone.
    records[1].counter = 1;
    EXPECT_EQ(decode(pageOf(records)).dataSize(), 1u);
}

TEST(TarkelDataPage, KeepsTheFlagsOfEachRecord) {
    std::vector<TarkelRecord> records = countingTarkelRecords(0, 3, 1);
    records[0].pps = true;
    records[1].secondFlag = true;
    const IAB_VMN_FileData data = decode(pageOf(records));
    const std::vector<IAB_VMN_PageData> list = data.getData();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].get_has_PPS());
    EXPECT_FALSE(list[0].get_second_flag());
    EXPECT_FALSE(list[1].get_has_PPS());
    EXPECT_TRUE(list[1].get_second_flag());
    EXPECT_FALSE(list[2].get_has_PPS());
    EXPECT_FALSE(list[2].get_second_flag());
    EXPECT_TRUE(data.hasPPS(0));
    EXPECT_FALSE(data.hasPPS(1));
}

TEST(TarkelDataPage, ComputeOverloadsFlagsEachRecordByItsValues) {
    std::vector<TarkelRecord> records = countingTarkelRecords(0, 3, 2);
    records[0].values = {100.0f, 0.0f};
    records[1].values = {99.0f, -100.0f};
    records[2].values = {0.0f, 99.5f};
    IAB_VMN_FileData data = decode(pageOf(records));
    EXPECT_FALSE(data.getData(0).get_overload(0));
    // Flags are clear until this call. A value whose magnitude reaches 100 counts, so 100 and -100
    // are flagged, while 99 and 99.5 are not.
    data.computeOverloads(100.0);
    EXPECT_TRUE(data.isOverloaded(0, 0));
    EXPECT_FALSE(data.isOverloaded(0, 1));
    EXPECT_FALSE(data.isOverloaded(1, 0));
    EXPECT_TRUE(data.isOverloaded(1, 1));
    EXPECT_FALSE(data.getData(2).get_overload(0));
    EXPECT_FALSE(data.getData(2).get_overload(1));
    EXPECT_TRUE(data.getData(1).get_overload(1));
}

TEST(TarkelDataPage, RefusesAPageThatIsNoDataPage) {
    // The name is that of a data page, but the control byte 'C' marks a file header, and that byte
    // decides.
    const IAB_VMN_RawPage raw = rawPage(encodeTarkelBarePage('C', "RAW", 0));
    expectMessage<std::invalid_argument>(
        [&] { IAB_VMN_FileData(IAB_VMN_PageHeader(raw, false, 0), true, raw); },
        "the given page does not correspond to an IAB or VMN data page");
}

} // namespace
