/*
 * Runs whole waveform downloads against a scripted meter and checks what the downloaded object
 * holds afterwards. A test first scripts the meter's answers, then calls run, and then looks at
 * the raw pages, the decoded measures, the progress, the errors and the link. The parameterized
 * tests go through both download kinds, V and I. The failure fixture covers a transfer that cannot
 * succeed and a measure download that follows a data set on the same object.
 */
#include "recorderloader/orvex/tests/OrvexDownloadTest.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

namespace {

using devicemeter::CBlockSender;
using devicemeter::FaultSchedule;
using devicemeter::MeterFault;
using Range = ProgressRecorder::Range;

// The two times lie 600 seconds apart, so a measure that was given the other page's time is
// noticed.
constexpr std::uint32_t FIRST_TIME = 1'700'000'000;
constexpr std::uint32_t SECOND_TIME = 1'700'000'600;

// A file-header page, two data pages and, around them, two measure pages and
// the measure page of an empty slot.
std::string dataSet() {
    using namespace testsupport;
    TarkelDataPage first;
    first.records = countingTarkelRecords(0, 64, 1);
    TarkelDataPage second;
    second.records = countingTarkelRecords(64, 64, 1);
    const auto measurePage = [](int seed, std::uint32_t time) {
        return devicemeter::orvexMeasurePage(
            devicemeter::encodeOrvexZMeasure(devicemeter::distinctOrvexMeasure(seed)), time);
    };
    // Measure pages stand before, between and after the data pages, so the decoder has to look at
    // the kind of every page and cannot stop at the first data page.
    return tarkelFile({encodeTarkelHeaderPage(TarkelHeaderPage{}), measurePage(0, FIRST_TIME),
                       encodeTarkelDataPage(first),
                       devicemeter::orvexMeasurePage(devicemeter::orvexEmptySlot(272), 7),
                       encodeTarkelDataPage(second), measurePage(1, SECOND_TIME)});
}

struct UnitCase {
    const char* label;
    std::int32_t kind;
    // The answer that isV must give after a download of this kind.
    bool v;
};

// OrvexDownloadTest is a fixture already, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second ::testing::Test base.
class OrvexWaveformDownload : public OrvexDownloadTest,
                              public ::testing::WithParamInterface<UnitCase> {};

TEST_P(OrvexWaveformDownload, HoldsEveryPageAsItCame) {
    const std::string pages = dataSet();
    // The result is kept because it shows the meter's side after the run: whether the sender got
    // to its end, and which first and last values the start command carried.
    const auto download = devicemeter::scriptWaveformDownload(
        rig.meter, static_cast<std::uint32_t>(GetParam().kind), pages);
    run();
    EXPECT_EQ(dataErrors, std::vector<DataError>{});
    EXPECT_TRUE(orvex.isContainOM());
    EXPECT_FALSE(orvex.isPartial());
    EXPECT_EQ(orvex.isV(), GetParam().v);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two binary data sets.
    EXPECT_TRUE(orvex.getRawStream().str() == pages);
    EXPECT_TRUE(download.sender.finished());
    EXPECT_EQ(download.start.first(), FIRST);
    EXPECT_EQ(download.start.last(), LAST);
    // There is a single range, and it ends at the size of the data set in bytes.
    EXPECT_EQ(progress.ranges(), (std::vector<Range>{{0, static_cast<int>(pages.size()), 1}}));
}

TEST_P(OrvexWaveformDownload, DecodesTheMeasurePagesButNotTheEmptySlot) {
    devicemeter::scriptWaveformDownload(rig.meter, static_cast<std::uint32_t>(GetParam().kind),
                                        dataSet());
    run();
    const auto& measures = orvex.getZMeasures();
    // Three measure pages went in, for seed 0, the empty slot and seed 1, and two measures come
    // out in page order.
    ASSERT_EQ(measures.size(), 2u);
    EXPECT_EQ(measures[0].name, "M100");
    EXPECT_EQ(measures[0].time, FIRST_TIME);
    EXPECT_EQ(measures[0].resistivity, 101.5f);
    EXPECT_EQ(measures[1].name, "M101");
    EXPECT_EQ(measures[1].time, SECOND_TIME);
    EXPECT_EQ(measures[1].windowCharges[19], 11.5f);
    EXPECT_TRUE(orvex.getMeasures().empty());
}

TEST_P(OrvexWaveformDownload, SendsTheEndByteAfterTheTransfer) {
    devicemeter::scriptWaveformDownload(rig.meter, static_cast<std::uint32_t>(GetParam().kind),
                                        dataSet());
    run();
    // The script has no answer for the end byte, so it stays among the unhandled bytes. Comparing
    // the whole string also shows that nothing else was sent outside the script.
    EXPECT_EQ(rig.meter.unhandled(), "\x81");
    EXPECT_TRUE(linkClosed());
}

INSTANTIATE_TEST_SUITE_P(
    Units, OrvexWaveformDownload,
    ::testing::Values(UnitCase{"V", SamrelOrvex_File::RAW_DOWNLOAD_VERSION, true},
                      UnitCase{"I", SamrelOrvex_File::CURRAW_DOWNLOAD_VERSION, false}),
    [](const auto& info) { return std::string(info.param.label); });

class OrvexWaveformFailure : public OrvexDownloadTest {};

TEST_F(OrvexWaveformFailure, AFailedTransferIsReportedAndHoldsNothing) {
    CBlockSender::Script script;
    // The fault comes back at each repeat, so asking again cannot cure it and the download runs
    // into its limit of repeats.
    script.faults.add(1, MeterFault::badSum, FaultSchedule::ALWAYS);
    devicemeter::scriptWaveformDownload(rig.meter, SamrelOrvex_File::RAW_DOWNLOAD_VERSION,
                                        dataSet(), script);
    run();
    EXPECT_EQ(dataErrors, (std::vector<DataError>{{528, "Port err. too many repeats"}}));
    EXPECT_FALSE(orvex.isContainOM());
    EXPECT_EQ(orvex.getRawStream().str(), "");
    EXPECT_TRUE(orvex.getZMeasures().empty());
    // The transfer closed the link as it failed: the end byte cannot go.
    EXPECT_FALSE(endByteLast());
    EXPECT_TRUE(linkClosed());
}

TEST_F(OrvexWaveformFailure, AMeasureDownloadAfterADataSetHoldsNoPages) {
    devicemeter::scriptWaveformDownload(rig.meter, SamrelOrvex_File::RAW_DOWNLOAD_VERSION,
                                        dataSet());
    devicemeter::scriptMeasureDownload(rig.meter, 1, measures(1, 1));
    // Both downloads are scripted beforehand: the first run takes the data set, the second the
    // measures. The pages and measures of the first must be gone after the second.
    run();
    run();
    EXPECT_FALSE(orvex.isContainOM());
    EXPECT_EQ(orvex.getRawStream().str(), "");
    EXPECT_TRUE(orvex.getZMeasures().empty());
    EXPECT_EQ(orvex.getMeasures().size(), 1u);
}

} // namespace
