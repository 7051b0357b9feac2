/*
 * Checks the getters of BINX_Data against the fields of its record. A table case fills a
 * BinxRecord, which is then written to a stream and read back, and checks the answers of the
 * result, so it covers storage as well as the rule of the getter. The injection modes and the PPS
 * flags go the same way with suites of their own. The last tests work on a BINX_Data in memory and
 * cover the grid origin as a geographic point, the window setters, the defaults and copying.
 */
#include "recorderloader/binx/BINX_Data.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using E = ElectrodeName;

// A record set up in memory, then written and read back, so that the
// answers come from a record as a file gives it (with its window count).
BINX_Data readBack(const BinxRecord& record) {
    // A field that is left out on writing, or written too narrow, comes back changed, so a case
    // can fail here even though its getter is right.
    BINX_Data built;
    built.record = record;
    std::ostringstream out;
    built.writeToFile(out);
    std::istringstream in(out.str());
    return BINX_Data(in, {});
}

// One row of a table. The label becomes part of the test name, so it has to be unique within its
// table and made of letters and digits. The check gets a const object and can therefore use const
// getters only.
struct AccessorCase {
    const char* label;
    std::function<void(BinxRecord&)> set;
    std::function<void(const BINX_Data&)> check;
};

class BinxDataAccessorsTest : public ::testing::TestWithParam<AccessorCase> {};

TEST_P(BinxDataAccessorsTest, AnswersFromTheRecordFields) {
    // Each case starts from the default record and sets just the fields it is about; the cases on
    // defaults set nothing at all.
    BinxRecord record;
    GetParam().set(record);
    GetParam().check(readBack(record));
}

// Two halves, the V and the I side: both flags give the same answer.
template <class Getter> void expectForBothFlags(Getter getter, double expected) {
    // Integer answers are compared as double, which is exact for values of this size, such as -3
    // or 15000.
    EXPECT_EQ(getter(true), expected);
    EXPECT_EQ(getter(false), expected);
}

// Some one-line cases hold a rule. Ignore is set with 2, so values other than 1 count as set.
// VDelayInTenths stores 205 and is answered with 20, the fraction being cut, not rounded. The two
// VEnd cases count samples up to the same 80 ms: 8 samples at code 10 (10 ms) and 80 at code 13 (1
// ms).
const std::vector<AccessorCase> plainFieldCases = {
    {"Ignore", [](BinxRecord& r) { r.ignore = 2; },
     [](const BINX_Data& d) { EXPECT_TRUE(d.getIgnore()); }},
    {"NotIgnoredByDefault", [](BinxRecord&) {},
     [](const BINX_Data& d) {
         EXPECT_FALSE(d.getIgnore());
         // There is no flag field behind this one: the answer depends on m itself, and the next
         // case shows 9999.0 as a value that marks it as ignored.
         EXPECT_FALSE(d.getIgnoreM());
     }},
    {"IgnoredM", [](BinxRecord& r) { r.m = 9999.0; },
     [](const BINX_Data& d) { EXPECT_TRUE(d.getIgnoreM()); }},
    {"WaterFields",
     [](BinxRecord& r) {
         // The float values in these tables, such as 2.5 and 30.5, are exact in binary, so they
         // equal the double literals in the checks. A value like 0.1f would not equal 0.1.
         r.waterDepth = 2.5f;
         r.waterResistivity = 30.5f;
         r.spacing10cm = 12;
         r.sounderOffsetCm = 34;
         r.delayBeforeAcquisition = 56;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.waterDepth(), 2.5);
         EXPECT_EQ(d.waterResistivity(), 30.5);
         EXPECT_EQ(d.spacing10cm(), 12);
         EXPECT_EQ(d.offsetSounderCm(), 34);
         EXPECT_EQ(d.delayBeforeAcquisition(), 56);
     }},
    {"TransmitterStatus",
     [](BinxRecord& r) {
         r.txStatus.setStatRegC(0x11);
         r.txStatus.setStatRegI(0x22);
         r.txStatus.setStatRegP(0x33);
         // Every second flag is set, so a getter that answers for its neighbour is caught.
         r.txStatus.setEmergency(true);
         r.txStatus.setOpenLine(true);
         r.txStatus.setLowBattery(true);
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.statRegC(), 0x11);
         EXPECT_EQ(d.statRegI(), 0x22);
         EXPECT_EQ(d.statRegP(), 0x33);
         EXPECT_TRUE(d.hasEmergency());
         EXPECT_FALSE(d.hasOverCurrent());
         EXPECT_TRUE(d.hasOpenLine());
         EXPECT_FALSE(d.hasOverHeat());
         EXPECT_TRUE(d.hasLowBat());
     }},
    {"Samrel",
     [](BinxRecord& r) {
         r.samrelNumber = 5;
         r.numberOfSamrel = 6;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.samrelNumber(), 5u);
         EXPECT_EQ(d.getNumberOfSamrel(), 6u);
     }},
    {"TrigSyncChannelSet", [](BinxRecord& r) { r.trigSyncChannel = 3; },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.trigSyncChannel(), 3u);
         // Noise is derived from the trigger channel: a nonzero channel isn't noisy, while 0, also
         // the default, is, as the next case shows.
         EXPECT_FALSE(d.isNoisy());
     }},
    {"TrigSyncChannelZeroIsNoisy", [](BinxRecord&) {},
     [](const BINX_Data& d) { EXPECT_TRUE(d.isNoisy()); }},
    {"GainWhateverTheFlag",
     [](BinxRecord& r) {
         r.gainIndex = 4;
         r.gain = 2.5;
         r.offset = -1.25;
         r.abUsed = 1;
         r.mnUsed = 3;
         r.gapFiller = 1;
     },
     [](const BINX_Data& d) {
         // The record has one gain, one offset and one set of usage flags, not one for each side,
         // so the getters take the flag but must answer alike.
         for (const bool flag : {true, false}) {
             EXPECT_EQ(d.getGainIndex(flag), 4);
             EXPECT_EQ(d.getGain(flag), 2.5);
             EXPECT_EQ(d.getOffset(flag), -1.25);
             EXPECT_TRUE(d.isABused(flag));
             EXPECT_TRUE(d.isMNused(flag));
             EXPECT_TRUE(d.isGapFiller(flag));
         }
     }},
    {"Trig",
     [](BinxRecord& r) {
         r.trigSynchro = 7;
         r.trigOffset = 8;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getTrigSynchro(), 7u);
         EXPECT_EQ(d.getTrigOffset(), 8u);
     }},
    {"SerialsLow16Bits",
     [](BinxRecord& r) {
         // These need more than 16 bits. The getter keeps the low 16: 0x12345 becomes 0x2345 and
         // 0x6789A becomes 0x789A.
         r.vSerial = 0x12345;
         r.iSerial = 0x6789A;
         r.vUserSerial = 11;
         r.iUserSerial = 22;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getSerialNumber(true), 0x2345);
         EXPECT_EQ(d.getSerialNumber(false), 0x789A);
         EXPECT_EQ(d.getUserSerialNumber(true), 11);
         EXPECT_EQ(d.getUserSerialNumber(false), 22);
     }},
    {"StartDatesAreSerialDays",
     [](BinxRecord& r) {
         // Serial days count from 1899-12-30, with the time of day as the fraction, and 1970-01-01
         // is day 25569. So 45293.5 - 25569 = 19724.5 days, and times 86400 that is 1704196800
         // seconds. Day 1.0 lies 25568 days before 1970 and must give a negative time, not a
         // wrapped one.
         r.vStartDate = 45293.5; // 2024-01-02 12:00 UTC
         r.iStartDate = 1.0;     // 1899-12-31 00:00 UTC
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getStartTime(true), HighPrecisionTime(1'704'196'800, 0));
         EXPECT_EQ(d.getStartTime(false), HighPrecisionTime(-2'209'075'200, 0));
     }},
    {"UnitValues",
     [](BinxRecord& r) {
         r.rsCheck = 1.5;
         r.txCurrent = 2.5f;
         // A negative offset shows that the sign survives storage.
         r.gmtOffset = -3;
         r.rxBattery = 12.5f;
         r.rxTemperature = 30.25f;
         r.txBattery = 24.5f;
         r.txTemperature = 40.75f;
         r.multiTxKey = 99;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getRsCheck(), 1.5);
         expectForBothFlags([&](bool f) { return d.getTxCurrent(f); }, 2.5);
         expectForBothFlags([&](bool f) { return d.getGmtOffset(f); }, -3);
         expectForBothFlags([&](bool f) { return d.getRxBat(f); }, 12.5);
         expectForBothFlags([&](bool f) { return d.getRxTemp(f); }, 30.25);
         expectForBothFlags([&](bool f) { return d.getTxBat(f); }, 24.5);
         expectForBothFlags([&](bool f) { return d.getTxTemp(f); }, 40.75);
         expectForBothFlags([&](bool f) { return d.getMultiTxKey(f); }, 99);
     }},
    {"ReducedInputRange", [](BinxRecord& r) { r.inputRangeFlag = 2; },
     [](const BINX_Data& d) { expectForBothFlags([&](bool f) { return d.getMaxRxV(f); }, 6000); }},
    {"FullInputRange", [](BinxRecord&) {},
     [](const BINX_Data& d) { expectForBothFlags([&](bool f) { return d.getMaxRxV(f); }, 15000); }},
    {"Gps",
     [](BinxRecord& r) {
         // Four different numbers, so that neither the sides nor the axes can be swapped
         // unnoticed.
         r.vGpsX = 45.5;
         r.vGpsY = 3.25;
         r.iGpsX = 46.5;
         r.iGpsY = 4.25;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getGpsX(true), 45.5);
         EXPECT_EQ(d.getGpsY(true), 3.25);
         EXPECT_EQ(d.getGpsX(false), 46.5);
         EXPECT_EQ(d.getGpsY(false), 4.25);
         // No height is set above, and both sides answer 0.
         expectForBothFlags([&](bool f) { return d.getGpsZ(f); }, 0.0);
         // The spec isn't set by this case either: a GPS position is answered as LatLong, with
         // electrode, zone and hemisphere left at zero or false.
         const GeoSpec geoSpec = d.getGpsSpec(true);
         EXPECT_FALSE(geoSpec.get_unused_node());
         EXPECT_EQ(geoSpec.get_elec_index(), 0u);
         EXPECT_EQ(geoSpec.get_geo_type(), GeoSpec::CoordType::LatLong);
         EXPECT_FALSE(geoSpec.get_north_hemisphere());
         EXPECT_EQ(geoSpec.get_utm_zone(), 0);
         EXPECT_FALSE(d.hasSexagesimalGpsLatLong());
     }},
    {"GridOrigin",
     [](BinxRecord& r) {
         r.gridOrigin = BINX_GridGeo(1.0, 2.0, 3.0, 120.0, BINX_GeoSpec(1), 7.5, 8.5);
     },
     [](const BINX_Data& d) {
         // The stored 120.0 isn't handed out as it stands: the answer is 30.0, which is 90 less.
         // The getter with Raw in its name gives the same 30.0, not the stored number.
         EXPECT_EQ(d.getGridOrientation(true), 30.0);
         EXPECT_EQ(d.getGridOrientationRaw(false), 30.0);
         EXPECT_EQ(d.getOffsetX(true), 7.5);
         EXPECT_EQ(d.getOffsetY(false), 8.5);
     }},
    {"ElectrodeNumbersFollowTheVChannelWithoutAStoredIndex",
     [](BinxRecord& r) {
         // Only N gets an electrode index of its own, 12, and keeps it. The others have index 0
         // and fall back on a derived number: A gives 0, B gives 1, and M follows the channel, 5
         // for channel 3.
         r.vChannel = 3;
         r.quadrupole.setGeoSpec(E::N, BINX_GeoSpec(0, 1, 0, 0, 12, false));
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getElectrodeNum(E::A), 0u);
         EXPECT_EQ(d.getElectrodeNum(E::B), 1u);
         EXPECT_EQ(d.getElectrodeNum(E::M), 5u);
         EXPECT_EQ(d.getElectrodeNum(E::N), 12u);
         EXPECT_TRUE(d.hasElecNum(true));
     }},
    {"WithoutIStartEveryElectrodeIsOfV", [](BinxRecord&) {},
     [](const BINX_Data& d) {
         for (const E e : {E::A, E::B, E::M, E::N})
             EXPECT_TRUE(d.getElectrodeOfV(e));
     }},
    {"WithAnIStartAAndBAreOfI", [](BinxRecord& r) { r.iStartDate = 45000.0; },
     [](const BINX_Data& d) {
         EXPECT_FALSE(d.getElectrodeOfV(E::A));
         EXPECT_FALSE(d.getElectrodeOfV(E::B));
         EXPECT_TRUE(d.getElectrodeOfV(E::M));
         EXPECT_TRUE(d.getElectrodeOfV(E::N));
     }},
    {"ElectrodePositions",
     [](BinxRecord& r) {
         // Every field of the spec is nonzero or true, so one that gets lost between the electrode
         // and getElectrodeSpec shows up.
         r.quadrupole.setElectrode(
             E::B, BINX_Geo(1.5, 2.5, 3.5, 4.5, BINX_GeoSpec(1, 2, 'U', 31, 9, true)));
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getElectrodeX(E::B), 1.5);
         EXPECT_EQ(d.getElectrodeY(E::B), 2.5);
         EXPECT_EQ(d.getElectrodeZ(E::B), 3.5);
         EXPECT_EQ(d.getElectrodeDepth(E::B), 4.5);
         EXPECT_EQ(d.getElectrodeRawX(E::B), 1.5);
         const GeoSpec geoSpec = d.getElectrodeSpec(E::B);
         EXPECT_TRUE(geoSpec.get_unused_node());
         EXPECT_EQ(geoSpec.get_geo_type(), GeoSpec::CoordType::Utm);
         EXPECT_EQ(geoSpec.get_utm_zone(), 31);
         EXPECT_EQ(geoSpec.get_elec_index(), 9u);
         EXPECT_TRUE(geoSpec.get_north_hemisphere());
     }},
    {"SelfPotentialAndChannels",
     [](BinxRecord& r) {
         r.selfPotential = -12.5;
         r.vChannel = 4;
         r.iChannel = 1;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getSpontaneousPotential(), -12.5);
         // No error is set for this value, and the answer is 0 rather than an exception.
         EXPECT_EQ(d.getSpontaneousPotentialError(), 0.0);
         EXPECT_EQ(d.getChan(true), 4u);
         EXPECT_EQ(d.getChan(false), 1u);
         EXPECT_EQ(d.getStart(true), 0u);
         EXPECT_EQ(d.getStart(false), 0u);
     }},
    {"VDelayInTenths", [](BinxRecord& r) { r.vDelay = 205; },
     [](const BINX_Data& d) { EXPECT_EQ(d.getVDelay(), 20u); }},
    {"VEndOfThe8sPeriodAt10ms", [](BinxRecord& r) { r.samplingRateCode = 10; },
     [](const BINX_Data& d) { EXPECT_EQ(d.getVEnd(), 8u); }},
    {"VEndOfThe8sPeriodAt1ms", [](BinxRecord& r) { r.samplingRateCode = 13; },
     [](const BINX_Data& d) { EXPECT_EQ(d.getVEnd(), 80u); }},
    {"StackCountSplitsBetweenTheHalves", [](BinxRecord& r) { r.stackCount = 7; },
     [](const BINX_Data& d) {
         // The first half gets the odd stack: 7 splits into 4 and 3, so the two halves add up to
         // the stored count.
         EXPECT_EQ(d.getNStack(true), 4u);
         EXPECT_EQ(d.getNStack(false), 3u);
     }},
    {"NegativeStackCountIsNone", [](BinxRecord& r) { r.stackCount = -7; },
     [](const BINX_Data& d) {
         // The getters return unsigned counts, so a negative field has to become 0 before it could
         // wrap to a huge number.
         EXPECT_EQ(d.getNStack(true), 0u);
         EXPECT_EQ(d.getNStack(false), 0u);
     }},
    {"ValuesOfBothHalves",
     [](BinxRecord& r) {
         r.vp = -200.0;
         r.injectedCurrent = 1000.0;
         r.relativeDeviation = 1.5;
     },
     [](const BINX_Data& d) {
         // The record holds one value for both halves. The positive half answers it as stored and
         // the negative half with its sign turned: -200 gives -200 and 200, and 1000 gives 1000
         // and -1000.
         EXPECT_EQ(d.getPolarizationVoltage(true), -200.0);
         EXPECT_EQ(d.getPolarizationVoltage(false), 200.0);
         EXPECT_EQ(d.getInjectedCurrent(true), 1000.0);
         EXPECT_EQ(d.getInjectedCurrent(false), -1000.0);
         // The deviation is in percent of the voltage: 1.5 percent of 200 is 3. The factor sqrt(2)
         // fits a single half, whose error is that much larger than the error of a mean of two.
         // The result is positive although vp is negative.
         EXPECT_DOUBLE_EQ(d.getPolarizationVoltageError(true), 3.0 * std::sqrt(2.0));
         EXPECT_DOUBLE_EQ(d.getPolarizationVoltageError(false), 3.0 * std::sqrt(2.0));
         EXPECT_EQ(d.getInjectedCurrentError(true), 0.0);
     }},
    {"ColeColeWhateverTheFlags",
     [](BinxRecord& r) {
         r.coleColeM = 0.25;
         r.coleColeTau = 0.5;
         r.coleColeC = 0.75;
     },
     [](const BINX_Data& d) {
         // One stored triple serves all four combinations of polarity and slope, and the errors
         // are 0 for each of them.
         for (const bool positive : {true, false}) {
             for (const bool ascending : {true, false}) {
                 EXPECT_EQ(d.getColeColeM(positive, ascending), 0.25);
                 EXPECT_EQ(d.getColeColeTau(positive, ascending), 0.5);
                 EXPECT_EQ(d.getColeColeC(positive, ascending), 0.75);
                 EXPECT_EQ(d.getColeColeMError(positive, ascending), 0.0);
                 EXPECT_EQ(d.getColeColeTauError(positive, ascending), 0.0);
                 EXPECT_EQ(d.getColeColeCError(positive, ascending), 0.0);
             }
         }
     }},
    {"NoCurves", [](BinxRecord&) {},
     [](const BINX_Data& d) {
         // The vectors start with values in them to show that the fill methods empty their target
         // and don't leave old values in place.
         std::vector<double> curve{1.0, 2.0};
         d.fillCurve(true, false, curve);
         EXPECT_TRUE(curve.empty());
         std::vector<double> errors{1.0};
         d.fillCurveError(false, true, errors);
         EXPECT_TRUE(errors.empty());
     }},
    {"ProcessingOfADeviceResult", [](BinxRecord&) {},
     [](const BINX_Data& d) {
         // Nothing is set in the record, so these are the answers for a result that carries no
         // processing details. The two names are compared as exact text.
         EXPECT_EQ(d.getPPSOffset(), 0);
         EXPECT_EQ(d.getRxVersion(), 0);
         EXPECT_EQ(d.getFrontDetectorName(), "BTFrontDetector");
         EXPECT_EQ(d.getPSExtractor(), "AlternatingFilter");
         EXPECT_TRUE(d.getDataFilters().empty());
         EXPECT_TRUE(d.getPostProcessingFilters().empty());
         EXPECT_EQ(d.getStatFunction(), StatisticFunctionType::Average);
     }},
    {"Texts",
     [](BinxRecord& r) {
         r.origFile = "MEASURE.DAT";
         r.seqFile = "SEQ.TXT";
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getOrigFile(), "MEASURE.DAT");
         EXPECT_EQ(d.getSeqFile(), "SEQ.TXT");
     }},
    {"OverloadOnTheVSideOnly", [](BinxRecord& r) { r.overloadFlag = 5; },
     [](const BINX_Data& d) {
         // The field is a flag, not a count: 5 is still answered as one overloaded sample, and on
         // the V side alone.
         EXPECT_EQ(d.getOverloadedSamples(true), 1u);
         EXPECT_EQ(d.getOverloadedSamples(false), 0u);
     }},
    {"NoOverload", [](BinxRecord&) {},
     [](const BINX_Data& d) { EXPECT_EQ(d.getOverloadedSamples(true), 0u); }},
    {"ComputationBytes",
     [](BinxRecord& r) {
         r.polarizationComputeType = 3;
         r.computationType = 2;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getPolarizationComputeType(), PolarizationComputeType::ExpoFit);
         EXPECT_EQ(d.getComputationType(), ResultComputationType::BatchComputed);
     }},
    {"MErrorInPercent", [](BinxRecord& r) { r.mErrorUnitCode = 1; },
     [](const BINX_Data& d) { EXPECT_EQ(d.getMErrorUnit(), MErrorUnit::Percent); }},
    {"MErrorOtherwiseAbsolute", [](BinxRecord& r) { r.mErrorUnitCode = 2; },
     [](const BINX_Data& d) { EXPECT_EQ(d.getMErrorUnit(), MErrorUnit::Absolute); }},
    {"ResultIds",
     [](BinxRecord& r) {
         r.resultId = 77;
         r.associatedResultIds = {9, 3};
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getResultId(), 77u);
         // The ids are kept in a std::set, so the order in which they were given, 9 before 3, has
         // no effect.
         EXPECT_EQ(d.getAssociatedResultId(), (std::set<std::uint64_t>{3, 9}));
     }},
    {"NoResultIdByDefault", [](BinxRecord&) {},
     [](const BINX_Data& d) { EXPECT_EQ(d.getResultId(), ~std::uint64_t{0}); }},
};

// Both tables run through the same fixture. The prefix keeps this run apart from the StatusFields
// one below, and a second run under the same prefix would clash.
INSTANTIATE_TEST_SUITE_P(PlainFields, BinxDataAccessorsTest, ::testing::ValuesIn(plainFieldCases),
                         [](const ::testing::TestParamInfo<AccessorCase>& info) {
                             return info.param.label;
                         });

// The status getters answer their fields; the uint32 ones are flags when
// nonzero or keep their low byte.
const std::vector<AccessorCase> statusCases = {
    {"Values",
     [](BinxRecord& r) {
         r.vab = 400.5f;
         r.vabMaxTx = 800.0;
         r.stackMin = 3;
         r.stackMax = 9;
         r.crenErrorRho = 0.5;
         r.crenErrorM = 0.25;
         r.spacing = 5.0;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getVAB(), 400.5);
         EXPECT_EQ(d.getVABMaxTx(), 800.0);
         EXPECT_EQ(d.getStackMin(), 3u);
         EXPECT_EQ(d.getStackMax(), 9u);
         EXPECT_EQ(d.getCrenErrorRho(), 0.5);
         EXPECT_EQ(d.getCrenErrorM(), 0.25);
         EXPECT_EQ(d.getSpacing(), 5.0);
     }},
    {"Settings",
     [](BinxRecord& r) {
         // Each field gets a different number, so a getter that reads its neighbour's field fails.
         r.computeFilter = 1;
         r.vmnRequest = 2;
         r.vabRequest = 3;
         r.typeOfTxRegulation = 4;
         r.gainAuto = 5;
         r.timeSet = 6;
         r.timeMode = 7;
         r.typeOfSwitch = 8;
         r.startSynchro = 9;
         // This field is wider than its getter's answer, as are scriptCmdIndex and
         // copyOrMoveOnUsb: 0x1234 gives 0x34, 0x5678 gives 0x78 and 0x9ABC gives 0xBC.
         r.typeOfSequence = 0x1234;
         r.typeOfRemote = 10;
         r.waitRsCheck = 11;
         r.continuousSurvey = 12;
         r.continuousSurveyGps = 13;
         r.continuousSurveyMarker = 14;
         r.typeOfSyncMultiSeq = 15;
         r.scriptCmdIndex = 0x5678;
         r.copyOrMoveOnUsb = 0x9ABC;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getComputeFilter(), 1);
         EXPECT_EQ(d.getVMNRequest(), 2);
         EXPECT_EQ(d.getVABRequest(), 3);
         EXPECT_EQ(d.getTypeOfTxRegulation(), 4);
         EXPECT_TRUE(d.hasGainAuto());
         EXPECT_EQ(d.getTimeSet(), 6);
         EXPECT_EQ(d.getTimeMode(), 7);
         EXPECT_EQ(d.getTypeOfSwitch(), 8);
         EXPECT_EQ(d.getStartSynchro(), 9);
         EXPECT_EQ(d.getTypeOfSequence(), 0x34);
         EXPECT_EQ(d.getTypeOfRemote(), 10);
         EXPECT_EQ(d.getWaitRsCheck(), 11);
         EXPECT_EQ(d.getContinuousSurvey(), 12);
         EXPECT_EQ(d.getContinuousSurveyGps(), 13);
         EXPECT_EQ(d.getContinousSurveyMarker(), 14);
         EXPECT_EQ(d.getTypeOfSyncMultiSeq(), 15);
         EXPECT_EQ(d.getScriptCmdIndex(), 0x78);
         // 0xBC is 188, above 127, so the low byte has to be answered as unsigned.
         EXPECT_EQ(d.getCopyOrMoveOnUsb(), 0xBC);
     }},
    {"Counters",
     [](BinxRecord& r) {
         r.quadripoleMeasured = 1;
         r.quadripoleCount = 2;
         r.remoteQuadripoleCount = 3;
         r.gapFillerCount = 4;
         r.minInjectionCount = 5;
         r.skippedQuadripoleCount = 6;
         r.skippedElectrodeCount = 7;
         r.firstQuadripoleId = 8;
         r.lastQuadripoleId = 9;
         r.electrodeCount = 10;
         r.firstElectrodeId = 11;
         r.lastElectrodeId = 12;
         r.injectionCount = 13;
         // Negative on purpose among the counters: this id is signed, and -14 must come back as
         // -14.
         r.switchFirstElectrodeId = -14;
         r.switchLastElectrodeId = 15;
         r.txVersion = 16;
     },
     [](const BINX_Data& d) {
         EXPECT_EQ(d.getQuadripoleMeasured(), 1);
         EXPECT_EQ(d.getNQuadripole(), 2);
         EXPECT_EQ(d.getNRemoteQuadripole(), 3);
         EXPECT_EQ(d.getNGapFiller(), 4);
         EXPECT_EQ(d.getNInjectionMin(), 5);
         EXPECT_EQ(d.getNSkippedQuadripole(), 6);
         EXPECT_EQ(d.getNSkippedElectrode(), 7);
         EXPECT_EQ(d.getFirstQuadripoleId(), 8);
         EXPECT_EQ(d.getLastQuadripoleId(), 9);
         EXPECT_EQ(d.getNElectrode(), 10);
         EXPECT_EQ(d.getFirstElectrodeId(), 11);
         EXPECT_EQ(d.getLastElectrodeId(), 12);
         EXPECT_EQ(d.getNInjection(), 13);
         EXPECT_EQ(d.getSwitchFirstElectrodeId(), -14);
         EXPECT_EQ(d.getSwitchLastElectrodeId(), 15);
         EXPECT_EQ(d.getTxVersion(), 16);
     }},
    {"FlagsSet",
     [](BinxRecord& r) {
         // The byte flags are set to 3, since any value other than 0 has to read as true and not
         // just 1.
         for (std::uint8_t* byte :
              {&r.alarm, &r.shutdownRs, &r.com0Enabled, &r.com1Enabled, &r.rs485Enabled,
               &r.wifiEnabled, &r.gpsEnabled, &r.lastDataStored, &r.externalBattery, &r.switchQuosh,
               &r.externalTxBattery})
             *byte = 3;
         // 0x10000 has its low 16 bits clear. A getter that cut the word to a byte or to 16 bits
         // before testing it would answer false here.
         for (std::uint32_t* word :
              {&r.rsCheckStored, &r.rsCheckSaved, &r.txInAsked, &r.monitoring, &r.switchError})
             *word = 0x10000;
     },
     [](const BINX_Data& d) {
         EXPECT_TRUE(d.hasAlarm());
         EXPECT_TRUE(d.isShutdownRs());
         EXPECT_TRUE(d.isCom0Enabled());
         EXPECT_TRUE(d.isCom1Enabled());
         EXPECT_TRUE(d.isRS485Enabled());
         EXPECT_TRUE(d.isWifiEnabled());
         EXPECT_TRUE(d.isGpsEnabled());
         EXPECT_TRUE(d.isLastDataStored());
         EXPECT_TRUE(d.hasExternalBat());
         EXPECT_TRUE(d.isSwitchQuoshOn());
         EXPECT_TRUE(d.hasExternalTxBat());
         EXPECT_TRUE(d.isRsCheckStored());
         EXPECT_TRUE(d.isRsCheckSaved());
         EXPECT_TRUE(d.isTxInAsked());
         EXPECT_TRUE(d.isMonitoring());
         EXPECT_TRUE(d.hasSwitchError());
     }},
    {"FlagsClear", [](BinxRecord&) {},
     [](const BINX_Data& d) {
         EXPECT_FALSE(d.hasAlarm());
         EXPECT_FALSE(d.hasGainAuto());
         EXPECT_FALSE(d.isGpsEnabled());
         EXPECT_FALSE(d.isRsCheckStored());
         EXPECT_FALSE(d.hasSwitchError());
     }},
};

INSTANTIATE_TEST_SUITE_P(StatusFields, BinxDataAccessorsTest, ::testing::ValuesIn(statusCases),
                         [](const ::testing::TestParamInfo<AccessorCase>& info) {
                             return info.param.label;
                         });

// ---- the injection mode: waveform, RX only, and which IP values are given

struct ModeCase {
    // The stored byte decides both other members: up to 5 an even mode is RhoAndIP and an odd one
    // RhoOnly, and from 2 upwards the mode is RX only.
    std::uint8_t mode;
    InjectionType type;
    bool rxOnly;
};

class BinxInjectionModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(BinxInjectionModeTest, ModeGivesTheWaveformAndTheSelectedIpPart) {
    const ModeCase& c = GetParam();
    BinxRecord record;
    record.injectionMode = c.mode;
    record.m = 25.0;
    record.mError = 0.5;
    // Two windows are filled, and the record read back has a window count of two. That count sets
    // the length of the vectors expected below.
    record.windowWidths[0] = 100;
    record.windowWidths[1] = 200;
    record.windowChargeabilities[0] = 12.0;
    record.windowChargeabilities[1] = 6.0;
    const BINX_Data data = readBack(record);
    EXPECT_EQ(data.getInjectionType(), c.type);
    EXPECT_EQ(data.isRXOnly(), c.rxOnly);
    // A +, - injection gives its values for the ascending part, any other
    // for the descending part.
    const bool ascendingSelected = c.type == InjectionType::RhoOnly;
    for (const bool positive : {true, false}) {
        for (const bool ascending : {true, false}) {
            // Names the combination in a failure message, which the line number alone can't tell
            // inside the two loops.
            SCOPED_TRACE(std::string(positive ? "positive" : "negative") +
                         (ascending ? " ascending" : " descending"));
            const bool selected = ascending == ascendingSelected;
            // The record holds thousandths: 25.0 is answered as 0.025, and the windows 12.0 and
            // 6.0 as 0.012 and 0.006. The polarity has no influence; only the slope selects.
            EXPECT_EQ(data.getIp(positive, ascending), selected ? 0.025 : 0.0);
            EXPECT_EQ(data.getIpError(positive, ascending), selected ? std::sqrt(2.0) * 0.5 : 0.0);
            std::vector<double> values;
            // The part that isn't selected gives one zero for each window, not an empty vector, so
            // both parts have the same length.
            data.fillMIp(positive, ascending, values);
            const std::vector<double> expected =
                selected ? std::vector<double>{0.012, 0.006} : std::vector<double>{0.0, 0.0};
            EXPECT_EQ(values, expected);
            std::vector<double> errors;
            data.fillMIpError(positive, ascending, errors);
            // There are no errors per window to answer, so zeros are given even for the selected
            // part.
            EXPECT_EQ(errors, (std::vector<double>{0.0, 0.0}));
        }
    }
}

// 6 is the first mode without a waveform and 255 the largest a byte can hold; both are Undefined,
// yet still RX only.
INSTANTIATE_TEST_SUITE_P(Modes, BinxInjectionModeTest,
                         ::testing::Values(ModeCase{0, InjectionType::RhoAndIP, false},
                                           ModeCase{1, InjectionType::RhoOnly, false},
                                           ModeCase{2, InjectionType::RhoAndIP, true},
                                           ModeCase{3, InjectionType::RhoOnly, true},
                                           ModeCase{4, InjectionType::RhoAndIP, true},
                                           ModeCase{5, InjectionType::RhoOnly, true},
                                           ModeCase{6, InjectionType::Undefined, true},
                                           ModeCase{255, InjectionType::Undefined, true}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             // std::to_string turns the byte into an int first, so the name reads
                             // Mode0 and not a control character.
                             return "Mode" + std::to_string(info.param.mode);
                         });

// ---- PPS flags

struct PpsCase {
    std::uint8_t first;
    std::uint8_t second;
    bool lost;
};

class BinxLostPpsTest : public ::testing::TestWithParam<PpsCase> {};

TEST_P(BinxLostPpsTest, PpsIsKeptOnlyWhenBothFlagsAreSet) {
    BinxRecord record;
    record.ppsFlag1 = GetParam().first;
    record.ppsFlag2 = GetParam().second;
    EXPECT_EQ(readBack(record).getLostPPS(), GetParam().lost);
}

// Either flag missing means the PPS is lost. The pair 2 and 7 shows that a flag counts as set when
// nonzero and that the two needn't be equal.
INSTANTIATE_TEST_SUITE_P(Flags, BinxLostPpsTest,
                         ::testing::Values(PpsCase{0, 0, true}, PpsCase{1, 0, true},
                                           PpsCase{0, 1, true}, PpsCase{1, 1, false},
                                           PpsCase{2, 7, false}),
                         [](const ::testing::TestParamInfo<PpsCase>& info) {
                             // The two numbers are joined without a separator, so they need to
                             // stay at one digit each: 1 and 11 would get the same name as 11 and
                             // 1.
                             return "Flags" + std::to_string(info.param.first) +
                                    std::to_string(info.param.second);
                         });

// ---- own operations

TEST(BinxDataOwnTest, TheGridOriginIsAPointOfItsCoordinateType) {
    BINX_Data data;
    // With type 4 the first coordinate is the latitude and the second the longitude.
    data.record.gridOrigin = BINX_GridGeo(45.5, 3.25, 100.0, 0.0, BINX_GeoSpec(4), 0.0, 0.0);
    GeographicPoint point = data.getGridGeo();
    EXPECT_DOUBLE_EQ(point.latitude(), 45.5);
    EXPECT_DOUBLE_EQ(point.longitude(), 3.25);
    EXPECT_EQ(point.altitude(), 100.0);

    // With type 2 the same two places hold easting and northing, and the zone and the hemisphere
    // come from the spec. The results are compared within 1e-6, as the point needn't return them
    // to the last bit.
    data.record.gridOrigin =
        BINX_GridGeo(448251.0, 5411932.0, 50.0, 0.0, BINX_GeoSpec(0, 2, 0, 31, 0, true), 0, 0);
    point = data.getGridGeo();
    EXPECT_EQ(point.zone(), 31);
    EXPECT_TRUE(point.northHemisphere());
    EXPECT_NEAR(point.easting(), 448251.0, 1e-6);
    EXPECT_NEAR(point.northing(), 5411932.0, 1e-6);

    // Type 1 is neither of the two, so the coordinates can't be placed on the globe: the answer is
    // a default point, although numbers are stored.
    data.record.gridOrigin = BINX_GridGeo(45.5, 3.25, 100.0, 0.0, BINX_GeoSpec(1), 0.0, 0.0);
    EXPECT_EQ(data.getGridGeo(), GeographicPoint());
}

TEST(BinxDataOwnTest, WindowValuesAreSetBelowIndex20Only) {
    BINX_Data data;
    data.setMppx(3, 1.5);
    // The record has 20 windows, indexes 0 to 19. Index 20 is the first one outside and is ignored
    // without an exception.
    data.setMppx(20, 9.0);
    EXPECT_EQ(data.record.windowChargeabilities[3], 1.5);
    // More values than windows: the first 20 are taken, the last of them 19.5 at index 19, and the
    // other five must not be written past the end.
    std::vector<double> many(25);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<double>(i) + 0.5;
    data.setMppx(many);
    EXPECT_EQ(data.record.windowChargeabilities[19], 19.5);
    // A shorter vector replaces only the windows it has values for. Index 2 keeps the 2.5 of the
    // previous call, so a caller that wants the rest cleared has to do it itself.
    data.setMppx(std::vector<double>{7.0, 8.0});
    EXPECT_EQ(data.record.windowChargeabilities[0], 7.0);
    EXPECT_EQ(data.record.windowChargeabilities[1], 8.0);
    EXPECT_EQ(data.record.windowChargeabilities[2], 2.5);
}

TEST(BinxDataOwnTest, ADefaultRecordHoldsTheFormatDefaults) {
    const BINX_Data data;
    EXPECT_EQ(data.record.version, 16);
    EXPECT_EQ(BINX_Data::VERSION, 16);
    EXPECT_EQ(data.getElectrodeDisposition(), ElectrodeDisposition::Unknown);
    // The default can't be 0, since code 0 stands for a listed array; 10 is the code that reads as
    // Unknown.
    EXPECT_EQ(data.record.electrodeArrayCode, 10);
    EXPECT_EQ(data.getSampleTime(true), HighPrecisionTime::s_hundredth);
    EXPECT_EQ(data.getType(true), DeviceType_t::Unknown);
    // -1 means that no name is given. 0 wouldn't do, as it is a usable index.
    EXPECT_EQ(data.record.iNameIndex, -1);
    EXPECT_EQ(data.record.vNameIndex, -1);
    EXPECT_EQ(data.record.projectNameIndex, -1);
    // All 64 bits set stands for a result without an id.
    EXPECT_EQ(data.getResultId(), ~std::uint64_t{0});
    EXPECT_EQ(data.getComputationType(), ResultComputationType::DeviceComputed);
    EXPECT_EQ(data.getPolarizationComputeType(), PolarizationComputeType::Standard);
    EXPECT_FALSE(data.isGlobalGrid());
    EXPECT_EQ(data.getWindowCount(), 0u);
    EXPECT_TRUE(data.record.windowTable.empty());
    EXPECT_TRUE(data.getAssociatedResultId().empty());
}

TEST(BinxDataOwnTest, CopiesAreWhole) {
    BINX_Data data;
    data.record.origFile = "A.DAT";
    // operator[] creates the entry here. The at() further down throws if the copy doesn't have it.
    data.record.windowTable[{0, 1}].further = 2.0;
    data.record.associatedResultIds = {5};
    const BINX_Data copy = data;
    // The original is changed only after the copy was made, so text or a table shared between the
    // two would show in the checks below.
    data.record.origFile = "B.DAT";
    data.record.windowTable.clear();
    EXPECT_EQ(copy.getOrigFile(), "A.DAT");
    EXPECT_EQ(copy.record.windowTable.at({0, 1}).further, 2.0);
    EXPECT_EQ(copy.getAssociatedResultId(), (std::set<std::uint64_t>{5}));
}

} // namespace
