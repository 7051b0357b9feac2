/*
 * Builds BINX files in memory from downloaded measures, either from two lists given directly or
 * from an object that has run a download against a simulated meter. The list of measures with a
 * time is converted first, then the list without, and one progress range covers both. Names are
 * carried into the records, so the list of names shows what was converted and in which order. The
 * tests also fix what remains after a cancellation or after a measure that cannot be converted,
 * where the two lists behave differently.
 */
#include "commonkit/tests/JournalCapture.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/orvex/SamrelOrvex_File.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/devicemeter/ConnectedMeter.h"
#include "testsupport/devicemeter/OrvexMeasureRecords.h"
#include "testsupport/devicemeter/OrvexMeterScript.h"
#include "testsupport/devicemeter/ProgressRecorder.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using devicemeter::distinctOrvexMeasure;

// Encodes the fields and decodes them again, so the measure is built the way real bytes would be.
// The time is not part of the 272 bytes but is passed beside them. The default stack count is
// valid; a test passes another one to make the conversion fail.
orvex::TZMeasure zMeasure(const std::string& name, float stackCount = 3.0f) {
    auto fields = distinctOrvexMeasure(0);
    fields.name = name;
    fields.stackCount = stackCount;
    const std::string bytes = devicemeter::encodeOrvexZMeasure(fields);
    return orvex::TZMeasure::fromBytes(std::span<const char, 272>(bytes.data(), 272),
                                       1'700'006'400);
}

// The same for the 236-byte kind, which is decoded without any time.
orvex::TMeasure measure(const std::string& name, float stackCount = 3.0f) {
    auto fields = distinctOrvexMeasure(0);
    fields.name = name;
    fields.stackCount = stackCount;
    const std::string bytes = devicemeter::encodeOrvexMeasure(fields);
    return orvex::TMeasure::fromBytes(std::span<const char, 236>(bytes.data(), 236));
}

// Decoding accepts this value and the conversion to a record refuses it, so it produces a failure
// in the middle of a list.
constexpr float s_not_a_count = std::numeric_limits<float>::quiet_NaN();

std::vector<std::string> namesOf(const BINX_File& file) {
    std::vector<std::string> names;
    for (const auto& record : file.getDatas())
        names.push_back(record->record.origFile);
    return names;
}

using Names = std::vector<std::string>;

TEST(BinxFromDownload, MeasuresWithATimeComeFirst) {
    testsupport::ProgressSpy progress;
    const BINX_File file({zMeasure("Z0"), zMeasure("Z1")}, {measure("T0")}, progress);
    EXPECT_EQ(namesOf(file), (Names{"Z0", "Z1", "T0"}));
    EXPECT_EQ(file.getResults().size(), 3u);
    // The device code also tells the lists apart: 3 for a measure with a time, 1 for one without.
    EXPECT_EQ(file.getDatas()[0]->record.deviceCode, 3);
    EXPECT_EQ(file.getDatas()[2]->record.deviceCode, 1);
}

// The time is an exact multiple of 86400 s, so the serial date is the whole number 45245 and can
// be compared for equality.
TEST(BinxFromDownload, TheRecordOfAMeasureWithATimeStartsAtThatTime) {
    testsupport::ProgressSpy progress;
    const BINX_File file({zMeasure("Z0")}, {}, progress);
    ASSERT_EQ(file.getDatas().size(), 1u);
    // 1'700'006'400 s are 19676 days after 1970-01-01, day 25569 of the serial dates.
    EXPECT_EQ(file.getDatas()[0]->record.vStartDate, 25569.0 + 19676.0);
}

TEST(BinxFromDownload, StepsOncePerMeasure) {
    testsupport::ProgressSpy progress;
    const BINX_File file({zMeasure("Z0")}, {measure("T0"), measure("T1")}, progress);
    // The range is the sum of both lists, 1 + 2 = 3, and is set once. Cancellation queries are
    // filtered out because they would appear between the steps.
    EXPECT_EQ(progress.callsWithout({"IsCancelled"}),
              (Names{"SetBarText(" + std::to_string(Result_Reader::s_reading_file_text_id) + ")",
                     "SetPos(0)", "SetRange(0,3,1)", "Step", "Step", "Step"}));
}

TEST(BinxFromDownload, TheFileHasNoNameAndTheDefaultHeader) {
    testsupport::ProgressSpy progress;
    BINX_File file({zMeasure("Z0")}, {}, progress);
    EXPECT_EQ(file.getFileName(), "");
    EXPECT_EQ(file.getFileVersion(), BINX_File::m_last_version);
    EXPECT_EQ(file.getFileType(), 14);
    EXPECT_TRUE(file.getFileNamesIabOrVmn().empty());
}

// The conversion asks for the cancellation before each measure and again
// before each step.
struct CancelCase {
    // cancelAtQuery counts the queries from 1, and 0 never cancels. kept lists the names of the
    // records that must remain.
    const char* label;
    int cancelAtQuery;
    Names kept;
};

class BinxFromDownloadCancelled : public ::testing::TestWithParam<CancelCase> {};

TEST_P(BinxFromDownloadCancelled, KeepsTheRecordsBuilt) {
    ProgressRecorder progress;
    progress.cancelAtQuery(GetParam().cancelAtQuery);
    const BINX_File file({zMeasure("Z0"), zMeasure("Z1")}, {measure("T0")}, progress);
    EXPECT_EQ(namesOf(file), GetParam().kept);
}

// Each measure uses two queries: 1 and 2 for Z0, 3 and 4 for Z1, 5 and 6 for T0. A record is added
// before its second query, so cancelling at 2 keeps Z0 and cancelling at 4 keeps Z1. Cancelling in
// the first list also keeps the second from being converted.
INSTANTIATE_TEST_SUITE_P(Queries, BinxFromDownloadCancelled,
                         ::testing::Values(CancelCase{"BeforeTheFirstMeasure", 1, {}},
                                           CancelCase{"AfterTheFirstMeasure", 2, {"Z0"}},
                                           CancelCase{"AfterTheSecondMeasure", 4, {"Z0", "Z1"}},
                                           CancelCase{"BeforeTheFirstWithoutTime", 5, {"Z0", "Z1"}},
                                           CancelCase{"Never", 0, {"Z0", "Z1", "T0"}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(BinxFromDownload, ACancellationAfterAMeasureLeavesItsStepOut) {
    ProgressRecorder progress;
    // Query 2 falls between adding the record of Z0 and its step, so the position stays at 0
    // although the record is kept.
    progress.cancelAtQuery(2);
    const BINX_File file({zMeasure("Z0")}, {}, progress);
    EXPECT_EQ(progress.GetPos(), 0);
}

TEST(BinxFromDownload, AMeasureWithATimeThatFailsEndsItsListOnly) {
    // Empties the journal of warnings left by earlier tests, so that the last check sees only
    // those of this conversion.
    drainJournal(Journal::Severity::warning);
    testsupport::ProgressSpy progress;
    // Z1 fails and Z2 is given up with it, yet the second list is still converted in full.
    const BINX_File file({zMeasure("Z0"), zMeasure("Z1", s_not_a_count), zMeasure("Z2")},
                         {measure("T0"), measure("T1")}, progress);
    EXPECT_EQ(namesOf(file), (Names{"Z0", "T0", "T1"}));
    EXPECT_EQ(drainJournal(Journal::Severity::warning),
              Names{"measure 1 not converted: invalid stack count\n"});
}

TEST(BinxFromDownload, AMeasureWithoutTimeThatFailsEndsTheConversion) {
    drainJournal(Journal::Severity::warning);
    testsupport::ProgressSpy progress;
    // The index in the warning is zero-based within its own list: T1 is reported as measure 1
    // although it is the third one overall. What was converted before it stays in the file.
    const BINX_File file({zMeasure("Z0")},
                         {measure("T0"), measure("T1", s_not_a_count), measure("T2")}, progress);
    EXPECT_EQ(namesOf(file), (Names{"Z0", "T0"}));
    EXPECT_EQ(drainJournal(Journal::Severity::warning),
              Names{"measure 1 not converted: invalid stack count\n"});
}

// The download's own measures, through a simulated meter.
class BinxFromOrvexDownload : public ::testing::Test {
protected:
    // Kind 1 sends the encoding without a time, any other value the one with it. Measures are
    // numbered from 1 while the field sets start at 0, so measure 1 is named M100.
    void download(std::uint32_t kind, std::size_t count) {
        std::vector<devicemeter::MeasureSender::Measure> measures;
        for (std::size_t k = 0; k < count; ++k) {
            const auto fields = distinctOrvexMeasure(static_cast<int>(k));
            measures.push_back({static_cast<std::uint32_t>(k + 1),
                                kind == 1 ? devicemeter::encodeOrvexMeasure(fields)
                                          : devicemeter::encodeOrvexZMeasure(fields),
                                1'700'000'000});
        }
        // The meter must have its script before the download starts, since the replies come from
        // it.
        devicemeter::scriptMeasureDownload(rig.meter, kind, measures);
        orvex.download(1, static_cast<std::uint32_t>(count), progress, "*");
    }

    // Declared before orvex, whose initializer uses the clock of this object; members are
    // initialized in declaration order.
    ConnectedMeter rig;
    ProgressRecorder progress;
    SamrelOrvex_File orvex{[](TPortVirt::TypePort) { return false; },
                           [] {},
                           [] { return true; },
                           [](int, const std::string&) {},
                           TPortVirt::TypePort::usb,
                           "Orvex",
                           rig.clock};
};

TEST_F(BinxFromOrvexDownload, TakesTheMeasuresOfTheDownload) {
    download(3, 2);
    const BINX_File file(orvex);
    EXPECT_EQ(namesOf(file), (Names{"M100", "M101"}));
}

TEST_F(BinxFromOrvexDownload, ReportsItsProgress) {
    download(1, 3);
    testsupport::ProgressSpy spy;
    const BINX_File file(orvex, spy);
    EXPECT_EQ(namesOf(file), (Names{"M100", "M101", "M102"}));
    // This spy is passed to the conversion only, so the calls made during the download are not
    // counted. The six are the text, the position, the range and three steps.
    const Names calls = spy.callsWithout({"IsCancelled"});
    EXPECT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls.at(2), "SetRange(0,3,1)");
}

} // namespace
