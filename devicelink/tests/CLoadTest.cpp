/*
 * Runs C protocol loads against a scripted block sender and checks the bytes kept, the block
 * numbers requested, the bar, the elapsed time and the state of the link. A test registers the
 * sender before it starts the load, because the whole exchange happens inside that one call.
 * Faults are placed by an index that counts from 0, while the requested block numbers count from
 * 1, so a fault at index 1 hits block 2. Times are compared exactly, so a wait added to or removed
 * from the protocol shows up as a failure.
 */
#include "devicelink/tests/OpenMeterLink.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/devicemeter/CBlockSender.h"
#include "testsupport/devicemeter/MeterWire.h"

#include <functional>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using devicemeter::CBlockSender;
using devicemeter::FaultSchedule;
using devicemeter::MeterFault;
using devicemeter::patternBytes;
using Requests = std::vector<std::uint16_t>;

// The system loads what the meter sends with the C protocol.
class CLoad : public OpenMeterLink {
protected:
    // The returned reference lets a test read the recorded requests after the load has ended.
    CBlockSender& meterSends(std::string data, CBlockSender::Script script = {}) {
        return rig.meter.add<CBlockSender>(std::move(data), std::move(script));
    }

    // Written by the load: it stays false after a transfer that recovered, and is left true when a
    // block never passes its sum.
    bool retry = false;
};

TEST_F(CLoad, ReceivesABlockOf528BytesAndOneOfTheRest) {
    const std::string data = patternBytes(1000);
    const CBlockSender& meter = meterSends(data);
    EXPECT_TRUE(rig.port.xbtCLoadBuffer(retry, progress));
    EXPECT_EQ(transferBuffer(), data);
    // 1000 bytes make a block of 528 and one of 472. Request 3 brings no data; it tells the meter
    // that block 2 was accepted.
    EXPECT_EQ(meter.requests(), (Requests{1, 2, 3}));
    EXPECT_TRUE(meter.finished());
    EXPECT_FALSE(retry);
    EXPECT_TRUE(rig.port.isDeviceLinkOpen());
    // The start byte 0, then the requests 1 and 2 and the closing request 3.
    EXPECT_EQ(rig.meter.heard(), std::string("\0\x01\0\x02\0\x03\0", 7));
}

TEST_F(CLoad, MovesTheBarByBlockAndSetsItBackAtTheEnd) {
    meterSends(patternBytes(1000));
    rig.port.xbtCLoadBuffer(retry, progress);
    EXPECT_EQ(progress.ranges(), (std::vector<ProgressRecorder::Range>{{0, 1000, 1}}));
    // The last block brings the bar exactly to its maximum of 1000, which is not above it, so 1000
    // is shown before the final 0.
    EXPECT_EQ(progress.positions(), (std::vector<int>{0, 528, 1000, 0}));
}

TEST_F(CLoad, XbtCLoadReturnsWhatTheMeterSent) {
    const std::string data = patternBytes(600);
    meterSends(data);
    EXPECT_EQ(rig.port.xbtCLoad(retry, progress), data);
}

TEST_F(CLoad, BlockNumber127IsFollowedBy1) {
    // 128 full blocks and one of 100 bytes make 129 blocks, two more than there are block numbers.
    const std::string data = patternBytes(128 * 528 + 100);
    const CBlockSender& meter = meterSends(data);
    rig.port.xbtCLoadBuffer(retry, progress);
    // Parentheses give 127 elements for iota to fill; braces would give a single element of value
    // 127.
    Requests expected(127);
    std::iota(expected.begin(), expected.end(), std::uint16_t{1});
    // Blocks 128 and 129 carry the numbers 1 and 2, and the closing request is 3. The number 0 is
    // not used after the wrap.
    expected.insert(expected.end(), {1, 2, 3});
    EXPECT_EQ(meter.requests(), expected);
    EXPECT_EQ(transferBuffer(), data);
}

// An announced total of 0 does not mean that there is nothing to load: one block is still
// requested, and its 300 bytes are kept.
TEST_F(CLoad, ATotalOfZeroTakesOneBlockUnderARangeOf528) {
    const std::string data = patternBytes(300);
    const CBlockSender& meter = meterSends(data, {.announcedTotal = 0});
    rig.port.xbtCLoadBuffer(retry, progress);
    EXPECT_EQ(transferBuffer(), data);
    EXPECT_EQ(progress.ranges(), (std::vector<ProgressRecorder::Range>{{0, 528, 1}}));
    EXPECT_EQ(meter.requests(), (Requests{1, 2}));
}

TEST_F(CLoad, AnEmptyDataSetEndsOnAnEmptyBlock) {
    const CBlockSender& meter = meterSends("");
    rig.port.xbtCLoadBuffer(retry, progress);
    EXPECT_EQ(transferBuffer(), "");
    // The empty block does not advance the number: the closing request repeats it.
    EXPECT_EQ(meter.requests(), (Requests{1, 1}));
    EXPECT_TRUE(rig.port.isDeviceLinkOpen());
}

// The meter announces 100 bytes but its first block holds 528. The block is kept whole rather than
// cut to 100, and the 472 bytes behind it are not asked for, since nothing remains of the
// announced total.
TEST_F(CLoad, ABlockLongerThanWhatRemainsEndsTheTransfer) {
    const std::string data = patternBytes(1000);
    const CBlockSender& meter = meterSends(data, {.announcedTotal = 100});
    rig.port.xbtCLoadBuffer(retry, progress);
    EXPECT_EQ(transferBuffer(), data.substr(0, 528));
    EXPECT_EQ(meter.requests(), (Requests{1, 2}));
    // 528 passes the maximum of 100: the bar goes back to 0.
    EXPECT_EQ(progress.positions(), (std::vector<int>{0, 0, 0}));
}

// One fault that the load must survive. The function changes the script before the sender is
// built, and the requests listed include the closing one.
struct RecoveredCase {
    const char* name;
    std::function<void(CBlockSender::Script&)> inject;
    Requests requests;
};

class CLoadRecovers : public CLoad, public ::testing::WithParamInterface<RecoveredCase> {};

// A repeat asks for the same block number, so comparing the whole buffer shows both a lost block
// and one stored twice.
TEST_P(CLoadRecovers, AsksAgainAndKeepsEachBlockOnce) {
    const std::string data = patternBytes(1000);
    CBlockSender::Script script;
    GetParam().inject(script);
    const CBlockSender& meter = meterSends(data, std::move(script));
    rig.port.xbtCLoadBuffer(retry, progress);
    EXPECT_EQ(transferBuffer(), data);
    EXPECT_EQ(meter.requests(), GetParam().requests);
    EXPECT_FALSE(retry);
    EXPECT_TRUE(rig.port.isDeviceLinkOpen());
}

// A rejected block adds one request with its own number: three bad sums on block 2 give four
// requests for 2. The cases with a header of all ones add no request, because the length is worked
// out instead: min(1000, 528) = 528 for the first block and min(472, 528) = 472 for the last. A
// meter that is not ready delays the start byte, not the block requests.
INSTANTIATE_TEST_SUITE_P(
    CLoad, CLoadRecovers,
    ::testing::Values(
        RecoveredCase{"badSum", [](auto& s) { s.faults.add(0, MeterFault::badSum); }, {1, 1, 2, 3}},
        RecoveredCase{"badSumThreeTimesOnTheLastBlock",
                      [](auto& s) { s.faults.add(1, MeterFault::badSum, 3); },
                      {1, 2, 2, 2, 2, 3}},
        RecoveredCase{
            "wrongEcho", [](auto& s) { s.faults.add(0, MeterFault::wrongEcho); }, {1, 1, 2, 3}},
        RecoveredCase{
            "overLongBlock", [](auto& s) { s.faults.add(1, MeterFault::extraData); }, {1, 2, 2, 3}},
        // A length field of 1023 stands for min(remaining, 528).
        RecoveredCase{"headerAllOnesOnAFullBlock",
                      [](auto& s) { s.faults.add(0, MeterFault::headerAllOnes); },
                      {1, 2, 3}},
        RecoveredCase{"headerAllOnesOnTheLastBlock",
                      [](auto& s) { s.faults.add(1, MeterFault::headerAllOnes); },
                      {1, 2, 3}},
        RecoveredCase{"notReadyAtFirst", [](auto& s) { s.refusedStarts = 2; }, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two refusals cost two extra start bytes, so three zeros go out before the 1 of the first
// request.
TEST_F(CLoad, OffersTheStartByteUntilTheMeterIsReady) {
    meterSends(patternBytes(10), {.refusedStarts = 2});
    rig.port.xbtCLoadBuffer(retry, progress);
    EXPECT_EQ(rig.meter.heard().substr(0, 4), std::string("\0\0\0\x01", 4));
}

struct FailureCase {
    const char* name;
    std::function<void(CBlockSender::Script&)> inject;
    const char* message;
    long elapsedMs; // the failure, then the 1000 ms of closing the link
};

class CLoadFails : public CLoad, public ::testing::WithParamInterface<FailureCase> {};

// The expected times contain the second spent on closing the link, so a case with 1000 ms failed
// without any waiting of its own.
TEST_P(CLoadFails, WithAClearErrorInBoundedTimeAndClosesTheLink) {
    CBlockSender::Script script;
    GetParam().inject(script);
    meterSends(patternBytes(1000), std::move(script));
    expectMessage<std::runtime_error>([&] { rig.port.xbtCLoadBuffer(retry, progress); },
                                      GetParam().message);
    EXPECT_TRUE(linkClosed());
    EXPECT_EQ(elapsedMs(), GetParam().elapsedMs);
}

constexpr int ALWAYS = FaultSchedule::ALWAYS;

// Missing bytes run into the 300000 ms time-out, while bad sums and wrong echoes are answered at
// once and end through the repeat limit without using time. An empty block is accepted when
// nothing is due, but here 472 bytes are still missing, so it is an error and is not asked for
// again. The totals of 256 MiB and one byte more fix the cap as inclusive.
INSTANTIATE_TEST_SUITE_P(
    CLoad, CLoadFails,
    ::testing::Values(
        FailureCase{"silentMeter", [](auto& s) { s.faults.add(0, MeterFault::silence); },
                    "Port err. getcom time-out", 300000 + 1000},
        FailureCase{"shortBlock", [](auto& s) { s.faults.add(0, MeterFault::shortData); },
                    "Port err. getcom time-out", 300000 + 1000},
        FailureCase{"emptyBlockBeforeTheEnd",
                    [](auto& s) { s.faults.add(1, MeterFault::zeroLength); },
                    "Port err. transfer ended early", 1000},
        FailureCase{"badSumForEver", [](auto& s) { s.faults.add(0, MeterFault::badSum, ALWAYS); },
                    "Port err. too many repeats", 1000},
        FailureCase{"wrongEchoForEver",
                    [](auto& s) { s.faults.add(1, MeterFault::wrongEcho, ALWAYS); },
                    "Port err. too many repeats", 1000},
        FailureCase{"neverReady", [](auto& s) { s.refusedStarts = 1000; },
                    "Port err. too many repeats", 1000},
        // The total must come within 3000 ms.
        FailureCase{"totalTooLate", [](auto& s) { s.totalDelay = std::chrono::milliseconds(3500); },
                    "Port err. no transfer length", 3000 + 1000},
        FailureCase{"totalOfFourGigabytes", [](auto& s) { s.announcedTotal = 0xFFFFFFFFU; },
                    "Port err. transfer too long", 1000},
        FailureCase{"totalJustAboveTheCap",
                    [](auto& s) { s.announcedTotal = 256U * 1024 * 1024 + 1; },
                    "Port err. transfer too long", 1000},
        // The cap itself is accepted: the transfer then fails only when the
        // meter has no third block to send.
        FailureCase{"totalAtTheCap", [](auto& s) { s.announcedTotal = 256U * 1024 * 1024; },
                    "Port err. getcom time-out", 300000 + 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CLoad, ABlockThatNeverPassesItsSumLeavesTheRetryFlagSet) {
    meterSends(patternBytes(100), {.faults = FaultSchedule().add(0, MeterFault::badSum, ALWAYS)});
    EXPECT_THROW(rig.port.xbtCLoadBuffer(retry, progress), std::runtime_error);
    EXPECT_TRUE(retry);
    // A block reaches the buffer only after its sum has passed, so the rejected copies leave
    // nothing behind.
    EXPECT_EQ(transferBuffer(), "");
}

TEST_F(CLoad, OnAClosedLinkFailsAtOnce) {
    rig.port.close();
    // A sender stands ready, so the empty heard() below comes from the port's refusal and not from
    // a missing meter.
    meterSends(patternBytes(100));
    expectMessage<std::runtime_error>([&] { rig.port.xbtCLoadBuffer(retry, progress); },
                                      "Port err. xbtCload");
    EXPECT_EQ(rig.meter.heard(), "");
}

TEST_F(CLoad, CancellingBeforeTheStartClosesTheLinkQuietly) {
    meterSends(patternBytes(1000));
    // Queries count from 1, and the first one comes before the start byte, so the meter hears
    // nothing at all.
    progress.cancelAtQuery(1);
    EXPECT_FALSE(rig.port.xbtCLoadBuffer(retry, progress));
    EXPECT_TRUE(linkClosed());
    EXPECT_EQ(rig.meter.heard(), "");
    EXPECT_EQ(transferBuffer(), "");
}

TEST_F(CLoad, CancellingAfterABlockKeepsWhatCame) {
    const std::string data = patternBytes(1000);
    meterSends(data);
    // Queries: the start, then for block 1 the loop and its request, then
    // the loop of block 2.
    progress.cancelAtQuery(4);
    // A cancellation is reported by the return value, not by an exception.
    EXPECT_FALSE(rig.port.xbtCLoadBuffer(retry, progress));
    EXPECT_TRUE(linkClosed());
    EXPECT_EQ(transferBuffer(), data.substr(0, 528));
    // Only a completed load sets the bar back to 0; a cancelled one leaves it at the 528 bytes
    // received.
    EXPECT_EQ(progress.positions().back(), 528);
}

} // namespace
