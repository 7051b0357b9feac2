/*
 * Runs loads in the frame protocols a and b against a scripted sender. The system requests each
 * frame by its sequence number, repeats the number when the frame is damaged or late, and stops at
 * an empty frame. Protocol b first asks for the total with a 'Z', while protocol a relies on a
 * length given by the caller, which serves only the bar. The tests compare the transfer buffer,
 * the requests, the bar and the exact time, and a sender must be registered before the load that
 * uses it.
 */
#include "devicelink/tests/OpenMeterLink.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/devicemeter/FrameSender.h"
#include "testsupport/devicemeter/MeterWire.h"

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

using devicemeter::FaultSchedule;
using devicemeter::FrameSender;
using devicemeter::MeterFault;
using devicemeter::patternBytes;
using Protocol = FrameSender::Protocol;
using Positions = std::vector<int>;
using Ranges = std::vector<ProgressRecorder::Range>;

// The system loads what the meter sends in frames of the protocol a or b.
class FrameLoad : public OpenMeterLink {
protected:
    // The sender records the sequence numbers it was asked for, which tests read through the
    // returned reference.
    FrameSender& meterSends(Protocol protocol, std::string data, FrameSender::Script script = {}) {
        return rig.meter.add<FrameSender>(protocol, std::move(data), std::move(script));
    }

    // Lets one parameterised test serve both protocols. The length matters only for protocol a;
    // its default of 40 matches the 40 bytes that those tests send.
    void load(Protocol protocol, int expectedLength = 40) {
        if (protocol == Protocol::a) {
            rig.port.xbtaLoadBuffer(progress, expectedLength);
        } else {
            rig.port.xbtbLoadBuffer(progress);
        }
    }
};

TEST_F(FrameLoad, ProtocolAReceivesFramesOf32BytesUntilAnEmptyOne) {
    const std::string data = patternBytes(40);
    const FrameSender& meter = meterSends(Protocol::a, data);
    rig.port.xbtaLoadBuffer(progress, 40);
    EXPECT_EQ(transferBuffer(), data);
    // 40 bytes fill frame 0 with 32 and frame 1 with 8; frame 2 is the empty one that ends the
    // load.
    EXPECT_EQ(meter.requests(), std::string("\0\1\2", 3));
    EXPECT_TRUE(meter.finished());
    EXPECT_TRUE(rig.port.isDeviceLinkOpen());
}

TEST_F(FrameLoad, ProtocolAWrapsTheBarOnceItReachesTheMaximum) {
    meterSends(Protocol::a, patternBytes(40));
    rig.port.xbtaLoadBuffer(progress, 40);
    EXPECT_EQ(progress.ranges(), (Ranges{{0, 40, 1}}));
    // 32 + 8 reaches the maximum of 40, so the second frame already shows 0; the last 0 is the
    // reset at the end.
    EXPECT_EQ(progress.positions(), (Positions{0, 32, 0, 0}));
}

TEST_F(FrameLoad, ProtocolAOfUnknownLengthShowsARangeOf8192) {
    meterSends(Protocol::a, patternBytes(40));
    // A length of 0 means unknown here and must not produce an empty range.
    rig.port.xbtaLoadBuffer(progress, 0);
    EXPECT_EQ(progress.ranges(), (Ranges{{0, 8192, 1}}));
}

TEST_F(FrameLoad, ProtocolBAsksForTheLengthFirstAndNeverWrapsTheBar) {
    const std::string data = patternBytes(40);
    const FrameSender& meter = meterSends(Protocol::b, data);
    EXPECT_EQ(rig.port.xbtbLoad(progress), data);
    EXPECT_EQ(rig.meter.heard(), std::string("Z\0\1\2", 4));
    EXPECT_TRUE(meter.finished());
    EXPECT_EQ(progress.ranges(), (Ranges{{0, 40, 1}}));
    // Unlike protocol a, the bar stays at its maximum of 40 until the load is over.
    EXPECT_EQ(progress.positions(), (Positions{0, 32, 40, 0}));
}

TEST_F(FrameLoad, AHeader0x40EndsTheTransferWhenSequence1IsExpected) {
    // 32 bytes fill exactly one frame, so the empty frame that ends the load already comes as the
    // answer to request 1.
    const std::string data = patternBytes(32);
    meterSends(Protocol::a, data);
    rig.port.xbtaLoadBuffer(progress, 32);
    EXPECT_EQ(transferBuffer(), data);
    EXPECT_EQ(rig.meter.heard(), std::string("\0\1", 2));
}

TEST_F(FrameLoad, XbtaLoadCopiesAtMostTheDestinationSize) {
    const std::string data = patternBytes(40);
    meterSends(Protocol::a, data);
    std::array<char, 10> destination{};
    // The destination limits what is copied and sets the range of the bar, but not what is
    // received: all 40 bytes end up in the transfer buffer.
    EXPECT_EQ(rig.port.xbtaLoad(progress, destination), 10);
    EXPECT_EQ(std::string(destination.begin(), destination.end()), data.substr(0, 10));
    EXPECT_EQ(transferBuffer(), data);
    EXPECT_EQ(progress.ranges(), (Ranges{{0, 10, 1}}));
}

TEST_F(FrameLoad, XbtaLoadWithoutDestinationStillReceivesEverything) {
    const std::string data = patternBytes(40);
    meterSends(Protocol::a, data);
    // With an empty destination the return value is 0 although the load took place, so 0 does not
    // mean that nothing came.
    EXPECT_EQ(rig.port.xbtaLoad(progress, std::span<char>{}), 0);
    EXPECT_EQ(transferBuffer(), data);
}

// Binary mode keeps the bytes as written on platforms that translate line ends. A file that cannot
// be opened reads as empty.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

TEST_F(FrameLoad, TheFileFormsWriteTheWholeTransfer) {
    const testsupport::TemporaryDirectory folder;
    const std::string data = patternBytes(70);
    meterSends(Protocol::a, data);
    // The length of 10 is only an expectation for the bar; all 70 bytes, in frames of 32, 32 and
    // 6, are written and counted.
    EXPECT_EQ(rig.port.xbtaLoad(progress, folder.path() / "a.bin", 10), 70);
    EXPECT_EQ(contentOf(folder.path() / "a.bin"), data);
    meterSends(Protocol::b, data.substr(0, 33));
    EXPECT_EQ(rig.port.xbtbLoad(progress, folder.path() / "b.bin"), 33);
    EXPECT_EQ(contentOf(folder.path() / "b.bin"), data.substr(0, 33));
    meterSends(Protocol::b, data);
    // An empty path gives a count of 0 even though the sender has 70 bytes to offer.
    EXPECT_EQ(rig.port.xbtbLoad(progress, std::filesystem::path()), 0);
}

// A fault on one frame and the requests that must follow from it. The time contains no closing of
// the link, since these loads succeed.
struct RecoveredCase {
    const char* name;
    Protocol protocol;
    // Counted from 0, so with 40 bytes the index 2 is the empty end frame.
    int frame;
    MeterFault fault;
    std::string requests;
    long elapsedMs;
};

class FrameLoadRecovers : public FrameLoad, public ::testing::WithParamInterface<RecoveredCase> {};

TEST_P(FrameLoadRecovers, AsksAgainWithTheSameSequence) {
    const RecoveredCase& c = GetParam();
    const std::string data = patternBytes(40);
    const FrameSender& meter =
        meterSends(c.protocol, data, {.faults = FaultSchedule().add(c.frame, c.fault)});
    load(c.protocol);
    EXPECT_EQ(transferBuffer(), data);
    EXPECT_EQ(meter.requests(), c.requests);
    EXPECT_EQ(elapsedMs(), c.elapsedMs);
    EXPECT_TRUE(rig.port.isDeviceLinkOpen());
}

// The faulty frame's number appears twice in the requests, and later numbers are not shifted by
// it. The end frame is checked like the others: with a bad sum it does not end the load but is
// requested again. Damaged frames are rejected without a wait, while a silent one costs the full
// 100000 ms before the second request.
INSTANTIATE_TEST_SUITE_P(
    FrameLoad, FrameLoadRecovers,
    ::testing::Values(
        RecoveredCase{"aBadSum", Protocol::a, 1, MeterFault::badSum, std::string("\0\1\1\2", 4), 0},
        RecoveredCase{"bBadSum", Protocol::b, 0, MeterFault::badSum, std::string("\0\0\1\2", 4), 0},
        RecoveredCase{"aBadSumOnTheEndFrame", Protocol::a, 2, MeterFault::badSum,
                      std::string("\0\1\2\2", 4), 0},
        RecoveredCase{"aWrongSequence", Protocol::a, 0, MeterFault::wrongSequence,
                      std::string("\0\0\1\2", 4), 0},
        RecoveredCase{"bWrongSequence", Protocol::b, 1, MeterFault::wrongSequence,
                      std::string("\0\1\1\2", 4), 0},
        // A frame holds 32 bytes: a header announcing 40 is refused.
        RecoveredCase{"aCountAbove32", Protocol::a, 0, MeterFault::oversizedCount,
                      std::string("\0\0\1\2", 4), 0},
        RecoveredCase{"bCountAbove32", Protocol::b, 1, MeterFault::oversizedCount,
                      std::string("\0\1\1\2", 4), 0},
        // Protocol a waits 100000 ms for a header.
        RecoveredCase{"aSilence", Protocol::a, 1, MeterFault::silence, std::string("\0\1\1\2", 4),
                      100000}),
    [](const auto& info) { return std::string(info.param.name); });

// A script that the load cannot recover from, with the error it must report.
struct FailureCase {
    const char* name;
    Protocol protocol;
    FrameSender::Script script;
    const char* message;
    long elapsedMs; // including the 1000 ms of closing the link
};

class FrameLoadFails : public FrameLoad, public ::testing::WithParamInterface<FailureCase> {};

// The link must be closed on failure, whichever protocol was running and whether the load ended on
// a time limit or on the repeat limit.
TEST_P(FrameLoadFails, WithAClearErrorInBoundedTimeAndClosesTheLink) {
    const FailureCase& c = GetParam();
    meterSends(c.protocol, patternBytes(40), c.script);
    expectMessage<std::runtime_error>([&] { load(c.protocol); }, c.message);
    EXPECT_TRUE(linkClosed());
    EXPECT_EQ(elapsedMs(), c.elapsedMs);
}

constexpr int ALWAYS = FaultSchedule::ALWAYS;

// Bad sums take no time, so two of them before the silence leave the total at 3 x 100000 ms. In
// protocol b a single silence is enough to fail, because the header is awaited for the whole
// 300000 ms and not requested again. A length that never comes is asked for 100 times at 2000 ms
// each. The cap on the total is 256 MiB, and one byte more is refused at once.
INSTANTIATE_TEST_SUITE_P(
    FrameLoad, FrameLoadFails,
    ::testing::Values(FailureCase{"aBadSumForEver",
                                  Protocol::a,
                                  {.faults = FaultSchedule().add(1, MeterFault::badSum, ALWAYS)},
                                  "Port err. too many repeats",
                                  1000},
                      FailureCase{
                          "bCountAbove32ForEver",
                          Protocol::b,
                          {.faults = FaultSchedule().add(0, MeterFault::oversizedCount, ALWAYS)},
                          "Port err. too many repeats",
                          1000},
                      // A frame is asked for during LONG_TIMEOUT at most: three waits of
                      // 100000 ms for a header.
                      FailureCase{"aSilenceForEver",
                                  Protocol::a,
                                  {.faults = FaultSchedule().add(0, MeterFault::silence, ALWAYS)},
                                  "Port err. frame time-out",
                                  300000 + 1000},
                      FailureCase{"aBadSumsThenSilence",
                                  Protocol::a,
                                  {.faults = FaultSchedule()
                                                 .add(1, MeterFault::badSum, 2)
                                                 .add(1, MeterFault::silence, ALWAYS)},
                                  "Port err. frame time-out",
                                  300000 + 1000},
                      // Protocol b reads the header without its own time limit.
                      FailureCase{"bSilence",
                                  Protocol::b,
                                  {.faults = FaultSchedule().add(0, MeterFault::silence)},
                                  "Port err. getcom time-out",
                                  300000 + 1000},
                      FailureCase{"bLengthNeverComes",
                                  Protocol::b,
                                  {.ignoredLengthRequests = 1000},
                                  "Port err. too many repeats",
                                  100 * 2000 + 1000},
                      FailureCase{"bLengthAboveTheCap",
                                  Protocol::b,
                                  {.announcedTotal = 256U * 1024 * 1024 + 1},
                                  "Port err. transfer too long",
                                  1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLoad, ProtocolBWaitsForTheLengthWithinTwoSecondsAndAsksAgain) {
    const std::string data = patternBytes(40);
    meterSends(Protocol::b, data, {.ignoredLengthRequests = 2});
    EXPECT_EQ(rig.port.xbtbLoad(progress), data);
    // Two ignored requests and the answered one make three 'Z', and only the ignored ones cost
    // their 2000 ms.
    EXPECT_EQ(rig.meter.heard().substr(0, 3), "ZZZ");
    EXPECT_EQ(elapsedMs(), 2 * 2000);
}

// Both protocols refuse a closed link, each with its own message.
TEST_F(FrameLoad, OnAClosedLinkFailsAtOnce) {
    rig.port.close();
    expectMessage<std::runtime_error>([&] { rig.port.xbtaLoadBuffer(progress, 40); },
                                      "Port err. xbtaload");
    expectMessage<std::runtime_error>([&] { rig.port.xbtbLoadBuffer(progress); },
                                      "Port err. xbtbload");
}

TEST_F(FrameLoad, CancellingBetweenFramesKeepsWhatCame) {
    const std::string data = patternBytes(40);
    meterSends(Protocol::a, data);
    // Queries: the loop and the request of frame 0, then the loop of frame 1.
    progress.cancelAtQuery(3);
    // The cancellation does not reach the caller as an exception; it shows in the closed link.
    rig.port.xbtaLoadBuffer(progress, 40);
    EXPECT_TRUE(linkClosed());
    // Frame 0 was complete before the cancelling query, so its 32 bytes stay and the 8 of frame 1
    // are not requested.
    EXPECT_EQ(transferBuffer(), data.substr(0, 32));
}

} // namespace
