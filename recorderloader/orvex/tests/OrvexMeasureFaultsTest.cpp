/*
 * Checks how a measure download deals with a meter that sends bad records, falls silent or does
 * not stop. Faults are scheduled per record in the meter script, and the tests compare the request
 * bytes and the fake time with those of a download without faults. A passing fault leads to a
 * repeated request and a complete result. A lasting one ends the download after a bounded number
 * of requests, with an error, the end byte and the records taken before it.
 */
#include "recorderloader/orvex/tests/OrvexDownloadTest.h"

namespace {

using devicemeter::FaultSchedule;
using devicemeter::MeasureSender;
using devicemeter::MeterFault;

// The fields of distinctOrvexMeasure(seed) that the faults would change.
template <class Measure> void expectMeasureOfSeed(const Measure& measure, int seed) {
    EXPECT_EQ(measure.name, "M" + std::to_string(100 + seed));
    EXPECT_EQ(measure.flags, 0xFD5B);
    EXPECT_EQ(measure.quadrupoleMeasured, 4321 + seed);
    EXPECT_EQ(measure.resistivity, 101.5f + static_cast<float>(seed));
    EXPECT_EQ(measure.windowCharges[19], 11.0f + 0.5f * static_cast<float>(seed));
}

class OrvexMeasureFaults : public OrvexDownloadTest {
protected:
    void expectBothMeasures(std::uint32_t kind) {
        if (kind == 1) {
            ASSERT_EQ(orvex.getMeasures().size(), 2u);
            expectMeasureOfSeed(orvex.getMeasures()[0], 0);
            expectMeasureOfSeed(orvex.getMeasures()[1], 1);
        } else {
            ASSERT_EQ(orvex.getZMeasures().size(), 2u);
            expectMeasureOfSeed(orvex.getZMeasures()[0], 0);
            expectMeasureOfSeed(orvex.getZMeasures()[1], 1);
        }
    }

    bool warnedOfRepeatedChecksum() {
        // Looking empties the journal, so a second call after the same run would return false.
        const std::vector<std::string> messages = drainJournal();
        return std::any_of(messages.begin(), messages.end(), [](const std::string& message) {
            return message.find("taken without a valid checksum") != std::string::npos;
        });
    }
};

// Faults on the first record, served in turn; the meter then serves it whole.
struct RecoveredCase {
    const char* label;
    std::uint32_t kind;
    std::vector<MeterFault> faults;
    // 0x0F asks for a record, for the first time or again; 0x55 acknowledges the one taken and
    // asks for the next.
    std::string requests;
    // Fake time beyond that of the same download without faults: the waits
    // for what does not come and the pauses after them.
    long extraMs;
    bool takenWithoutValidChecksum = false;
};

class OrvexRecoveredFault : public OrvexMeasureFaults,
                            public ::testing::WithParamInterface<RecoveredCase> {};

TEST_P(OrvexRecoveredFault, AsksAgainUntilTheRecordComesWhole) {
    const RecoveredCase& c = GetParam();
    devicemeter::scriptMeasureDownload(rig.meter, c.kind, measures(c.kind, 2));
    MeasureSender::Script script;
    for (const MeterFault fault : c.faults) {
        // All faults go to record 0, one per serving, so the second request for it meets the
        // second fault.
        script.faults.add(0, fault);
    }
    const auto faulty =
        devicemeter::scriptMeasureDownload(rig.meter, c.kind, measures(c.kind, 2), script);
    const long clean = elapsedMs([&] { run(); });
    // Drops what the run without faults logged, so that the later check for the warning sees only
    // the messages of the faulty run.
    drainJournal();
    const long withFaults = elapsedMs([&] { run(); });

    EXPECT_EQ(faulty.sender.requests(), c.requests);
    EXPECT_EQ(withFaults - clean, c.extraMs);
    EXPECT_EQ(dataErrors, std::vector<DataError>{});
    EXPECT_EQ(warnedOfRepeatedChecksum(), c.takenWithoutValidChecksum);
    expectBothMeasures(c.kind);
    EXPECT_TRUE(linkClosed());
}

// A wrong checksum costs a repeated request but no time. With badSum twice, the second copy has
// the same bytes and the same sum, so it is taken with a warning after two 0x0F. If the bytes or
// the order of faults differ, the two copies do not agree and a third request is needed. In the
// last case only the silence costs time, 1000 + 200 = 1200 ms.
INSTANTIATE_TEST_SUITE_P(
    Faults, OrvexRecoveredFault,
    ::testing::Values(
        RecoveredCase{"WrongChecksum", 1, {MeterFault::badSum}, "\x0F\x0F\x55\x55", 0},
        // The meter sums differently: the same record with the same sum again.
        RecoveredCase{"SameWrongChecksumTwiceOverTheSameBytes",
                      2,
                      {MeterFault::badSum, MeterFault::badSum},
                      "\x0F\x0F\x55\x55",
                      0,
                      true},
        RecoveredCase{"SameWrongChecksumOverOtherBytes",
                      2,
                      {MeterFault::badSum, MeterFault::badSumOtherBytes},
                      "\x0F\x0F\x0F\x55\x55",
                      0},
        RecoveredCase{"OtherBytesThenTheSameWrongChecksum",
                      3,
                      {MeterFault::badSumOtherBytes, MeterFault::badSum},
                      "\x0F\x0F\x0F\x55\x55",
                      0},
        // 1000 ms for the first missing byte, then a pause of 1000 ms.
        RecoveredCase{"ShortRecord", 1, {MeterFault::shortData}, "\x0F\x0F\x55\x55", 2000},
        // 1000 ms for the number, then 200 ms.
        RecoveredCase{"SilentNumber", 2, {MeterFault::silence}, "\x0F\x0F\x55\x55", 1200},
        RecoveredCase{
            "SilentAtTheTime", 3, {MeterFault::silentAfterNumber}, "\x0F\x0F\x55\x55", 2000},
        RecoveredCase{
            "SilentAtTheRecord", 3, {MeterFault::silentAfterTime}, "\x0F\x0F\x55\x55", 2000},
        RecoveredCase{"SilentAtTheRecordOfTheFirstKind",
                      1,
                      {MeterFault::silentAfterNumber},
                      "\x0F\x0F\x55\x55",
                      2000},
        // 1000 ms for the checksum, then 500 ms.
        RecoveredCase{
            "SilentAtTheChecksum", 2, {MeterFault::missingChecksum}, "\x0F\x0F\x55\x55", 1500},
        RecoveredCase{"SilenceThenAWrongChecksum",
                      3,
                      {MeterFault::silence, MeterFault::badSum},
                      "\x0F\x0F\x0F\x55\x55",
                      1200}),
    [](const auto& info) { return std::string(info.param.label); });

// A fault on every serving of the first record: the download gives up after
// MAX_MEASURE_ATTEMPTS requests.
struct EndlessCase {
    const char* label;
    std::uint32_t kind;
    MeterFault fault;
    // Wait and pause for one failed request. The pause also follows the last one, so a silent
    // meter costs 20 * 1200 = 24000 ms in all.
    long msPerRequest;
};

class OrvexEndlessFault : public OrvexMeasureFaults,
                          public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(OrvexEndlessFault, EndsTheDownloadWithinBoundedTime) {
    const EndlessCase& c = GetParam();
    // A meter with no records gives the reference time for start and end alone; what the second
    // run takes beyond it is spent on the failed requests.
    devicemeter::scriptMeasureDownload(rig.meter, c.kind, {});
    MeasureSender::Script script;
    script.faults.add(0, c.fault, FaultSchedule::ALWAYS);
    const auto faulty =
        devicemeter::scriptMeasureDownload(rig.meter, c.kind, measures(c.kind, 1), script);
    const long withoutMeasures = elapsedMs([&] { run(); });
    const long withFaults = elapsedMs([&] { run(); });

    EXPECT_EQ(dataErrors, (std::vector<DataError>{{0, "no valid measure after 20 requests"}}));
    // No 0x55 appears, as no record was taken, and the end byte tells the meter that the download
    // has given up.
    EXPECT_EQ(faulty.sender.requests(), std::string(20, '\x0F') + "\x81");
    EXPECT_EQ(withFaults - withoutMeasures, 20 * c.msPerRequest);
    EXPECT_TRUE(orvex.getMeasures().empty());
    EXPECT_TRUE(orvex.getZMeasures().empty());
    EXPECT_TRUE(linkClosed());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OrvexEndlessFault,
    ::testing::Values(EndlessCase{"SilentMeter", 2, MeterFault::silence, 1200},
                      EndlessCase{"ShortRecords", 1, MeterFault::shortData, 2000},
                      EndlessCase{"SilentAtTheChecksum", 3, MeterFault::missingChecksum, 1500},
                      EndlessCase{"WrongChecksumsOverOtherBytes", 2, MeterFault::badSumOtherBytes,
                                  0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(OrvexMeasureFaults, AMeterSendingMoreMeasuresThanAskedForIsStopped) {
    auto list = measures(2, 3, 1);
    // The list was numbered 1, 2, 3, and a 3 would end the series normally, being above the last
    // number asked for. As a second 2 it lies within the range, so only the count can stop the
    // meter: 1 to 2 allows two measures, and the third is refused.
    list[2].number = 2;
    const auto download = devicemeter::scriptMeasureDownload(rig.meter, 2, list);
    run(1, 2);
    EXPECT_EQ(dataErrors,
              (std::vector<DataError>{{1, "the meter sent more measures than asked for"}}));
    EXPECT_EQ(orvex.getZMeasures().size(), 2u);
    EXPECT_EQ(download.sender.requests(), "\x0F\x55\x55\x81");
    EXPECT_TRUE(linkClosed());
}

TEST_F(OrvexMeasureFaults, TheRecordsBeforeAFailureAreKept) {
    MeasureSender::Script script;
    // Index 1 is the second record, number 6, which never comes. The bar was last moved by number
    // 5, to 5 - 5 = 0, and the error carries that position.
    script.faults.add(1, MeterFault::silence, FaultSchedule::ALWAYS);
    devicemeter::scriptMeasureDownload(rig.meter, 1, measures(1, 2), script);
    run();
    ASSERT_EQ(orvex.getMeasures().size(), 1u);
    expectMeasureOfSeed(orvex.getMeasures()[0], 0);
    EXPECT_EQ(dataErrors, (std::vector<DataError>{{0, "no valid measure after 20 requests"}}));
}

} // namespace
