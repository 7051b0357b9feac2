/*
 * Checks TMQ_Data, which reads one fixed-layout record from a stream and answers for it through
 * its getters. The tests change a few fields of a default TmqRecordFields, encode it, read it back
 * and compare, so values that the reader scales, combines or derives show up as differences
 * between what is stored and what is expected. They cover the stored fields and firmware
 * differences, then the stack rebuilt from the curve points, then the electrical, time and
 * position values. Many getters take a flag for the voltage side (true) or the current side
 * (false), while others use it for the polarity.
 */
#include "commonkit/tests/JournalCapture.h"
#include "platform/exceptions/MessageException.h"
#include "readers/jnrloader/TMQ_Data.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/readerfiles/jnr/TmqEncoder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace jnrfiles;

// The stream ends with this function, so the record must have taken in all it needs by then. An
// exception from the constructor passes straight through, which the refusal tests rely on.
TMQ_Data readRecord(const std::string& bytes) {
    std::istringstream in(bytes);
    return TMQ_Data(in);
}

TMQ_Data readRecord(const TmqRecordFields& fields) {
    return readRecord(encodeTmqRecord(fields));
}

TEST(TmqRecord, ReadsEveryFieldAtItsOffset) {
    TmqRecordFields r;
    r.version = jnrVersion(2, 10200);
    // The upper half is filled with ones to show that the serial number uses only the low 16 bits.
    r.serialWord = 0xFFFF0000 | 4321;
    // Exactly 32 characters and no NUL, so the name must be read by its width and not up to a
    // terminator.
    r.origFile = "SOURCE_FILE_NAME_OF_32_BYTES_OK!";
    r.config.trigSynchro = 9;
    r.config.vabMaxTx = 900.0f;
    r.config.deviceCode = 3;
    r.sequence.file = "SEQUENCE.SEQ";
    r.sequence.quadripoles = 21;
    r.quadrupole.electrodes[1].z = 7.5;
    r.quadrupole.abUsed = true;
    // The orientation is stored in tenths: 100 comes back as 10, from the raw getter too.
    r.grid.orientation = 100.0;
    r.grid.localX = 3.0;
    r.inputRange = 1;
    r.gainIndex = 6;
    r.userSerial = 77;
    r.gmtOffset = 7200;
    r.gain = 20.0;
    r.offset = -1.5;
    // Bit 16 is the monitoring flag of the status word, the same place JnrStatusWordsTest.cpp
    // gives to isMonitoring.
    r.status = 1ull << 16;
    // Stored from 0 and answered from 1, so 4 is expected as 5 below.
    r.trigSyncChannel = 4;
    r.trigOffset = 1234;
    r.overloadedSamples = 15;
    // Stored in thousandths of the unit returned: -25 becomes -0.025. Vab is not scaled and comes
    // back as 350.
    r.sp = -25.0;
    r.vab = 350.0;
    r.rsCheck = 2.75;
    r.txBattery = 12.5f;
    r.txTemperature = 35.0f;
    r.rxBattery = 11.0f;
    r.rxTemperature = 20.5f;
    r.txVersion = 555;
    r.extension.txStatus.regC = 0x11;
    r.extension.txStatus.lowBattery = true;
    r.extension.numberOfSamrel = 3;
    r.extension.samrelNumber = 2;
    r.extension.multiTxKey = 0xABCD;
    r.extension.typeOfSyncMultiSeq = 5;
    r.extension.switchFirst = 11;
    r.extension.switchLast = 64;
    r.extension.waterDepth = 4.5f;
    r.extension.spacing10cm = 50;
    r.extension.sounderOffsetCm = 30;
    r.extension.delayBeforeAcquisition = 8;
    r.extension.waterResistivity = 0.25f;
    const TMQ_Data data = readRecord(r);
    EXPECT_EQ(data.getRxVersion(), 10200);
    EXPECT_EQ(data.getSerialNumber(true), 4321);
    EXPECT_EQ(data.getOrigFile(), "SOURCE_FILE_NAME_OF_32_BYTES_OK!");
    EXPECT_EQ(data.getTrigSynchro(), 9u);
    EXPECT_EQ(data.getVABMaxTx(), 900.0);
    EXPECT_EQ(data.getType(true), DeviceType_t::VelstQuosh);
    // The sequence file name has 12 characters and keeps its 20 padding NULs, 32 in all.
    EXPECT_EQ(data.getSeqFile(), "SEQUENCE.SEQ" + std::string(20, '\0'));
    EXPECT_EQ(data.getNQuadripole(), 21);
    EXPECT_EQ(data.getElectrodeZ(ElectrodeName::B), 7.5);
    EXPECT_TRUE(data.isABused(false));
    EXPECT_EQ(data.getGridOrientation(true), 10.0);
    EXPECT_EQ(data.getGridOrientationRaw(true), 10.0);
    EXPECT_EQ(data.getOffsetX(true), 3.0);
    EXPECT_EQ(data.getMaxRxV(true), 6000.0);
    EXPECT_EQ(data.getGainIndex(true), 6);
    // Gain, gain index and overloaded samples belong to the voltage side, so the current side
    // answers zero whatever the record holds.
    EXPECT_EQ(data.getGainIndex(false), 0);
    EXPECT_EQ(data.getUserSerialNumber(false), 77);
    EXPECT_EQ(data.getGmtOffset(true), 7200);
    EXPECT_EQ(data.getGain(true), 20.0);
    EXPECT_EQ(data.getGain(false), 0.0);
    EXPECT_EQ(data.getOffset(true), -1.5);
    EXPECT_TRUE(data.isMonitoring());
    EXPECT_FALSE(data.isGpsEnabled());
    EXPECT_EQ(data.trigSyncChannel(), 5u);
    EXPECT_EQ(data.getTrigOffset(), 1234u);
    EXPECT_EQ(data.getOverloadedSamples(true), 15u);
    EXPECT_EQ(data.getOverloadedSamples(false), 0u);
    EXPECT_EQ(data.getSpontaneousPotential(), -0.025);
    EXPECT_EQ(data.getVAB(), 350.0);
    EXPECT_EQ(data.getRsCheck(), 2.75);
    EXPECT_EQ(data.getTxBat(true), 12.5);
    EXPECT_EQ(data.getTxTemp(true), 35.0);
    EXPECT_EQ(data.getRxBat(true), 11.0);
    EXPECT_EQ(data.getRxTemp(true), 20.5);
    EXPECT_EQ(data.getTxVersion(), 555);
    EXPECT_EQ(data.statRegC(), 0x11);
    EXPECT_TRUE(data.hasLowBat());
    EXPECT_FALSE(data.hasEmergency());
    EXPECT_EQ(data.getNumberOfSamrel(), 3u);
    EXPECT_EQ(data.samrelNumber(), 2u);
    EXPECT_EQ(data.getMultiTxKey(true), 0xABCD);
    EXPECT_EQ(data.getTypeOfSyncMultiSeq(), 5);
    EXPECT_EQ(data.getSwitchFirstElectrodeId(), 11);
    EXPECT_EQ(data.getSwitchLastElectrodeId(), 64);
    EXPECT_EQ(data.waterDepth(), 4.5);
    EXPECT_EQ(data.spacing10cm(), 50);
    EXPECT_EQ(data.offsetSounderCm(), 30);
    EXPECT_EQ(data.delayBeforeAcquisition(), 8);
    EXPECT_EQ(data.waterResistivity(), 0.25);
}

TEST(TmqRecord, OldFirmwareSkipsTheExtensionBytes) {
    TmqRecordFields r;
    r.version = jnrVersion(0, 10003);
    r.curve[0] = 500.0f;
    std::string bytes = encodeTmqRecord(r);
    // Ones are written over the extension, bytes 868 to 895, so that a getter that still used them
    // would not return zero.
    bytes.replace(868, 28, std::string(28, '\xFF'));
    const TMQ_Data data = readRecord(bytes);
    EXPECT_EQ(data.getRxVersion(), 10003);
    EXPECT_EQ(data.statRegC(), 0);
    EXPECT_FALSE(data.hasOverHeat());
    EXPECT_EQ(data.getNumberOfSamrel(), 0u);
    EXPECT_EQ(data.getMultiTxKey(true), 0);
    EXPECT_EQ(data.waterDepth(), 0.0);
    EXPECT_EQ(data.getSwitchLastElectrodeId(), 0);
    std::vector<double> stack;
    data.fillStackData(true, stack);
    ASSERT_FALSE(stack.empty());
    // The curve point is read correctly even though the extension is ignored, so its bytes are
    // stepped over. The sign is negative because a Vp of 0 is handled like a negative one: 500 /
    // 1000 = 0.5 is negated.
    EXPECT_DOUBLE_EQ(stack[0], -0.5); // curve point 0 / 1000, Vp 0
}

// A null refusal means that the record has to be accepted.
struct VersionCase {
    std::uint32_t version;
    const char* refusal; // the decimal of a refused word, or null
};

class TmqRecordVersion : public ::testing::TestWithParam<VersionCase> {
protected:
    // A refusal is compared with the whole journal, so it has to start empty.
    void SetUp() override { drainJournal(); }
};

TEST_P(TmqRecordVersion, AcceptsTheUnitKindsZeroToTwo) {
    TmqRecordFields r;
    r.version = GetParam().version;
    if (GetParam().refusal == nullptr) {
        // The low 24 bits are the firmware number, for example 0x2774 = 10100, and the top byte is
        // the unit kind.
        EXPECT_EQ(readRecord(r).getRxVersion(), static_cast<int>(r.version & 0xFFFFFF));
        return;
    }
    const std::string text = std::string("Not samrel file (version = ") + GetParam().refusal + ")";
    expectMessage<std::runtime_error>([&] { readRecord(r); }, text);
    EXPECT_EQ(drainJournal(), std::vector<std::string>{"TMQ_Data::TMQ_Data : " + text + "\n"});
}

// The largest firmware number, 0xFFFFFF, must not spill into the unit kind. The refused word is
// printed as a signed 32-bit number, which is why 0xFF000000 appears as -16777216.
INSTANTIATE_TEST_SUITE_P(
    Versions, TmqRecordVersion,
    ::testing::Values(VersionCase{0x00002774, nullptr}, VersionCase{0x00FFFFFF, nullptr},
                      VersionCase{0x01002774, nullptr}, VersionCase{0x02FFFFFF, nullptr},
                      VersionCase{0x03000001, "50331649"}, VersionCase{0xFF000000, "-16777216"}));

TEST(TmqRecord, RecordCutShortCannotBeRead) {
    const std::string bytes = encodeTmqRecord({});
    // The cuts at 868 and 895 fall at the start of the extension and one byte before its end.
    // Since 4095 bytes are still too few, a record takes at least 4096. A cut at 0 throws here,
    // whereas TMQ_File takes an empty file as one without records.
    for (const std::size_t cut : {0, 3, 56, 327, 868, 895, 4095}) {
        std::istringstream in(bytes.substr(0, cut));
        expectMessage<std::runtime_error>([&] { TMQ_Data data(in); }, "error reading file");
    }
}

// The stored count is two less than the number of stacks, and the positive polarity gets the odd
// one: 5 gives 7 stacks, split into 4 and 3, and -2 gives none.
struct StackCountCase {
    std::int32_t stored;
    std::uint64_t positive;
    std::uint64_t negative;
};

class TmqStackCount : public ::testing::TestWithParam<StackCountCase> {};

TEST_P(TmqStackCount, SplitsTheStacksBetweenThePolarities) {
    TmqRecordFields r;
    r.storedStacks = GetParam().stored;
    const TMQ_Data data = readRecord(r);
    EXPECT_EQ(data.getNStack(true), GetParam().positive);
    EXPECT_EQ(data.getNStack(false), GetParam().negative);
}

// With 0x7FFFFFFF the total is 2147483649, more than a signed 32-bit integer holds, so this case
// fails if the 2 is added in that type.
INSTANTIATE_TEST_SUITE_P(Counts, TmqStackCount,
                         ::testing::Values(StackCountCase{5, 4, 3}, StackCountCase{6, 4, 4},
                                           StackCountCase{0, 1, 1}, StackCountCase{-2, 0, 0},
                                           StackCountCase{0x7FFFFFFF, 0x40000001, 0x40000000}));

// --- stacks ------------------------------------------------------------------

TmqRecordFields stackRecord(std::uint8_t typeTxRx, std::uint32_t time, std::uint8_t code) {
    // Type 0 gives an injection of four phases and type 1 one of two. The time is in hundredths of
    // a second, and the code selects the sample time.
    TmqRecordFields r;
    r.config.typeTxRx = typeTxRx;
    r.config.time = time;
    r.config.samplingRate = code;
    // Each curve point holds its own index, so the value of a stack sample tells which place on
    // the curve it was taken from.
    for (std::size_t i = 0; i < 800; ++i)
        r.curve[i] = static_cast<float>(i);
    return r;
}

TEST(TmqStacks, PeriodOfAFourPhaseInjection) {
    // 4 x 10 s at 10 ms.
    const TMQ_Data data = readRecord(stackRecord(0, 1000, 10));
    // Four phases of 10 s make 40 s, and 40 s / 10 ms = 4000 samples. Without a current channel
    // the current side has no period.
    EXPECT_EQ(data.getPeriod(true), 4000u);
    EXPECT_EQ(data.getPeriod(false), 0u);
}

TEST(TmqStacks, PeriodOfTheCurrentSideWithACurrentChannel) {
    TmqRecordFields r = stackRecord(1, 1000, 9);
    // This layout includes a current channel, which gives the current side the same period as the
    // voltage side.
    r.config.channelLayout = 3;
    const TMQ_Data data = readRecord(r);
    // 2 x 10 s at 20 ms, on both sides.
    EXPECT_EQ(data.getPeriod(true), 1000u);
    EXPECT_EQ(data.getPeriod(false), 1000u);
}

TEST(TmqStacks, LongStackInterpolatesBetweenCurvePoints) {
    TmqRecordFields r = stackRecord(0, 1000, 10);
    r.vp = 10.0;
    std::vector<double> stack;
    readRecord(r).fillStackData(true, stack);
    // 4000 samples: stride 4, half 2000; curve point i holds i / 1000.
    ASSERT_EQ(stack.size(), 4000u);
    for (std::size_t j : {0, 1, 2, 3, 4, 5, 1999}) {
        // Sample 5 lies at 5 / 4 = 1.25 on the curve, between points 1 and 2, so it reads 1.25 /
        // 1000 = 0.00125, which is 5 / 4000. The second half repeats the first with its sign
        // changed.
        const double expected = static_cast<double>(j) / 4000.0;
        EXPECT_NEAR(stack[j], expected, 1e-7) << j;
        EXPECT_NEAR(stack[2000 + j], -expected, 1e-7) << j;
    }
}

TEST(TmqStacks, NegativeVpNegatesTheFirstHalf) {
    TmqRecordFields r = stackRecord(1, 400, 10);
    r.vp = -10.0;
    std::vector<double> stack;
    readRecord(r).fillStackData(true, stack);
    // 2 x 4 s at 10 ms: 800 samples, stride 1.
    ASSERT_EQ(stack.size(), 800u);
    // The curve points are kept in single precision.
    EXPECT_NEAR(stack[3], -0.003, 1e-9);
    // Sample 403 is sample 3 of the second half, which starts at 400 and has the opposite sign of
    // the first.
    EXPECT_NEAR(stack[403], 0.003, 1e-9);
}

TEST(TmqStacks, StackPastTheLastCurvePointHoldsTheLastPoint) {
    // 2 x 3201 samples at 10 ms: stride 4 and a half of 3201 samples, whose
    // last one falls on curve point 800.
    TmqRecordFields r = stackRecord(1, 3201, 10);
    r.vp = 1.0;
    std::vector<double> stack;
    readRecord(r).fillStackData(true, stack);
    ASSERT_EQ(stack.size(), 6402u);
    EXPECT_NEAR(stack[3200], 0.799, 1e-7);
    // Sample 3196 falls exactly on point 799 (3196 / 4), the last of the 800. There is no
    // following point to interpolate towards, so the samples after it depend on the clamping.
    EXPECT_NEAR(stack[3196], 0.799, 1e-7);
}

TEST(TmqStacks, StackErrorsAndTheCurrentSide) {
    const TMQ_Data data = readRecord(stackRecord(1, 400, 10));
    // The vector starts with a value so that a call that leaves its output untouched would be
    // noticed. The same goes for the boundaries below.
    std::vector<double> values = {1.0};
    data.fillStackData(false, values);
    EXPECT_TRUE(values.empty());
    data.fillStackError(true, values);
    // The error list has one zero for each stack sample, 2 x 400 = 800, so it can be paired with
    // the stack by index.
    EXPECT_EQ(values, std::vector<double>(800, 0.0));
    data.fillStackError(false, values);
    EXPECT_TRUE(values.empty());
    Result_Reader::StackBoundaries boundaries = {{1, StackPhase::Positive}};
    data.fillStackSampleIndexes(true, boundaries);
    EXPECT_TRUE(boundaries.empty());
}

TEST(TmqStacks, StackLongerThanAnyStandardPeriodIsRefused) {
    // 4 x 1000 s at 1 ms.
    const TMQ_Data data = readRecord(stackRecord(0, 100'000, 13));
    // The period itself is still answered, 4000 s / 1 ms; the limit applies when a list of that
    // length is to be filled.
    EXPECT_EQ(data.getPeriod(true), 4'000'000u);
    std::vector<double> values;
    expectMessage<std::length_error>([&] { data.fillStackData(true, values); }, "stack too long");
    expectMessage<std::length_error>([&] { data.fillStackError(true, values); }, "stack too long");
}

TEST(TmqStacks, UnknownSamplingCodeHasNoSampleTime) {
    // Both codes lead to a MessageException but with different texts, so a caller should catch the
    // type and not compare the message.
    expectMessage<MessageException>([] { readRecord(stackRecord(0, 10, 0)).getPeriod(true); },
                                    "not yet implemented");
    expectMessage<MessageException>([] { readRecord(stackRecord(0, 10, 14)).getVDelay(); },
                                    "invalid sampling rate");
}

TEST(TmqStacks, WindowPositionsAndDelays) {
    TmqRecordFields r = stackRecord(0, 200, 10);
    r.config.mDelay = 20;
    r.config.windows = {10, 20, 40};
    r.config.vDelay = 30;
    const TMQ_Data data = readRecord(r);
    std::vector<std::uint64_t> tm;
    data.fillTM(tm);
    // The positions are running sums from the delay: 20, 20 + 10 = 30, 30 + 20 = 50, 50 + 40 = 90.
    // Three windows therefore give four borders.
    EXPECT_EQ(tm, (std::vector<std::uint64_t>{20, 30, 50, 90}));
    EXPECT_EQ(data.getVDelay(), 30u);
    // Four phases of 2 s make a period of 8 s, which is why the standard 8 s entry supplies the
    // end of the voltage window.
    EXPECT_EQ(data.getVEnd(),
              InjectionFrequencyList::get8s()->getVEnd(HighPrecisionTime::s_hundredth));
}

// --- computed values -----------------------------------------------------------

TEST(TmqValues, PolarityValuesAndErrors) {
    TmqRecordFields r;
    r.vp = -250.0;
    r.in = 1500.0;
    r.vpDeviation = 2.0;
    const TMQ_Data data = readRecord(r);
    // Stored values are divided by 1000, and the second polarity is the first with its sign
    // changed. The current below follows the same rule.
    EXPECT_EQ(data.getPolarizationVoltage(true), -0.25);
    EXPECT_EQ(data.getPolarizationVoltage(false), 0.25);
    EXPECT_EQ(data.getInjectedCurrent(true), 1.5);
    EXPECT_EQ(data.getInjectedCurrent(false), -1.5);
    // The deviation is a percentage of the voltage: 0.25 x 2 x 1.4142 / 100 is about 0.00707. The
    // magnitude of Vp is used, so the error stays positive for a negative voltage.
    EXPECT_DOUBLE_EQ(data.getPolarizationVoltageError(true), 0.25 * 2.0 * std::sqrt(2.0) / 100);
    EXPECT_EQ(data.getInjectedCurrentError(true), 0.0);
}

// What one value of typeTxRx implies: which part of the decay carries the chargeability, the
// injection type, and whether the unit only receives.
struct IpCase {
    std::uint8_t typeTxRx;
    bool ascendingHoldsIp;
    InjectionType injection;
    bool rxOnly;
};

class TmqChargeability : public ::testing::TestWithParam<IpCase> {};

TEST_P(TmqChargeability, BelongsToOnePartOfTheDecay) {
    TmqRecordFields r;
    r.config.typeTxRx = GetParam().typeTxRx;
    r.config.windows = {10, 20};
    r.m = 12.0;
    r.mDeviation = 0.5;
    // Only two windows are configured, so the 99 in third place must not turn up in the lists
    // below.
    r.windowM = {8.0, 4.0, 99.0};
    const TMQ_Data data = readRecord(r);
    EXPECT_EQ(data.getInjectionType(), GetParam().injection);
    EXPECT_EQ(data.isRXOnly(), GetParam().rxOnly);
    const bool held = GetParam().ascendingHoldsIp;
    // The second argument chooses the part of the decay, and the other part answers 0. Unlike the
    // voltage, the value keeps its sign when the first argument changes.
    EXPECT_EQ(data.getIp(true, true), held ? 0.012 : 0.0);
    EXPECT_EQ(data.getIp(false, false), held ? 0.0 : 0.012);
    // The error is a percentage, as getMErrorUnit reports in FixedAnswers, so it is not divided by
    // 1000 like the value: 1.4142 x 0.5 is about 0.707.
    EXPECT_EQ(data.getIpError(true, held), std::sqrt(2.0) * 0.5);
    EXPECT_EQ(data.getIpError(true, !held), 0.0);
    std::vector<double> windows;
    data.fillMIp(true, held, windows);
    EXPECT_EQ(windows, (std::vector<double>{0.008, 0.004}));
    data.fillMIp(true, !held, windows);
    // The part without chargeability still gets one zero per window, which keeps both lists the
    // same length. It also shows that the earlier contents are replaced and not added to.
    EXPECT_EQ(windows, (std::vector<double>{0.0, 0.0}));
    data.fillMIpError(true, held, windows);
    EXPECT_EQ(windows, (std::vector<double>{0.0, 0.0}));
}

// The low bit of the type goes with the injection (0 and 2 hold the chargeability in the second
// part, 1 and 3 in the ascending one), and the next bit marks a unit that only receives.
INSTANTIATE_TEST_SUITE_P(InjectionTypes, TmqChargeability,
                         ::testing::Values(IpCase{0, false, InjectionType::RhoAndIP, false},
                                           IpCase{1, true, InjectionType::RhoOnly, false},
                                           IpCase{2, false, InjectionType::RhoAndIP, true},
                                           IpCase{3, true, InjectionType::RhoOnly, true}));

TEST(TmqValues, LostPpsUnlessBothStatusBitsAreSet) {
    // Bits 41 and 49 are getPPSStatusA and getPPSStatusB of the status word; one of them alone
    // still counts as lost. The ull suffixes give all four pairs the same type, which the braced
    // list needs.
    for (const auto& [status, lost] :
         {std::pair{0ull, true}, std::pair{1ull << 41, true}, std::pair{1ull << 49, true},
          std::pair{(1ull << 41) | (1ull << 49), false}}) {
        TmqRecordFields r;
        r.status = status;
        EXPECT_EQ(readRecord(r).getLostPPS(), lost) << status;
    }
}

TEST(TmqValues, ElectrodeNumbersAndSides) {
    TmqRecordFields r;
    r.vChannel = 4;
    // Index 1 is electrode B, and the others keep their defaults.
    r.quadrupole.electrodes[1].geoSpec.electrode = 17;
    const TMQ_Data plain = readRecord(r);
    EXPECT_EQ(plain.getElectrodeNum(ElectrodeName::A), 0u);
    EXPECT_EQ(plain.getElectrodeNum(ElectrodeName::B), 17u);
    EXPECT_EQ(plain.getElectrodeNum(ElectrodeName::M), 6u);
    EXPECT_EQ(plain.getElectrodeNum(ElectrodeName::N), 7u);
    EXPECT_TRUE(plain.getElectrodeOfV(ElectrodeName::A));
    EXPECT_EQ(plain.getChan(true), 4u);
    EXPECT_EQ(plain.getChan(false), 0u);
    // This layout adds a current channel. A and B then leave the voltage side while M stays on it,
    // and the current side reports the stored channel count, 5, as its channel.
    r.config.channelLayout = 4;
    r.config.storedChannels = 5;
    const TMQ_Data withCurrent = readRecord(r);
    EXPECT_FALSE(withCurrent.getElectrodeOfV(ElectrodeName::A));
    EXPECT_FALSE(withCurrent.getElectrodeOfV(ElectrodeName::B));
    EXPECT_TRUE(withCurrent.getElectrodeOfV(ElectrodeName::M));
    EXPECT_EQ(withCurrent.getChan(false), 5u);
}

TEST(TmqValues, StartTime) {
    const HighPrecisionTime utc(1'700'000'000, 0);
    TmqRecordFields r;
    r.gmtOffset = 3600;
    r.date = jnrUnitDate(utc, r.gmtOffset);
    EXPECT_EQ(readRecord(r).getStartTime(true), utc);
    // The counter runs at 62500 per second, so 15625 is 0.25 s. A further 37 ms is taken off,
    // which puts the start 213 ms after utc; with the counter left at its default the start is
    // exactly utc.
    r.extension.preciseCounter = 62500 / 4; // 0.25 s
    EXPECT_EQ(readRecord(r).getStartTime(false),
              utc + HighPrecisionTime(0, 250'000'000) - HighPrecisionTime(0, 37'000'000));
}

TEST(TmqValues, GridOriginByCoordinateType) {
    TmqRecordFields r;
    r.grid.x = 45.5;
    r.grid.y = 3.25;
    r.grid.z = 120.0;
    // Type 4 takes x as latitude and y as longitude, in degrees.
    r.grid.geoSpec.coordType = 4;
    const GeographicPoint latLong = readRecord(r).getGridGeo();
    EXPECT_NEAR(latLong.latitude(), 45.5, 1e-9);
    EXPECT_NEAR(latLong.longitude(), 3.25, 1e-9);
    EXPECT_EQ(latLong.altitude(), 120.0);
    // Type 2 is UTM: x is the easting, y the northing, and the zone and hemisphere come from the
    // braced geoSpec values.
    r.grid = {448251.0, 5411932.0, 50.0, 0.0, {false, 2, true, 31, 0}, 0.0, 0.0};
    const GeographicPoint utm = readRecord(r).getGridGeo();
    EXPECT_EQ(utm.zone(), 31);
    EXPECT_FALSE(utm.northHemisphere());
    EXPECT_NEAR(utm.easting(), 448251.0, 1e-6);
    EXPECT_NEAR(utm.northing(), 5411932.0, 1e-6);
    // The coordinates stay in the record, but a type that is neither of the two above gives a
    // default point.
    r.grid.geoSpec.coordType = 1;
    EXPECT_EQ(readRecord(r).getGridGeo(), GeographicPoint());
}

TEST(TmqValues, FixedAnswers) {
    TmqRecordFields r;
    // The flag raises the highest receiver voltage to 15000, against the 6000 that input range 1
    // gives in ReadsEveryFieldAtItsOffset.
    r.config.mppUnit = true;
    const TMQ_Data data = readRecord(r);
    EXPECT_EQ(data.getMErrorUnit(), MErrorUnit::Percent);
    EXPECT_EQ(data.getStatFunction(), StatisticFunctionType::Average);
    EXPECT_EQ(data.getComputationType(), ResultComputationType::DeviceComputed);
    EXPECT_EQ(data.getPolarizationComputeType(), PolarizationComputeType::Standard);
    EXPECT_EQ(data.getFrontDetectorName(), "BTFrontDetector");
    EXPECT_EQ(data.getPSExtractor(), "AlternatingFilter");
    EXPECT_TRUE(data.hasElecNum(false));
    EXPECT_TRUE(data.hasSexagesimalGpsLatLong());
    EXPECT_FALSE(data.getIgnore() || data.getIgnoreM() || data.isNoisy());
    EXPECT_EQ(data.getMaxRxV(true), 15000.0);
    EXPECT_EQ(data.getSampleTime(true), HighPrecisionTime::s_hundredth);
    EXPECT_TRUE(data.getDataFilters().empty());
    // Filled beforehand to show that fillCurve empties its output instead of leaving old values in
    // it.
    std::vector<double> curve = {1.0};
    data.fillCurve(true, true, curve);
    EXPECT_TRUE(curve.empty());
}

} // namespace
