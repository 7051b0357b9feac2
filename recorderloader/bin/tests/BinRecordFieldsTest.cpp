/*
 * Checks which values the accessors of Result_Reader give for a record filled with telling values.
 * record() encodes distinctRecord, writes it and reads it back, so file layout and accessors are
 * checked together. A table covers accessors whose answer fits a number, and separate tests cover
 * those that fill lists or return objects. The last test covers answers that stay fixed whatever
 * the record holds, along with the status getters. The bool argument selects the V side in some
 * accessors and the positive half in others, as the case labels tell.
 */
#include "recorderloader/bin/tests/BinFileFixture.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

using testsupport::BinRecord;

namespace {

using ::PrintTo;

// Every field of its own value, so that a field read from the wrong place,
// or answered by the wrong accessor, shows.
BinRecord distinctRecord() {
    BinRecord record;
    record.arrayCode = 11;
    // A quarter of the period: 4 * 1000 ms = 4000 ms, which the period accessors answer as 400
    // samples of 10 ms.
    record.quarterPeriodMs = 1000.0f;
    record.delayMs = 30.0f;
    // None of the checks expects a value of the keptAt fields, so one that turns up in an answer
    // points to a wrong offset.
    record.keptAt12 = 0xBEEF;
    // Two instead of one, because getIgnore has to turn this value into a plain true.
    record.ignore = 2;
    record.x = {1.5f, 2.5f, 3.5f, 4.5f};
    record.y = {5.5f, 6.5f, 7.5f, 8.5f};
    record.z = {9.5f, 10.5f, 11.5f, 12.5f};
    record.spontaneousPotential = 13.25f;
    record.polarizationVoltage = 14.75f;
    record.injectedCurrent = 15.5f;
    record.keptAt76 = 777.0f;
    record.chargeability = 16.0f;
    record.keptAt84 = 888.0f;
    record.windowWidthsMs = {50.0f, 60.0f};
    // Only two widths are set, so the third chargeability belongs to no window and 99 must not
    // appear among the answers.
    record.windowChargeabilities = {17.0f, 18.0f, 99.0f};
    record.channel = 3;
    // Sits next to the channel; getChan must still answer 3.
    record.channelHighBits = 0xA;
    record.overload = true;
    record.flagBit1 = true;
    // Stored with the opposite sense of the accessor: quiet being false makes isNoisy true.
    record.quiet = false;
    record.gapFiller = true;
    record.flagHighBits = 0xF;
    record.keptAt250 = 0xCAFE;
    record.origFile = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
    record.gpsX = 19.5f;
    record.gpsY = 20.5f;
    // Stands for 21 + 2 = 23 stacks, answered as 12 positive and 11 negative ones.
    record.storedStackCount = 21.0f;
    record.rsCheck = 22.5f;
    record.vab = 23.5f;
    // Battery voltages are stored in tenths of a volt, so 245 is answered as 24.5.
    record.txBattery = 245.0f;
    record.rxBattery = 255.0f;
    record.temperature = 26.5f;
    record.date = 45000.5; // 2023-03-15 12:00 UTC, far from the names' times
    return record;
}

HighPrecisionTime utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm calendar{};
    // std::tm counts years from 1900 and months from zero: March 2023 becomes year 123 and month
    // 2.
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    return HighPrecisionTime::fromTm(calendar);
}

class BinRecordFieldsTest : public BinFileFixture {
protected:
    // Writes and reads the file anew at each call and replaces the one the fixture holds. A
    // reference from an earlier call is dangling after the next, so a test that needs several
    // answers keeps one reference and calls this once.
    const Result_Reader& record() { return readRecord(distinctRecord()); }
};

// The answers pass through double so that one table can hold integers, flags and enumerations; the
// whole numbers used are small enough to stay exact.
struct AccessorCase {
    const char* label;
    std::function<double(const Result_Reader&)> answer;
    double expected;
};

class BinRecordAccessor : public BinRecordFieldsTest,
                          public ::testing::WithParamInterface<AccessorCase> {};

// The comparison is exact. It works because stored values such as 13.25 are held exactly by a
// float. The chargeability 0.016 needs its division by 1000 done in double, as a float result
// would not equal the literal.
TEST_P(BinRecordAccessor, AnswersItsField) {
    EXPECT_EQ(GetParam().answer(record()), GetParam().expected);
}

using R = const Result_Reader&;
// Constants at namespace scope, which the lambdas of the table can name without capturing them.
constexpr auto A = ElectrodeName::A;
constexpr auto B = ElectrodeName::B;
constexpr auto M = ElectrodeName::M;
constexpr auto N = ElectrodeName::N;

INSTANTIATE_TEST_SUITE_P(
    Fields, BinRecordAccessor,
    ::testing::Values(
        AccessorCase{"ArrayCodeElevenIsWennerSchlum",
                     [](R r) { return static_cast<double>(r.getElectrodeDisposition()); }, 9},
        AccessorCase{"Ignore", [](R r) { return double(r.getIgnore()); }, 1},
        AccessorCase{"IgnoreM", [](R r) { return double(r.getIgnoreM()); }, 0},
        AccessorCase{"Vab", [](R r) { return r.getVAB(); }, 23.5},
        AccessorCase{"GapFillerOfV", [](R r) { return double(r.isGapFiller(true)); }, 1},
        AccessorCase{"GapFillerOfI", [](R r) { return double(r.isGapFiller(false)); }, 0},
        AccessorCase{"SerialOfV", [](R r) { return double(r.getSerialNumber(true)); }, 81},
        AccessorCase{"SerialOfI", [](R r) { return double(r.getSerialNumber(false)); }, 3456},
        AccessorCase{"UserSerialOfV", [](R r) { return double(r.getUserSerialNumber(true)); }, 7},
        AccessorCase{"UserSerialOfI", [](R r) { return double(r.getUserSerialNumber(false)); }, 12},
        AccessorCase{"TypeOfV", [](R r) { return double(r.getType(true)); }, 3},
        AccessorCase{"TypeOfI", [](R r) { return double(r.getType(false)); }, 3},
        AccessorCase{"SampleTimeNs",
                     [](R r) { return double(r.getSampleTime(true).toNanoseconds()); }, 1e7},
        AccessorCase{"RsCheck", [](R r) { return r.getRsCheck(); }, 22.5},
        AccessorCase{"TxCurrentOfV", [](R r) { return r.getTxCurrent(true); }, 15.5},
        AccessorCase{"TxCurrentOfI", [](R r) { return r.getTxCurrent(false); }, 15.5},
        AccessorCase{"RxBatteryInVolts", [](R r) { return r.getRxBat(true); }, 25.5},
        AccessorCase{"TxBatteryInVolts", [](R r) { return r.getTxBat(false); }, 24.5},
        AccessorCase{"RxTemperature", [](R r) { return r.getRxTemp(true); }, 26.5},
        AccessorCase{"TxTemperature", [](R r) { return r.getTxTemp(false); }, 26.5},
        AccessorCase{"MaxRxV", [](R r) { return r.getMaxRxV(true); }, 14980},
        AccessorCase{"GpsX", [](R r) { return r.getGpsX(true); }, 19.5},
        AccessorCase{"GpsY", [](R r) { return r.getGpsY(true); }, 20.5},
        AccessorCase{"GpsZ", [](R r) { return r.getGpsZ(true); }, 0},
        AccessorCase{"ElectrodeNumA", [](R r) { return double(r.getElectrodeNum(A)); }, 0},
        AccessorCase{"ElectrodeNumB", [](R r) { return double(r.getElectrodeNum(B)); }, 1},
        AccessorCase{"ElectrodeNumMFollowsChannel",
                     [](R r) { return double(r.getElectrodeNum(M)); }, 5},
        AccessorCase{"ElectrodeNumNFollowsChannel",
                     [](R r) { return double(r.getElectrodeNum(N)); }, 6},
        AccessorCase{"XofA", [](R r) { return r.getElectrodeX(A); }, 1.5},
        AccessorCase{"XofB", [](R r) { return r.getElectrodeX(B); }, 2.5},
        AccessorCase{"XofM", [](R r) { return r.getElectrodeX(M); }, 3.5},
        AccessorCase{"XofN", [](R r) { return r.getElectrodeX(N); }, 4.5},
        AccessorCase{"YofA", [](R r) { return r.getElectrodeY(A); }, 5.5},
        AccessorCase{"YofB", [](R r) { return r.getElectrodeY(B); }, 6.5},
        AccessorCase{"YofM", [](R r) { return r.getElectrodeY(M); }, 7.5},
        AccessorCase{"YofN", [](R r) { return r.getElectrodeY(N); }, 8.5},
        AccessorCase{"ZofA", [](R r) { return r.getElectrodeZ(A); }, 9.5},
        AccessorCase{"ZofB", [](R r) { return r.getElectrodeZ(B); }, 10.5},
        AccessorCase{"ZofM", [](R r) { return r.getElectrodeZ(M); }, 11.5},
        AccessorCase{"ZofN", [](R r) { return r.getElectrodeZ(N); }, 12.5},
        AccessorCase{"RawXofN", [](R r) { return r.getElectrodeRawX(N); }, 4.5},
        AccessorCase{"DepthOfM", [](R r) { return r.getElectrodeDepth(M); }, 0},
        AccessorCase{"SpontaneousPotential", [](R r) { return r.getSpontaneousPotential(); },
                     13.25},
        AccessorCase{"ChannelOfV", [](R r) { return double(r.getChan(true)); }, 3},
        AccessorCase{"ChannelOfI", [](R r) { return double(r.getChan(false)); }, 0},
        AccessorCase{"PeriodOfV", [](R r) { return double(r.getPeriod(true)); }, 400},
        AccessorCase{"PeriodOfI", [](R r) { return double(r.getPeriod(false)); }, 400},
        AccessorCase{"PositiveStacks", [](R r) { return double(r.getNStack(true)); }, 12},
        AccessorCase{"NegativeStacks", [](R r) { return double(r.getNStack(false)); }, 11},
        AccessorCase{"VpPositive", [](R r) { return r.getPolarizationVoltage(true); }, 14.75},
        AccessorCase{"VpNegative", [](R r) { return r.getPolarizationVoltage(false); }, -14.75},
        AccessorCase{"CurrentPositive", [](R r) { return r.getInjectedCurrent(true); }, 15.5},
        AccessorCase{"CurrentNegative", [](R r) { return r.getInjectedCurrent(false); }, -15.5},
        AccessorCase{"IpDescending", [](R r) { return r.getIp(true, false); }, 0.016},
        AccessorCase{"IpNegativeDescending", [](R r) { return r.getIp(false, false); }, 0.016},
        AccessorCase{"IpAscendingIsZero", [](R r) { return r.getIp(true, true); }, 0},
        AccessorCase{"Noisy", [](R r) { return double(r.isNoisy()); }, 1},
        AccessorCase{"OverloadOfV", [](R r) { return double(r.getOverloadedSamples(true)); }, 1},
        AccessorCase{"OverloadOfI", [](R r) { return double(r.getOverloadedSamples(false)); }, 0},
        // The 8 s period's timing: V delay 1.26 s and V end 0.08 s.
        AccessorCase{"VDelayOf8s", [](R r) { return double(r.getVDelay()); }, 126},
        AccessorCase{"VEndOf8s", [](R r) { return double(r.getVEnd()); }, 8}),
    [](const ::testing::TestParamInfo<AccessorCase>& info) { return info.param.label; });

TEST_F(BinRecordFieldsTest, WindowBoundariesAndChargeabilities) {
    const Result_Reader& r = record();
    // Starts with a stray entry to show that the fill replaces the list and does not append to it.
    std::vector<std::uint64_t> boundaries{99};
    r.fillTM(boundaries);
    // The delay of 30 ms gives 3, the widths of 50 and 60 ms add 5 and 6 samples: 3, 8, 14.
    EXPECT_EQ(boundaries, (std::vector<std::uint64_t>{3, 8, 14}));
    std::vector<double> values{99.0};
    r.fillMIp(true, false, values);
    EXPECT_EQ(values, (std::vector<double>{0.017, 0.018}));
    // The ascending variant has no values of its own but still gives one zero for each window, so
    // the list keeps matching the boundaries.
    r.fillMIp(false, true, values);
    EXPECT_EQ(values, (std::vector<double>{0.0, 0.0}));
    // Put back to one stray entry, since the list already holds two zeros and a fill that did
    // nothing would pass.
    values = {99.0};
    r.fillMIpError(true, false, values);
    EXPECT_EQ(values, (std::vector<double>{0.0, 0.0}));
}

// The stored 45000.5 counts days, and its half day is noon. The names carry the times 235959 and
// 120000, so two equal answers show that neither side took its time from its name.
TEST_F(BinRecordFieldsTest, StartTimeIsTheStoredDateAwayFromTheNames) {
    EXPECT_EQ(record().getStartTime(true), utc(2023, 3, 15, 12, 0, 0));
    EXPECT_EQ(record().getStartTime(false), utc(2023, 3, 15, 12, 0, 0));
}

// The twelve letters fill the field and leave no NUL, so the reading must stop by length and not
// look for an end mark.
TEST_F(BinRecordFieldsTest, OriginalFileHasItsTwelveBytes) {
    EXPECT_EQ(record().getOrigFile(), "ABCDEFGHIJKL");
}

TEST_F(BinRecordFieldsTest, GeoSpecsOfGpsAndElectrodes) {
    const Result_Reader& r = record();
    const GeoSpec gps = r.getGpsSpec(true);
    EXPECT_EQ(gps.get_geo_type(), GeoSpec::CoordType::LatLong);
    EXPECT_EQ(gps.get_elec_index(), 0u);
    EXPECT_FALSE(gps.get_north_hemisphere());
    EXPECT_EQ(gps.get_utm_zone(), 0u);
    EXPECT_FALSE(gps.get_unused_node());
    // The index is the place of N in the order A, B, M, N. It is not the electrode number, which
    // is 6 for this record.
    const GeoSpec n = r.getElectrodeSpec(N);
    EXPECT_EQ(n.get_geo_type(), GeoSpec::CoordType::Metric);
    EXPECT_EQ(n.get_elec_index(), 3u);
    EXPECT_FALSE(n.get_north_hemisphere());
    EXPECT_EQ(n.get_utm_zone(), 0u);
}

// The counterpart of the flag cases in the table: the same accessors must answer false or zero
// here, so a constant answer cannot pass both.
TEST_F(BinRecordFieldsTest, FlagsOfTheDefaultRecordAreClear) {
    const Result_Reader& r = readRecord({});
    EXPECT_FALSE(r.getIgnore());
    EXPECT_FALSE(r.isGapFiller(true));
    EXPECT_FALSE(r.isNoisy());
    EXPECT_EQ(r.getOverloadedSamples(true), 0u);
}

// What the meter does not record: its fixed processing, no curves, and a
// status run of zeros apart from VAB and the GPS.
TEST_F(BinRecordFieldsTest, AnswersTheMetersFixedValues) {
    const Result_Reader& r = record();
    EXPECT_EQ(r.getFrontDetectorName(), "BTFrontDetector");
    EXPECT_EQ(r.getPSExtractor(), "AlternatingFilter");
    EXPECT_TRUE(r.getDataFilters().empty());
    EXPECT_TRUE(r.getPostProcessingFilters().empty());
    EXPECT_EQ(r.getSeqFile(), "");
    EXPECT_EQ(r.getInjectionType(), InjectionType::RhoAndIP);
    EXPECT_EQ(r.getPolarizationComputeType(), PolarizationComputeType::Standard);
    EXPECT_EQ(r.getStatFunction(), StatisticFunctionType::Average);
    EXPECT_TRUE(r.isRXOnly());
    EXPECT_TRUE(r.hasSexagesimalGpsLatLong());
    EXPECT_TRUE(r.getElectrodeOfV(A));
    EXPECT_FALSE(r.isMNused(true));
    EXPECT_EQ(r.getStart(true), 0u);
    EXPECT_EQ(r.getPPSOffset(), 0);
    EXPECT_EQ(r.getGmtOffset(true), 0);
    EXPECT_EQ(r.getColeColeTau(true, false), 0.0);

    // The lists in this test start with an entry because the fills must empty them: leaving a list
    // untouched would keep stale values of the caller.
    Result_Reader::StackBoundaries boundaries{{1, StackPhase::Positive}};
    r.fillStackSampleIndexes(true, boundaries);
    EXPECT_TRUE(boundaries.empty());
    std::vector<double> list{1.0};
    r.fillStackData(true, list);
    EXPECT_TRUE(list.empty());
    // Filled again, since the call before has emptied it and this check would otherwise prove
    // nothing.
    list = {1.0};
    r.fillCurve(true, false, list);
    EXPECT_TRUE(list.empty());

    // These two are the status getters with an answer other than zero, so they are checked here
    // and skipped by name in the macro below.
    EXPECT_EQ(r.getVAB(), 23.5);
    EXPECT_TRUE(r.isGpsEnabled());
#define EXPECT_STATUS_ZERO(type, name)                                                             \
    if (std::string(#name) != "getVAB" && std::string(#name) != "isGpsEnabled") {                  \
        EXPECT_EQ(r.name(), type{}) << #name;                                                      \
    }
    // Calls the macro for the getters of the list, so a getter added there is checked for zero
    // without a change here. The names are compared at run time, which means that the two skipped
    // getters must still compile in the comparison.
    SIGNALCORE_STATUS_GETTERS(EXPECT_STATUS_ZERO)
#undef EXPECT_STATUS_ZERO
}

} // namespace
