/*
 * Checks measure downloads that run without trouble, for the three measure kinds. Each test queues
 * a meter script with numbered records, runs the download, and then looks at the records kept, the
 * request bytes the meter got and the moves of the progress bar. The protocol seen here is one
 * request per record, an acknowledgement that also asks for the next one, and an end marked by a
 * number above the range asked for.
 */
#include "recorderloader/orvex/tests/OrvexDownloadTest.h"

namespace {

using devicemeter::MeasureSender;
using devicemeter::MeterFault;
using Range = ProgressRecorder::Range;

struct KindCase {
    const char* label;
    std::uint32_t kind;
};

class OrvexMeasureKinds : public OrvexDownloadTest, public ::testing::WithParamInterface<KindCase> {
protected:
    std::uint32_t kind() const { return GetParam().kind; }

    // The names of the records kept, of whichever kind.
    std::vector<std::string> keptNames() const {
        // A download fills only one of the two lists, so joining them still gives the names in the
        // order of arrival.
        std::vector<std::string> names;
        for (const auto& measure : orvex.getMeasures()) {
            names.push_back(measure.name);
        }
        for (const auto& measure : orvex.getZMeasures()) {
            names.push_back(measure.name);
        }
        return names;
    }
};

TEST_P(OrvexMeasureKinds, TakesEveryRecordAndAsksForTheNextAfterEach) {
    const auto script = devicemeter::scriptMeasureDownload(rig.meter, kind(), measures(kind(), 3));
    run();
    EXPECT_EQ(dataErrors, std::vector<DataError>{});
    EXPECT_EQ(keptNames(), (std::vector<std::string>{"M100", "M101", "M102"}));
    // The first request asks for a record (15), each taken record for the next (85).
    EXPECT_EQ(script.sender.requests(), "\x0F\x55\x55\x55");
    EXPECT_TRUE(script.sender.finished());
    EXPECT_EQ(script.start.first(), FIRST);
    EXPECT_EQ(script.start.last(), LAST);
    // The explicit length 7 keeps the closing zero in the expected text; built from the literal
    // alone, the string would stop before it.
    EXPECT_EQ(script.start.text(), std::string("SITE 4\0", 7));
    EXPECT_FALSE(orvex.isContainOM());
    EXPECT_FALSE(orvex.isV());
    EXPECT_EQ(orvex.getDownloadKind(), static_cast<std::int32_t>(kind()));
}

TEST_P(OrvexMeasureKinds, KeepsTheRecordsOfItsKindOnly) {
    devicemeter::scriptMeasureDownload(rig.meter, kind(), measures(kind(), 2));
    run();
    EXPECT_EQ(orvex.getMeasures().size(), kind() == 1 ? 2u : 0u);
    EXPECT_EQ(orvex.getZMeasures().size(), kind() == 1 ? 0u : 2u);
}

TEST_P(OrvexMeasureKinds, ClosesTheLinkWithoutTheEndByteWhenTheMeterEnds) {
    devicemeter::scriptMeasureDownload(rig.meter, kind(), measures(kind(), 1));
    run();
    EXPECT_TRUE(linkClosed());
    EXPECT_FALSE(endByteLast());
    // The last byte heard is the acknowledgement of the single record. The meter then ends the
    // series itself, so the download has nothing to stop.
    EXPECT_EQ(rig.meter.heard().back(), '\x55');
}

TEST_P(OrvexMeasureKinds, MovesTheBarToEachMeasureNumber) {
    devicemeter::scriptMeasureDownload(rig.meter, kind(), measures(kind(), 3));
    run();
    // The range has 9 - 5 + 1 = 5 steps. The bar starts at 0 and then goes to the number minus
    // FIRST: measures 5, 6 and 7 give 0, 1 and 2.
    EXPECT_EQ(progress.ranges(), (std::vector<Range>{{0, LAST - FIRST + 1, 1}}));
    EXPECT_EQ(progress.positions(), (std::vector<int>{0, 0, 1, 2}));
    // The meter's first line goes second, behind its other line.
    EXPECT_EQ(progress.GetBarText(),
              devicemeter::s_orvex_second_line + devicemeter::s_orvex_first_line);
}

TEST_P(OrvexMeasureKinds, AcknowledgesAnEmptySlotWithoutKeepingIt) {
    auto list = measures(kind(), 3);
    // Only the content is emptied; the slot keeps its number 6. The bar therefore still moves to 1
    // and the meter still gets its acknowledgement, but M101 is missing from the names.
    list[1].record = devicemeter::orvexEmptySlot(list[1].record.size());
    const auto script = devicemeter::scriptMeasureDownload(rig.meter, kind(), list);
    run();
    EXPECT_EQ(keptNames(), (std::vector<std::string>{"M100", "M102"}));
    EXPECT_EQ(script.sender.requests(), "\x0F\x55\x55\x55");
    EXPECT_EQ(progress.positions(), (std::vector<int>{0, 0, 1, 2}));
}

TEST_P(OrvexMeasureKinds, AcknowledgesAnEmptySlotWhateverItsChecksum) {
    auto list = measures(kind(), 2);
    list[0].record = devicemeter::orvexEmptySlot(list[0].record.size());
    MeasureSender::Script script;
    // On a filled record a wrong sum costs a second 0x0F. Here a single 0x0F is expected, so an
    // empty slot is passed over without regard to its sum.
    script.faults.add(0, MeterFault::badSum);
    const auto download =
        devicemeter::scriptMeasureDownload(rig.meter, kind(), list, std::move(script));
    run();
    EXPECT_EQ(keptNames(), std::vector<std::string>{"M101"});
    EXPECT_EQ(download.sender.requests(), "\x0F\x55\x55");
}

INSTANTIATE_TEST_SUITE_P(Kinds, OrvexMeasureKinds,
                         ::testing::Values(KindCase{"WithoutTime", 1},
                                           KindCase{"WithTimeOfZero", 2},
                                           KindCase{"WithTimeBeforeEachRecord", 3}),
                         [](const auto& info) { return std::string(info.param.label); });

class OrvexMeasureRecords : public OrvexDownloadTest {};

TEST_F(OrvexMeasureRecords, ARecordOfTheFirstKindComesWithItsValues) {
    devicemeter::scriptMeasureDownload(rig.meter, 1, measures(1, 1));
    run();
    ASSERT_EQ(orvex.getMeasures().size(), 1u);
    const SamrelOrvex_File::TMeasure& measure = orvex.getMeasures()[0];
    EXPECT_EQ(measure.quadrupoleMeasured, 4321);
    EXPECT_EQ(measure.resistivity, 101.5f);
    EXPECT_EQ(measure.windowCharges[19], 11.0f);
    EXPECT_EQ(measure.electrodes[3].y, 40.5f);
}

TEST_F(OrvexMeasureRecords, TheTimeOfATimedRecordIsKept) {
    devicemeter::scriptMeasureDownload(rig.meter, 3, measures(3, 2));
    run();
    ASSERT_EQ(orvex.getZMeasures().size(), 2u);
    EXPECT_EQ(orvex.getZMeasures()[0].time, 1'700'000'000U);
    EXPECT_EQ(orvex.getZMeasures()[1].time, 1'700'000'001U);
    EXPECT_EQ(orvex.getZMeasures()[1].vab, 381.5f);
}

TEST_F(OrvexMeasureRecords, ARecordOfTheSecondKindHasTimeZero) {
    devicemeter::scriptMeasureDownload(rig.meter, 2, measures(2, 1));
    run();
    ASSERT_EQ(orvex.getZMeasures().size(), 1u);
    // The script was given 1'700'000'000 for this record, but records of kind 2 come without a
    // time, and the field has to read 0 instead of some leftover value.
    EXPECT_EQ(orvex.getZMeasures()[0].time, 0u);
    EXPECT_EQ(orvex.getZMeasures()[0].rxTemperature, 31.5f);
}

struct EndCase {
    const char* label;
    // A number above LAST ends the series; with LAST at 9, the smallest one is 10. The number has
    // to be compared as unsigned: 0x80000000 and 0xFFFFFFFF would be negative as signed 32-bit
    // values and would seem to lie below the range.
    std::uint32_t endNumber;
};

class OrvexMeasureEnd : public OrvexDownloadTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(OrvexMeasureEnd, EndsTheDownloadWithTheRecordsSoFar) {
    MeasureSender::Script script;
    script.endNumber = GetParam().endNumber;
    const auto download =
        devicemeter::scriptMeasureDownload(rig.meter, 2, measures(2, 2), std::move(script));
    run();
    EXPECT_EQ(orvex.getZMeasures().size(), 2u);
    EXPECT_EQ(dataErrors, std::vector<DataError>{});
    // Three requests bring two records and the end number. The end number itself is not
    // acknowledged.
    EXPECT_EQ(download.sender.requests(), "\x0F\x55\x55");
    EXPECT_TRUE(linkClosed());
}

INSTANTIATE_TEST_SUITE_P(Numbers, OrvexMeasureEnd,
                         ::testing::Values(EndCase{"AllOnes", 0xFFFFFFFF},
                                           EndCase{"OneAboveLast", orvextest::LAST + 1},
                                           EndCase{"FarAboveLast", 0x80000000}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(OrvexMeasureRecords, ANumberOfLastItselfIsARecord) {
    devicemeter::scriptMeasureDownload(rig.meter, 2, measures(2, 1, LAST));
    // The upper bound belongs to the range: number 9 is kept as a record at bar position 9 - 5 =
    // 4, while 10 would end the download.
    run();
    EXPECT_EQ(orvex.getZMeasures().size(), 1u);
    EXPECT_EQ(progress.positions().back(), static_cast<int>(LAST - FIRST));
}

struct TextCase {
    const char* label;
    std::string text;
    std::string sent;
};

class OrvexMeasureText : public OrvexDownloadTest,
                         public ::testing::WithParamInterface<TextCase> {};

TEST_P(OrvexMeasureText, GoesToTheMeterBeforeTheMeasures) {
    const auto download = devicemeter::scriptMeasureDownload(rig.meter, 1, measures(1, 1));
    run(FIRST, LAST, GetParam().text);
    EXPECT_EQ(download.start.text(), GetParam().sent);
    EXPECT_EQ(orvex.getMeasures().size(), 1u);
}

// At most 11 bytes are sent. Ten characters and their zero just fit; eleven characters fill the
// room and go without a zero; thirteen are cut to the first eleven. A single star means no text
// and gives the same lone zero as an empty string, but two stars are sent as they are. A zero
// inside the text ends it, so five bytes "AB", zero, "CD" arrive as "AB" and a zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, OrvexMeasureText,
    ::testing::Values(
        TextCase{"StarStandsForNone", "*", std::string(1, '\0')},
        TextCase{"Empty", "", std::string(1, '\0')},
        TextCase{"StarsAreText", "**", std::string("**\0", 3)},
        TextCase{"TenCharactersAndTheirZero", "ABCDEFGHIJ", std::string("ABCDEFGHIJ\0", 11)},
        TextCase{"ElevenCharactersWithoutZero", "ABCDEFGHIJK", "ABCDEFGHIJK"},
        TextCase{"ThirteenCharactersCutToEleven", "ABCDEFGHIJKLM", "ABCDEFGHIJK"},
        TextCase{"UpToAnInnerZero", std::string("AB\0CD", 5), std::string("AB\0", 3)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(OrvexMeasureRecords, ASecondDownloadReplacesTheFirstOne) {
    // The two scripts are served in order, one per run. The second run has to empty the list of
    // the first kind although it only fills the other one, or the two old records would remain.
    devicemeter::scriptMeasureDownload(rig.meter, 1, measures(1, 2));
    devicemeter::scriptMeasureDownload(rig.meter, 3, measures(3, 1));
    run();
    run();
    EXPECT_EQ(orvex.getMeasures().size(), 0u);
    EXPECT_EQ(orvex.getZMeasures().size(), 1u);
    EXPECT_EQ(orvex.getDownloadKind(), 3);
    EXPECT_EQ(dataErrors, std::vector<DataError>{});
}

} // namespace
