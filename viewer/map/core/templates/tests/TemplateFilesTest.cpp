/*
 * Checks the template readers on whole files, which each test writes into a temporary folder. The
 * header line decides which template a file is and which separator its lines use. The light reader
 * then gives rows grouped by the start of their data range, and the complete reader gives
 * electrode entries followed by channel entries, which a second header introduces. Both report to
 * a progress callback, through which a read can also be cancelled. A bad line ends the read with
 * an exception, and the complete reader names the line in it.
 */
#include "commonkit/ProgressCallback.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/TemporaryDirectory.h"
#include "viewer/map/core/templates/CompleteTemplate.h"
#include "viewer/map/core/templates/LightTemplate.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using namespace Parser::Positions;

const std::string s_light_header =
    "device type,file number,serial number,electrode number,x,y,z,depth";
// Nine columns: the eight of the light header with "electrode id" put in before "electrode
// number". That extra column tells the two templates apart.
const std::string s_complete_header =
    "device type,file number,serial number,electrode id,electrode number,x,y,z,depth";
// Inside a complete file this line ends the electrode lines and starts the channel lines. As a
// first line it belongs to neither template.
const std::string s_channel_header =
    "device type,file number,serial number,start number,channel number,id a,id b,id m,id n";

class TemplateFiles : public testing::Test {
protected:
    // The path is the same on each call within a test, so a test can work with only one such file
    // at a time.
    std::filesystem::path fileWith(const std::string& bytes) {
        const std::filesystem::path path = m_folder.path() / "positions.csv";
        testsupport::writeFileBytes(path, bytes);
        return path;
    }

    // Googletest makes a new fixture object for each test, so this folder object lives through all
    // the reads of one test and is not shared with the next.
    testsupport::TemporaryDirectory m_folder;
    DummyProgressCallback m_progress;
};

struct HeaderCase {
    const char* name;
    std::string firstLine;
    // Read only by IsLightTemplate. The refusal cases share the struct and fill this in, but their
    // test ignores it.
    bool light;
};

class IsLightTemplate : public TemplateFiles, public testing::WithParamInterface<HeaderCase> {};

TEST_P(IsLightTemplate, tellsTheTemplateByItsHeader) {
    // The line ends in a carriage return and a newline; the return must not stay on the last name,
    // or "depth" would not match.
    EXPECT_EQ(Template::isLightTemplate(fileWith(GetParam().firstLine + "\r\nmore\r\n")),
              GetParam().light);
}

// Names match in any case of letters and with any of the three separators. One trailing separator
// adds no field, so the header still has its eight names.
INSTANTIATE_TEST_SUITE_P(
    Headers, IsLightTemplate,
    testing::Values(
        HeaderCase{"light", s_light_header, true},
        HeaderCase{"lightCapitalsAndSemicolons",
                   "Device Type;File Number;Serial Number;Electrode Number;X;Y;Z;Depth", true},
        HeaderCase{"lightWithTabs",
                   "device type\tfile number\tserial number\telectrode number\tx\ty\tz\tdepth",
                   true},
        HeaderCase{"lightWithOneTrailingSeparator", s_light_header + ",", true},
        HeaderCase{"complete", s_complete_header, false},
        HeaderCase{"completeInCapitals",
                   "DEVICE TYPE,FILE NUMBER,SERIAL NUMBER,ELECTRODE ID,ELECTRODE NUMBER,X,Y,Z,"
                   "DEPTH",
                   false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

class IsLightTemplateRefuses : public TemplateFiles,
                               public testing::WithParamInterface<HeaderCase> {};

TEST_P(IsLightTemplateRefuses, aHeaderOfNeitherTemplate) {
    // The file is written before the checked call, so only isLightTemplate can raise the expected
    // exception.
    const std::filesystem::path path = fileWith(GetParam().firstLine + "\n");
    expectMessage<std::runtime_error>([&] { Template::isLightTemplate(path); },
                                      "Bad header format");
}

// Two trailing separators leave an empty ninth field, which matches neither template. Names are
// not trimmed, so "device type " with a space is a different name.
INSTANTIATE_TEST_SUITE_P(
    Headers, IsLightTemplateRefuses,
    testing::Values(HeaderCase{"twoTrailingSeparators", s_light_header + ",,", true},
                    HeaderCase{"spacesAroundNames",
                               "device type , file number,serial number,electrode number,x,y,z,"
                               "depth",
                               true},
                    HeaderCase{"tooFewNames", "device type,file number", true},
                    HeaderCase{"channelHeader", s_channel_header, true},
                    HeaderCase{"empty", "", true}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// A missing file gives invalid_argument with the path, while a bad header gives runtime_error, so
// callers can tell the two apart by type.
TEST_F(TemplateFiles, isLightTemplateRefusesAMissingFile) {
    const std::filesystem::path path = m_folder.path() / "missing.csv";
    expectMessage<std::invalid_argument>([&] { Template::isLightTemplate(path); },
                                         path.string() + " not exist");
}

// The separator found in the header also has to be used for the lines below it. If they were split
// at commas, each of them would be a single field and no row could be read.
TEST_F(TemplateFiles, lightReaderSplitsAtTheHeadersSeparator) {
    const RowsByRange rows = LightTemplate(AppLanguage::English)
                                 .readFile(fileWith("Device Type;File Number;Serial Number;"
                                                    "Electrode Number;X;Y;Z;Depth\r\n"
                                                    "Data range from;dd/MM/yyyy;hh:mm:ss\r\n"
                                                    "v tarkel;4;78;P1;1.5;2;3;4\r\n"),
                                           m_progress);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows.begin()->second.size(), 1u);
    const PositionRow& row = *rows.begin()->second.begin();
    EXPECT_TRUE(rows.begin()->first.isPlaceholder());
    EXPECT_EQ(row.electrodeNumber, 2u);
    EXPECT_EQ(row.x, 1.5);
    EXPECT_EQ(row.depth, 4.0);
}

// A data-range line applies to the rows after it until the next one. Empty lines and lines of
// separators alone are skipped and do not end the range.
TEST_F(TemplateFiles, lightReaderGroupsRowsByRangeAndKeepsTheFirstOfARow) {
    const RowsByRange rows =
        LightTemplate(AppLanguage::English)
            .readFile(fileWith(s_light_header + "\n"
                                                "v tarkel,4,78,P1,0,0,0,0\n"
                                                "Data range from,01/06/2021,08:30:00\n"
                                                "v tarkel,4,78,P2,5,0,0,0\n"
                                                ",,,,,,,\n"
                                                "\n"
                                                "v tarkel,4,78,p2,9,0,0,0\n"
                                                "Data range from,01/01/2021,hh:mm:ss\n"
                                                "i tarkel,3,77,CA,7,0,0,0\n"),
                      m_progress);
    // The rows before the first data-range line hold for every start.
    ASSERT_EQ(rows.size(), 3u);
    // The ranges come in order of time, not of the file: first the placeholder, then 1 January
    // 2021, then 1 June 2021, although June is written before January.
    auto range = rows.begin();
    EXPECT_TRUE(range->first.isPlaceholder());
    EXPECT_EQ(range->second.size(), 1u);
    ++range;
    EXPECT_EQ(range->first, (DataRangeTime{121, 0, 1, 0, 0, 0}));
    ASSERT_EQ(range->second.size(), 1u);
    EXPECT_EQ(range->second.begin()->x, 7.0);
    ++range;
    EXPECT_EQ(range->first, (DataRangeTime{121, 5, 1, 8, 30, 0}));
    ASSERT_EQ(range->second.size(), 1u);
    // "P2" and "p2" name the same electrode of the same device, so the second row, with x 9, is
    // dropped and the first, with x 5, stays.
    EXPECT_EQ(range->second.begin()->x, 5.0);
}

// The message of the row parser arrives unchanged, with no line number added, unlike the messages
// of the complete reader.
TEST_F(TemplateFiles, lightReaderPassesTheErrorOfALine) {
    const std::filesystem::path path = fileWith(
        s_light_header + "\nData range from,dd/MM/yyyy,hh:mm:ss\nv tarkel,4,78,P9,0,0,0,0\n");
    expectMessage<std::invalid_argument>(
        [&] { LightTemplate(AppLanguage::English).readFile(path, m_progress); },
        "Invalid argument for electrode number. Expected integer or CA, CB, P1, P2, P3 and "
        "received P9");
}

// The light reader answers a missing file or another header with an empty result and no exception.
// A caller that needs the reason has to ask isLightTemplate, which throws for the missing file and
// returns false for a complete header.
TEST_F(TemplateFiles, lightReaderReadsNothingOfAMissingFileOrAnotherHeader) {
    LightTemplate light(AppLanguage::English);
    EXPECT_TRUE(light.readFile(m_folder.path() / "missing.csv", m_progress).empty());
    EXPECT_TRUE(
        light.readFile(fileWith(s_complete_header + "\n2,4,78,5,0,0,0,0,0\n"), m_progress).empty());
}

TEST_F(TemplateFiles, lightReaderShowsItsProgress) {
    testsupport::ProgressSpy progress;
    LightTemplate(AppLanguage::English)
        .readFile(fileWith(s_light_header + "\nv tarkel,4,78,P1,0,0,0,0\n"), progress);
    // Calls that ask about cancelling are left out, so the test does not depend on how often the
    // reader asks. The text and the start position come before the single Step of this one-row
    // file.
    EXPECT_EQ(progress.callsWithout({"IsCancelled"}),
              (std::vector<std::string>{"SetBarText(Reading file)", "SetMarquee(on)", "SetPos(0)",
                                        "Step"}));
}

// Device types are numbers here, not names as in the light template. Empty lines and lines of
// separators are skipped, text after the ninth value is ignored, and the channel header is found
// in any case of letters.
TEST_F(TemplateFiles, completeReaderReads64BitIdsAndNoneIds) {
    const std::optional<CompleteEntries> entries =
        CompleteTemplate(AppLanguage::English)
            .readEntries(fileWith(s_complete_header +
                                  "\r\n"
                                  "2,4,78,5000000000,3,123.4,1.234e2,123.40000000,-1.5\r\n"
                                  "\r\n"
                                  ",,,,,,,,\r\n"
                                  "5,1,2,7,0,1,2,3,4 trailing text\r\n"
                                  "Device Type;File Number;Serial Number;Start Number;"
                                  "Channel Number;Id A;Id B;Id M;Id N\r\n"
                                  "2,4,78,1,3,5000000000,6,7,18446744073709551614\r\n"
                                  "2,4,78,2,1,-1,-1,-1,-1\r\n"),
                         m_progress);
    // The result has no value after a cancelled read, so this must hold before the entries are
    // used.
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->electrodes.size(), 2u);
    const CompleteElectrodeEntry& electrode = entries->electrodes[0];
    EXPECT_EQ(electrode.deviceType, 2);
    EXPECT_EQ(electrode.fileNumber, 4);
    EXPECT_EQ(electrode.serialNumber, 78);
    // The id does not fit in 32 bits, so storing it in a narrower type anywhere on the way would
    // fail here.
    EXPECT_EQ(electrode.electrodeId, 5000000000u);
    EXPECT_EQ(electrode.electrodeNumber, 3u);
    EXPECT_EQ(electrode.x, 123.4);
    EXPECT_EQ(electrode.y, 123.4);
    EXPECT_EQ(electrode.z, 123.4);
    EXPECT_EQ(electrode.depth, -1.5);
    EXPECT_EQ(entries->electrodes[1].deviceType, 5);
    ASSERT_EQ(entries->channels.size(), 2u);
    const CompleteChannelEntry& channel = entries->channels[0];
    // Start and channel numbers count from one in the file and from zero in the entry: 1 and 3
    // become 0 and 2. The electrode number above is kept as written.
    EXPECT_EQ(channel.startNumber, 0u);
    EXPECT_EQ(channel.channelNumber, 2u);
    EXPECT_EQ(channel.electrodeIds,
              (std::array<std::uint64_t, 4>{5000000000u, 6, 7, 18446744073709551614u}));
    // An id of -1 in the file means that no electrode is connected at that place.
    EXPECT_EQ(entries->channels[1].electrodeIds,
              (std::array<std::uint64_t, 4>{s_no_electrode_id, s_no_electrode_id, s_no_electrode_id,
                                            s_no_electrode_id}));
}

struct CorruptCase {
    const char* name;
    std::string lines; // after the header line
    std::string message;
};

class CompleteReaderRefuses : public TemplateFiles,
                              public testing::WithParamInterface<CorruptCase> {};

TEST_P(CompleteReaderRefuses, aCorruptLineWithItsNumber) {
    const std::filesystem::path path = fileWith(s_complete_header + "\n" + GetParam().lines);
    expectMessage<std::invalid_argument>(
        [&] { CompleteTemplate(AppLanguage::English).readEntries(path, m_progress); },
        GetParam().message);
}

// Without a channel header each line is read as an electrode line, so one with eight values fails
// for want of a ninth. The limits are tested one past the end: 4294967296 for 32 bits and 65536
// for 16. A start number of 0 is refused because starts count from one, and -2 because only -1 may
// stand for no id.
INSTANTIATE_TEST_SUITE_P(
    Lines, CompleteReaderRefuses,
    testing::Values(CorruptCase{"letterInElectrodeLine",
                                "2,4,78,5,0,1,2,3,4\n2,4,78,six,1,1,2,3,4\n" + s_channel_header +
                                    "\n2,4,78,1,1,5,5,5,5\n",
                                "Invalid electrode line 3"},
                    CorruptCase{"realReadAsChannelLine",
                                "2,4,78,5,0,12.5,2,3,4\n2,4,78,1,1,12.5,2,3\n",
                                "Invalid electrode line 3"},
                    CorruptCase{"electrodeNumberBeyond32Bits", "2,4,78,5,4294967296,1,2,3,4\n",
                                "Invalid electrode line 2"},
                    CorruptCase{"deviceTypeBeyond16Bits", "65536,4,78,5,0,1,2,3,4\n",
                                "Invalid electrode line 2"},
                    CorruptCase{"startNumberZero", s_channel_header + "\n2,4,78,0,1,5,6,7,8\n",
                                "Invalid channel line 3"},
                    CorruptCase{"idMinusTwo", s_channel_header + "\n2,4,78,1,1,-2,6,7,8\n",
                                "Invalid channel line 3"},
                    CorruptCase{"missingChannelId", s_channel_header + "\n2,4,78,1,1,5,6,7\n",
                                "Invalid channel line 3"}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

// Another header is an error for this reader, where the light reader returns an empty result.
TEST_F(TemplateFiles, completeReaderRefusesAnotherHeader) {
    const std::filesystem::path path = fileWith(s_light_header + "\n");
    expectMessage<std::runtime_error>(
        [&] { CompleteTemplate(AppLanguage::English).readEntries(path, m_progress); },
        "Bad header format");
}

TEST_F(TemplateFiles, completeReaderGivesNothingWhenCancelled) {
    testsupport::ProgressSpy cancelled(1);
    // A cancelled read gives no value at all instead of the entries read so far, so a partial
    // result cannot be taken for a whole file.
    EXPECT_FALSE(
        CompleteTemplate(AppLanguage::English)
            .readEntries(fileWith(s_complete_header + "\n2,4,78,5,0,1,2,3,4\n"), cancelled));
}

} // namespace
