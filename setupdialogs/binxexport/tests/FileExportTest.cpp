/*
 * Exports a small project to a BINX file and checks the records field by field, in most tests
 * after the file has been written to disk and read back, so that both the export and the file
 * format are covered. The fixture stores four results whose ids the tests select from. Both forms
 * of toBinxFile are used: one takes a set of result ids, the other a map of results, which lets a
 * test put in results that the project itself does not hold. Further tests cover the progress
 * calls, the global grid, empty selections, results that are skipped and a failing lookup.
 */
#include "commonkit/tests/JournalCapture.h"
#include "setupdialogs/binxexport/ToBinxFile.h"
#include "setupdialogs/binxexport/tests/ExportTestProject.h"
#include "setupdialogs/binxexport/tests/SwappedChannels.h"
#include "testsupport/ProgressSpy.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace exporttests;

// The tests need this value just to come back unchanged from the export and the file.
constexpr auto s_software = static_cast<BINX_File::Software>(3);
using ResultMap = std::map<std::uint64_t, std::shared_ptr<ProjectInjectionResult>>;

// A V stack of 4 values whose half differences are 1 and 2 mV.
ResultPlan planOf(double vp, ResultComputationType computation,
                  PolarizationComputeType polarization) {
    ResultPlan plan;
    plan.record = recordWithVp(vp, computation, polarization);
    // Two positive samples, then two negative ones: (0.003 - 0.001) / 2 is 1 mV and (0.005 -
    // 0.001) / 2 is 2 mV. The stack curve is checked against these two values.
    plan.vStack = {0.003, 0.005, 0.001, 0.001};
    return plan;
}

// The three kinds of results on V channel 1 and I, one software result on V
// channel 2 alone, written and read back.
class FileExportTest : public testing::Test {
protected:
    // The order of the addResult calls matters: the ids rise with it, and the tests expect the
    // records in the order device, software, standard, expo.
    FileExportTest() {
        // The negative Vp is needed for the reversed stack curve that DeviceResultValues expects.
        ResultPlan device =
            planOf(-0.5, ResultComputationType::DeviceComputed, PolarizationComputeType::Standard);
        device.record.Vdelay = 6;
        device.record.Voverload = 3;
        device.record.Sp = 3.5;
        device.record.SamrelNumber = 4;
        device.record.ignore = true;
        device.record.pos.desc.M = device.record.neg.desc.M = 0.02;
        m_device = m_project.addResult(device);
        ResultPlan software = planOf(0.75, ResultComputationType::SoftwareComputed,
                                     PolarizationComputeType::Standard);
        software.record.VchanID = ids::vChannel2;
        software.record.IchanID = resulttests::s_no_channel;
        // These two flags set the result apart from the device one: the exported PPS flag becomes
        // 0 instead of 1 and the injection mode 2 instead of 0.
        software.record.lostPPS = true;
        software.record.RXOnly = true;
        m_software = m_project.addResult(software);
        // This result and the next differ in Vp and in the polarization computation but share both
        // channels, so the export can bring the values of one into the record of the other.
        m_standard = m_project.addResult(
            planOf(0.25, ResultComputationType::BatchComputed, PolarizationComputeType::Standard));
        m_expo = m_project.addResult(
            planOf(0.375, ResultComputationType::BatchComputed, PolarizationComputeType::ExpoFit));
    }

    // The file exported with the set form, written and read back.
    BINX_File exportedAndRead(const std::set<std::uint64_t>& ids) {
        // The version 2, 5, 11 given here is the one that NamesTheProjectAndTheSoftware expects. A
        // second call in one test would write to the same path again.
        DummyProgressCallback progress;
        const BINX_File file =
            om_utils::toBinxFile(m_project.shared(), ids, false, s_software, 2, 5, 11, progress);
        const std::string path = (m_project.folder() / "export.binx").string();
        file.writeToFile(path, false, 0, -1, false);
        return BINX_File(path, progress);
    }

    // Made anew for each test, so a test may change the project or its global grid without
    // touching the others.
    ExportProject m_project;
    std::uint64_t m_device = 0, m_software = 0, m_standard = 0, m_expo = 0;
};

TEST_F(FileExportTest, NamesTheProjectAndTheSoftware) {
    const BINX_File file = exportedAndRead({m_device});
    EXPECT_EQ(file.getFileNamesProject(), std::vector<std::string>{m_project.project().getName()});
    EXPECT_EQ(file.getSoftware(), s_software);
    EXPECT_EQ(file.getSoftwareVersion(), (std::array<std::int16_t, 3>{2, 5, 11}));
}

TEST_F(FileExportTest, GivesOneRecordPerResultInIdOrder) {
    // Given out of order on purpose; the set sorts the ids, and the records must follow that
    // order.
    const BINX_File file = exportedAndRead({m_expo, m_device, m_standard, m_software});
    std::vector<std::uint64_t> ids;
    for (const auto& data : file.getDatas())
        ids.push_back(data->getResultId());
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{m_device, m_software, m_standard, m_expo}));
}

TEST_F(FileExportTest, DeviceResultValues) {
    const BINX_File file = exportedAndRead({m_device});
    // Ends the test when the record is missing, as the next line indexes it.
    ASSERT_EQ(file.getDatas().size(), 1u);
    const BinxRecord& r = file.getDatas()[0]->record;
    // 0 stands for the device computation and 1 for the standard polarization, the same pair that
    // keys this result's chargeability set.
    EXPECT_EQ(r.computationType, 0);
    EXPECT_EQ(r.polarizationComputeType, 1);
    EXPECT_EQ(r.vp, -0.5);
    EXPECT_EQ(r.injectedCurrent, 2.0);
    // The M of 0.02 set on the descending parts, in mV/V.
    EXPECT_DOUBLE_EQ(r.m, 20.0);
    EXPECT_EQ(r.selfPotential, 3.5);
    EXPECT_EQ(r.overloadFlag, 3);
    // The plan's 4 stacks less the two half periods that are left out.
    EXPECT_EQ(r.stackCount, 2);
    EXPECT_EQ(r.samrelNumber, 4u);
    EXPECT_EQ(r.ignore, 1);
    EXPECT_EQ(r.ppsFlag1, 1);
    EXPECT_EQ(r.ppsFlag2, 1);
    EXPECT_EQ(r.injectionMode, 0);
    EXPECT_EQ(r.origFile, "survey.bin");
    EXPECT_EQ(r.seqFile, "sequence.seq");
    EXPECT_EQ(r.rsCheck, 2.5);
    // Device computed with a negative Vp: the curve is reversed.
    EXPECT_FLOAT_EQ(r.stackCurve[0], -1.0f);
    EXPECT_FLOAT_EQ(r.stackCurve[1], -2.0f);
    // The V stack gives two values; the curve is zero after them.
    EXPECT_EQ(r.stackCurve[2], 0.0f);
    EXPECT_EQ(r.deviceCode, 6);
    EXPECT_EQ(file.getDatas()[0]->getElectrodeDisposition(), ElectrodeDisposition::Wenner);
}

TEST_F(FileExportTest, ExportFields) {
    const BINX_File file = exportedAndRead({m_device});
    const BinxRecord& r = file.getDatas().at(0)->record;
    EXPECT_EQ(r.auxiliaryA, 3u);
    EXPECT_EQ(r.auxiliaryB, 3u);
    EXPECT_EQ(r.projectNameIndex, 0);
    // User serial, then serial, each filled up to five digits: user serial 7 and serial 81 of the
    // V unit give 00007-00081.
    EXPECT_EQ(r.keyText1, "00007-00081");
    EXPECT_EQ(r.keyText2, "00012-03456");
    EXPECT_EQ(r.mErrorUnitCode, 0);
    // The results on the same pair of channels are listed although just one of them is exported;
    // the software result lies on another V channel and is missing.
    EXPECT_EQ(r.associatedResultIds, (std::set<std::uint64_t>{m_device, m_standard, m_expo}));
    EXPECT_FALSE(r.globalGrid);
}

TEST_F(FileExportTest, AcquisitionFields) {
    const BINX_File file = exportedAndRead({m_device});
    const BinxRecord& r = file.getDatas().at(0)->record;
    // First stacks at V sample 5 and I sample 15 of 10 ms, local time: V
    // 2023-11-14 22:13:20.05 UTC at +2 h is 2023-11-15 (serial day 45245)
    // 00:13:20.05; I 22:13:10.15 UTC at +1 h is 2023-11-14 (45244) 23:13:10.15.
    EXPECT_NEAR(r.vStartDate, 45245.0 + 800.05 / 86400.0, 1e-9);
    EXPECT_NEAR(r.iStartDate, 45244.0 + 83590.15 / 86400.0, 1e-9);
    EXPECT_EQ(r.vSerial, 81u);
    EXPECT_EQ(r.vUserSerial, 7);
    EXPECT_EQ(r.iSerial, 3456u);
    EXPECT_EQ(r.iUserSerial, 12);
    // Period 4 samples of 10 ms, a quarter of it injected.
    EXPECT_EQ(r.injectionTime, 10);
    // The V delay of 6 samples at 10 ms.
    EXPECT_EQ(r.vDelay, 60);
    // The window ends 30 and 50 are samples of 10 ms. With the first window starting at sample 20,
    // the windows are 10 and 20 samples wide: start 200 ms, widths 100 and 200 ms.
    EXPECT_EQ(r.firstWindowStart, 200);
    EXPECT_EQ(r.windowWidths[0], 100);
    EXPECT_EQ(r.windowWidths[1], 200);
    EXPECT_EQ(r.samplingRateCode, 10);
    EXPECT_EQ(r.txTemperature, 41.5f);
    EXPECT_EQ(r.rxTemperature, 31.5f);
    EXPECT_EQ(r.txBattery, 24.5f);
    EXPECT_EQ(r.rxBattery, 12.5f);
    EXPECT_EQ(r.txCurrent, 2.25f);
    EXPECT_EQ(r.trigSynchro, 17u);
    EXPECT_EQ(r.crenErrorRho, 0.125);
    EXPECT_EQ(r.crenErrorM, 0.375);
    EXPECT_EQ(r.vGpsX, 45.25);
    EXPECT_EQ(r.vGpsY, 5.75);
    EXPECT_EQ(r.iGpsX, 44.5);
    EXPECT_EQ(r.iGpsY, 4.5);
}

TEST_F(FileExportTest, ChannelAndStartFields) {
    const BINX_File file = exportedAndRead({m_device});
    const BINX_Data& data = *file.getDatas().at(0);
    const BinxRecord& r = data.record;
    EXPECT_EQ(r.vChannel, 1);
    EXPECT_EQ(r.iChannel, 0);
    EXPECT_EQ(data.getMaxRxV(true), 6000.0);
    EXPECT_EQ(r.gainIndex, 3);
    EXPECT_EQ(r.gain, 2.5);
    EXPECT_EQ(r.offset, 0.75);
    EXPECT_EQ(r.gapFiller, 1);
    EXPECT_EQ(r.abUsed, 1);
    EXPECT_EQ(r.mnUsed, 0);
    EXPECT_EQ(r.stackMin, 3u);
    EXPECT_EQ(r.stackMax, 9u);
    EXPECT_EQ(r.vab, 300.5f);
    EXPECT_EQ(r.vabMaxTx, 400.5);
    EXPECT_EQ(r.trigOffset, 19u);
    EXPECT_EQ(data.statRegC(), 0x11);
    EXPECT_TRUE(data.hasEmergency());
    EXPECT_TRUE(data.hasLowBat());
    EXPECT_FALSE(data.hasOverHeat());
    EXPECT_EQ(r.computeFilter, 6);
    EXPECT_EQ(r.gainAuto, 1);
    EXPECT_EQ(r.wifiEnabled, 1);
    EXPECT_EQ(r.scriptCmdIndex, 8u);
    EXPECT_EQ(r.quadripoleCount, 40);
    EXPECT_EQ(r.electrodeCount, 48);
    EXPECT_EQ(r.spacing, 5.5);
    // From the I start.
    EXPECT_EQ(r.injectionCount, 77);
    EXPECT_EQ(r.switchFirstElectrodeId, 2);
    EXPECT_EQ(r.switchLastElectrodeId, 64);
    EXPECT_EQ(r.txVersion, 1234);
}

TEST_F(FileExportTest, GeometryFields) {
    const BINX_File file = exportedAndRead({m_device});
    const BinxRecord& r = file.getDatas().at(0)->record;
    const BINX_Geo& a = r.quadrupole.getElectrode(ElectrodeName::A);
    EXPECT_EQ(a.getX(), 500000.0);
    EXPECT_EQ(a.getY(), 5000000.0);
    EXPECT_EQ(a.getZ(), 12.5);
    EXPECT_EQ(a.getDepth(), 0.25);
    EXPECT_EQ(a.getGeoSpec().get_geo_type(), GeoSpec::CoordType::Utm);
    // The electrode index is the electrode's id in the project: A is 1, M is 3 and N is 4.
    EXPECT_EQ(a.getGeoSpec().get_elec_index(), 1u);
    const BINX_Geo& m = r.quadrupole.getElectrode(ElectrodeName::M);
    EXPECT_EQ(m.getX(), 10.0);
    EXPECT_EQ(m.getDepth(), 0.5);
    // A is in UTM and M in metric coordinates, so the coordinate type has to be kept per
    // electrode, not per quadrupole.
    EXPECT_EQ(m.getGeoSpec().get_geo_type(), GeoSpec::CoordType::Metric);
    EXPECT_EQ(m.getGeoSpec().get_elec_index(), 3u);
    EXPECT_EQ(r.quadrupole.getElectrode(ElectrodeName::N).getGeoSpec().get_elec_index(), 4u);
    EXPECT_EQ(r.quadrupole.getElectrode(ElectrodeName::B).getX(), 30.0);
    EXPECT_EQ(r.gridOrigin.getOrientation(), 90.0);
    EXPECT_EQ(r.gridOrigin.getGeoSpec().get_geo_type(), GeoSpec::CoordType::LatLong);
    EXPECT_EQ(r.gridOrigin.getLocalX(), 110.5);
    EXPECT_EQ(r.gridOrigin.getLocalY(), 220.5);
    // The factor belongs to the line with 100 m between electrodes, about 628. A spacing of 10 m,
    // as the metric x values suggest, would give about 63.
    EXPECT_NEAR(r.geometricFactor, 2.0 * 3.14159265358979 * 100.0, 5.0);
}

// Device computed (0, 1): its own values under (0, 1) only. The Duvid
// results bring each other's values.
TEST_F(FileExportTest, ChargeabilitySetsOfTheThreeKinds) {
    const BINX_File file = exportedAndRead({m_device, m_software, m_standard, m_expo});
    ASSERT_EQ(file.getDatas().size(), 4u);
    // Reduces the window table to its keys (computation, polarization) and the Vp of each set, so
    // that a whole table can be compared at once. The key is rebuilt as a pair of ints to match
    // the literals below.
    const auto keysAndVp = [](const BINX_Data& data) {
        std::map<std::pair<int, int>, double> sets;
        for (const auto& [key, set] : data.record.windowTable)
            sets[{key.first, key.second}] = set.further;
        return sets;
    };
    using Sets = std::map<std::pair<int, int>, double>;
    // The standard and expo results on the same channels add nothing to a device result.
    EXPECT_EQ(keysAndVp(*file.getDatas()[0]), (Sets{{{0, 1}, -0.5}}));
    // Its own values stand under (1, 1) and once more under (0, 1).
    EXPECT_EQ(keysAndVp(*file.getDatas()[1]), (Sets{{{0, 1}, 0.75}, {{1, 1}, 0.75}}));
    // The 0.375 under (2, 3) comes from the expo result. The standard result also has its own
    // values under (0, 1), which the expo result below does not.
    EXPECT_EQ(keysAndVp(*file.getDatas()[2]),
              (Sets{{{0, 1}, 0.25}, {{2, 1}, 0.25}, {{2, 3}, 0.375}}));
    EXPECT_EQ(keysAndVp(*file.getDatas()[3]), (Sets{{{2, 1}, 0.25}, {{2, 3}, 0.375}}));
    // The second window value, 0.5, times 1000.
    EXPECT_DOUBLE_EQ(file.getDatas()[2]->record.windowTable.at({2, 3}).windows[1], 500.0);
}

TEST_F(FileExportTest, VOnlyResultHasNoISide) {
    const BINX_File file = exportedAndRead({m_software});
    const BinxRecord& r = file.getDatas().at(0)->record;
    EXPECT_EQ(r.keyText2, "");
    EXPECT_EQ(r.iStartDate, 0.0);
    EXPECT_EQ(r.iSerial, 0u);
    EXPECT_EQ(r.iGpsX, 0.0);
    EXPECT_EQ(r.iChannel, 0);
    EXPECT_EQ(r.vChannel, 2);
    EXPECT_EQ(r.injectionCount, 41);
    EXPECT_EQ(r.associatedResultIds, std::set<std::uint64_t>{m_software});
    EXPECT_EQ(r.ppsFlag1, 0);
    EXPECT_EQ(r.injectionMode, 2);
    // The same V stack as in the device result, where this value is -1; here Vp is positive and
    // the curve keeps its sign.
    EXPECT_FLOAT_EQ(r.stackCurve[0], 1.0f);
}

TEST_F(FileExportTest, ProgressOfEachRecord) {
    testsupport::ProgressSpy progress;
    // The returned file is dropped, as the test looks at the progress calls alone. The set is
    // spelled out to pick the overload that takes ids.
    om_utils::toBinxFile(m_project.shared(), std::set<std::uint64_t>{m_device, m_software}, false,
                         s_software, 1, 0, 0, progress);
    const std::vector<std::string> calls = progress.callsWithout({"Step"});
    EXPECT_EQ(calls,
              (std::vector<std::string>{"SetBarText(Values)", "SetRange(0,36,1)", "SetPos(0)",
                                        "SetBarText(Values)", "SetRange(0,35,1)", "SetPos(0)"}));
}

TEST_F(FileExportTest, GlobalGridTurnedBy90) {
    m_project.project().updateGlobal(GeographicPoint(45.5, 5.5, 250.0, 0.0), 30.0);
    DummyProgressCallback progress;
    const BINX_File file =
        om_utils::toBinxFile(m_project.shared(), m_project.project().getAllProjectResults(), false,
                             s_software, 1, 0, 0, progress);
    ASSERT_EQ(file.getDatas().size(), 4u);
    for (const auto& data : file.getDatas()) {
        // The grid's own 90 degrees plus the 30 of the global grid.
        EXPECT_EQ(data->record.gridOrigin.getOrientation(), 120.0);
        EXPECT_TRUE(data->isGlobalGrid());
        EXPECT_EQ(data->getGridGeo().latitude(), 45.5);
        EXPECT_EQ(data->getGridGeo().longitude(), 5.5);
        EXPECT_EQ(data->getGridGeo().altitude(), 250.0);
    }
}

TEST_F(FileExportTest, EmptySelectionsGiveNoRecord) {
    DummyProgressCallback progress;
    const std::string path = (m_project.folder() / "empty.binx").string();
    // Both overloads must agree on an empty selection. Their argument types are spelled out, as
    // bare braces could mean either.
    for (const bool setForm : {true, false}) {
        const BINX_File file =
            setForm ? om_utils::toBinxFile(m_project.shared(), std::set<std::uint64_t>{}, false,
                                           s_software, 4, 3, 2, progress)
                    : om_utils::toBinxFile(m_project.shared(), ResultMap{}, false, s_software, 4, 3,
                                           2, progress);
        file.writeToFile(path, false, 0, -1, false);
        const BINX_File read(path, progress);
        EXPECT_TRUE(read.getDatas().empty());
        // The project name, software and version belong to the file, not to a record, so they must
        // survive without any record.
        EXPECT_EQ(read.getFileNamesProject(),
                  std::vector<std::string>{m_project.project().getName()});
        EXPECT_EQ(read.getSoftware(), s_software);
        EXPECT_EQ(read.getSoftwareVersion(), (std::array<std::int16_t, 3>{4, 3, 2}));
    }
}

TEST_F(FileExportTest, ResultsThatCannotBeExportedAreSkipped) {
    const auto stored = m_project.project().getProjectResult(m_standard);
    const auto vChannel = m_project.project().getProjectBareChannel(ids::vChannel1);
    // A copy that the test can add to; the keys from 100 on lie well above the four real ids.
    ResultMap results = m_project.project().getAllProjectResults();
    results[100] = nullptr;
    // Three reasons to be skipped: no result at all, a V channel that is not a project channel,
    // and a project channel without a start. The last two are otherwise complete copies of the
    // standard result.
    results[101] =
        std::make_shared<SwappedVResult>(*stored, std::make_shared<ForeignChannel>(vChannel));
    results[102] =
        std::make_shared<SwappedVResult>(*stored, std::make_shared<StartlessChannel>(*vChannel));
    DummyProgressCallback progress;
    const BINX_File file =
        om_utils::toBinxFile(m_project.shared(), results, false, s_software, 1, 0, 0, progress);
    std::vector<std::uint64_t> ids;
    for (const auto& data : file.getDatas())
        ids.push_back(data->getResultId());
    // The bad entries neither stop the export nor leave an empty record behind.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{m_device, m_software, m_standard, m_expo}));
}

// An I channel that has no results in the project.
TEST_F(FileExportTest, MissingIChannelEntryThrows) {
    ExportProject other;
    DummyProgressCallback progress;
    const ResultMap results = m_project.project().getAllProjectResults();
    try {
        om_utils::toBinxFile(other.shared(), results, false, s_software, 1, 0, 0, progress);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        // Caught by hand instead of with EXPECT_THROW, so that the text can be checked. This is
        // the wording of std::map::at in Microsoft's standard library; other libraries word it
        // differently.
        EXPECT_STREQ(error.what(), "invalid map<K, T> key");
    }
}

} // namespace

namespace {

using namespace exporttests;

// A V channel with its samples stands for the project channel under it.
TEST_F(FileExportTest, ChannelWithSamplesIsExported) {
    objecttests::StartSeries series{.pps = {true, false, true, false}, .channels = {1, 2, 3}};
    // Every channel of the start gets four samples and four overload flags, as many as there are
    // PPS flags.
    for (const std::uint64_t channel : series.channels) {
        series.samples[channel] = {0.5, 1.5, 2.5, 3.5};
        series.overloads[channel] = {false, false, false, false};
    }
    // Stored before the channel with samples is built from the project, so that there are samples
    // for it to find.
    m_project.project().writeSeries(ids::vStart, series);
    const auto stored = m_project.project().getProjectResult(m_standard);
    const auto withSamples = std::make_shared<ProjectIV_Channel>(
        m_project.project().getProjectBareChannel(ids::vChannel1), m_project.project());
    DummyProgressCallback progress;
    // The map form is needed here, since the swapped result exists outside the project and no id
    // would lead to it.
    const BINX_File file = om_utils::toBinxFile(
        m_project.shared(),
        ResultMap{{m_standard, std::make_shared<SwappedVResult>(*stored, withSamples)}}, false,
        s_software, 1, 0, 0, progress);
    ASSERT_EQ(file.getDatas().size(), 1u);
    // The same values as for the bare project channel in the tests above.
    EXPECT_EQ(file.getDatas()[0]->record.vChannel, 1);
    EXPECT_EQ(file.getDatas()[0]->record.auxiliaryA, 3u);
}

} // namespace
