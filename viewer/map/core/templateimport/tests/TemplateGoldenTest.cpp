/*
 * Pins the light and complete template formats to exact text, in both directions. The fixture
 * prepares one survey whose content the two golden strings describe; the writer tests compare file
 * bytes with those strings, and the reader tests write the strings to disk and check the parsed
 * values. A change to the fixture's data therefore has to be carried into the golden strings and
 * into the expected rows. The last test covers writes that must fail and leave a journal entry.
 */
#include "commonkit/ProgressCallback.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "viewer/map/core/templateimport/tests/SurveyPositions.h"
#include "viewer/map/core/templates/CompleteTemplate.h"
#include "viewer/map/core/templates/LightTemplate.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Parser::Positions;
using surveypositions::SurveyPositions;

// The survey with electrode 8 (V device, number 3) moved to a position of
// every sign and fraction, and an electrode 11 of the V device (number 6)
// that no channel uses.
class TemplateGolden : public testing::Test {
protected:
    void SetUp() override {
        m_survey.setRaw(8, {123.4, -0.5, 2.25, 1.0});
        // The id is asserted because the complete golden text names electrode 11 literally; with
        // another id the writer test would fail for a reason unrelated to the writer.
        ASSERT_EQ(m_survey.project().addElectrode(surveypositions::s_v_device)->getID(), 11u);
        // Empties the journal of whatever the setup logged, so that a test counting entries sees
        // its own alone.
        drainJournal();
    }

    SurveyPositions m_survey;
    DummyProgressCallback m_progress;
};

const std::string s_light_golden =
    "device type,file number,serial number,electrode number,x,y,z,depth\r\n"
    "Data range from,dd/MM/yyyy,hh:mm:ss\r\n"
    "i tarkel,3,77,CA,-100.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "i tarkel,3,77,CB,500.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "v tarkel,4,78,P1,0.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "v tarkel,4,78,P2,123.40000000,-0.50000000,2.25000000,1.00000000\r\n"
    "v tarkel,4,78,P3,40.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "v tarkel,4,78,5,60.00000000,0.00000000,0.00000000,0.00000000\r\n";

// Electrode lines come first, then the channel header and the channel lines. Unlike the light text
// it lists electrode 11, which no channel line refers to. Start and channel numbers are written
// from 1, so the second start's third V channel reads 2,3 followed by its ids 5,6,9,10.
const std::string s_complete_golden =
    "device type,file number,serial number,electrode id,electrode number,x,y,z,depth\r\n"
    "1,3,77,1,0,-100.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "1,3,77,2,1,500.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "1,3,77,3,2,0.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "1,3,77,4,3,0.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "2,4,78,5,0,-100.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "2,4,78,6,1,500.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "2,4,78,7,2,0.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "2,4,78,8,3,123.40000000,-0.50000000,2.25000000,1.00000000\r\n"
    "2,4,78,9,4,40.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "2,4,78,10,5,60.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "2,4,78,11,6,0.00000000,0.00000000,0.00000000,0.00000000\r\n"
    "device type,file number,serial number,start number,channel number,id a,id b,id m,id n\r\n"
    "1,3,77,1,1,1,2,3,4\r\n"
    "1,3,77,2,1,1,2,3,4\r\n"
    "2,4,78,1,1,5,6,7,8\r\n"
    "2,4,78,1,2,5,6,8,9\r\n"
    "2,4,78,1,3,5,6,9,10\r\n"
    "2,4,78,2,1,5,6,7,8\r\n"
    "2,4,78,2,2,5,6,8,9\r\n"
    "2,4,78,2,3,5,6,9,10\r\n";

TEST_F(TemplateGolden, lightWriterWritesTheUsedElectrodesOfEachDevice) {
    ASSERT_TRUE(LightTemplate(AppLanguage::English)
                    .writeFile(m_survey.shared(), m_survey.file("light.csv")));
    EXPECT_EQ(testsupport::readFileBytes(m_survey.file("light.csv")), s_light_golden);
}

TEST_F(TemplateGolden, completeWriterWritesEveryElectrodeAndChannel) {
    ASSERT_TRUE(CompleteTemplate(AppLanguage::English)
                    .writeFile(m_survey.shared(), m_survey.file("complete.csv")));
    EXPECT_EQ(testsupport::readFileBytes(m_survey.file("complete.csv")), s_complete_golden);
}

// The electrode id stays 0 because a light file has no id column; sameRow compares it too, so the
// reader must leave it at 0.
PositionRow row(DeviceType_t type, std::uint16_t file, std::uint16_t serial, std::uint32_t number,
                double x, double y = 0.0, double z = 0.0, double depth = 0.0) {
    return {type, file, serial, 0, number, x, y, z, depth};
}

// Coordinates are compared exactly, without a tolerance. That suits values such as 123.4, where
// the text 123.40000000 and the literal denote the same number.
bool sameRow(const PositionRow& left, const PositionRow& right) {
    return left.deviceType == right.deviceType && left.fileNumber == right.fileNumber &&
           left.serialNumber == right.serialNumber && left.electrodeId == right.electrodeId &&
           left.electrodeNumber == right.electrodeNumber && left.x == right.x &&
           left.y == right.y && left.z == right.z && left.depth == right.depth;
}

TEST_F(TemplateGolden, lightReaderReadsTheGoldenFileBack) {
    testsupport::writeFileBytes(m_survey.file("light.csv"), s_light_golden);
    const RowsByRange rows =
        LightTemplate(AppLanguage::English).readFile(m_survey.file("light.csv"), m_progress);
    const std::vector<PositionRow> expected{
        row(DeviceType_t::ITarkel, 3, 77, 0, -100.0),
        row(DeviceType_t::ITarkel, 3, 77, 1, 500.0),
        row(DeviceType_t::VTarkel, 4, 78, 2, 0.0),
        row(DeviceType_t::VTarkel, 4, 78, 3, 123.4, -0.5, 2.25, 1.0),
        row(DeviceType_t::VTarkel, 4, 78, 4, 40.0),
        row(DeviceType_t::VTarkel, 4, 78, 5, 60.0)};
    ASSERT_EQ(rows.size(), 1u);
    // The golden text's second line holds the date pattern instead of real dates, and the rows
    // below it are expected under a single placeholder range.
    EXPECT_TRUE(rows.begin()->first.isPlaceholder());
    const PositionRows& read = rows.begin()->second;
    // Must stop the test on a mismatch, since the loop below advances the read iterator once for
    // each expected row without checking for the end.
    ASSERT_EQ(read.size(), expected.size());
    auto readRow = read.begin();
    for (const PositionRow& expectedRow : expected)
        EXPECT_TRUE(sameRow(*readRow++, expectedRow)) << expectedRow.electrodeNumber;
}

TEST_F(TemplateGolden, completeReaderReadsTheGoldenFileBack) {
    testsupport::writeFileBytes(m_survey.file("complete.csv"), s_complete_golden);
    const std::optional<CompleteEntries> entries =
        CompleteTemplate(AppLanguage::English)
            .readEntries(m_survey.file("complete.csv"), m_progress);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->electrodes.size(), 11u);
    const CompleteElectrodeEntry& moved = entries->electrodes[7];
    EXPECT_EQ(moved.deviceType, 2);
    EXPECT_EQ(moved.fileNumber, 4);
    EXPECT_EQ(moved.serialNumber, 78);
    EXPECT_EQ(moved.electrodeId, 8u);
    EXPECT_EQ(moved.electrodeNumber, 3u);
    EXPECT_EQ((std::array{moved.x, moved.y, moved.z, moved.depth}),
              (std::array{123.4, -0.5, 2.25, 1.0}));
    ASSERT_EQ(entries->channels.size(), 8u);
    // The last golden line, 2,4,78,2,3,5,6,9,10, has start 2 and channel 3 in the file, which
    // become 1 and 2 once counted from 0.
    const CompleteChannelEntry& last = entries->channels[7];
    EXPECT_EQ(last.deviceType, 2);
    EXPECT_EQ(last.startNumber, 1u);
    EXPECT_EQ(last.channelNumber, 2u);
    EXPECT_EQ(last.electrodeIds, (std::array<std::uint64_t, 4>{5, 6, 9, 10}));
}

TEST_F(TemplateGolden, aWriteThatCannotBeMadeIsReported) {
    const std::filesystem::path path = m_survey.file("missing folder") / "light.csv";
    EXPECT_FALSE(LightTemplate(AppLanguage::English).writeFile(m_survey.shared(), path));
    EXPECT_FALSE(CompleteTemplate(AppLanguage::English).writeFile(m_survey.shared(), path));
    EXPECT_FALSE(LightTemplate(AppLanguage::English).writeFile(nullptr, m_survey.file("x.csv")));
    EXPECT_FALSE(std::filesystem::exists(path));
    // One error for each of the three failed writes: two into a folder that does not exist and one
    // without a project.
    EXPECT_EQ(drainJournal(Journal::Severity::error).size(), 3u);
}

} // namespace
