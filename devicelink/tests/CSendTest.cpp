/*
 * Runs C protocol sends against a scripted receiver and checks what goes over the line, byte for
 * byte where it matters. The meter leads the exchange: it offers start bytes and requests blocks
 * by number, and the system echoes each request before it decides whether to send. The next number
 * brings a new block, the number just sent brings the same block again, and other numbers bring
 * only the echo. Faults are placed by request, counted from 0.
 */
#include "devicelink/tests/OpenMeterLink.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/devicemeter/CBlockReceiver.h"
#include "testsupport/devicemeter/MeterWire.h"

#include <numeric>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using devicemeter::CBlockReceiver;
using devicemeter::FaultSchedule;
using devicemeter::MeterFault;
using devicemeter::patternBytes;
using Requests = std::vector<std::uint16_t>;
using Headers = std::vector<std::uint16_t>;

// The system sends to the meter with the C protocol.
class CSend : public OpenMeterLink {
protected:
    CBlockReceiver& meterReceives(CBlockReceiver::Script script = {}) {
        return rig.meter.add<CBlockReceiver>(std::move(script));
    }

    // Sends from memory; tests of the stream overloads call the port directly.
    void send(const std::string& data) {
        rig.port.xbtCSend(retry, progress, data.data(), data.size());
    }

    bool retry = false;
};

TEST_F(CSend, SendsABlockOf528BytesAndOneOfTheRest) {
    const std::string data = patternBytes(1000);
    const CBlockReceiver& meter = meterReceives();
    send(data);
    EXPECT_EQ(meter.data(), data);
    // The length sits above the low six bits of the header: 528 x 64 = 33792, which is 0x8400 and
    // travels as 00 84.
    EXPECT_EQ(meter.headers(), (Headers{33792, 30208})); // 528 << 6, 472 << 6
    EXPECT_EQ(meter.requests(), (Requests{1, 2, 3}));
    EXPECT_TRUE(meter.finished());
    EXPECT_FALSE(retry);
    // Every byte the system sent, and nothing after the echo of the request for block 3.
    const std::string expected = std::string("\0", 1) + std::string("\xE8\x03\0\0", 4) +
                                 std::string("\x01\0\0\x84", 4) + data.substr(0, 528) +
                                 std::string("\x02\0\0\x76", 4) + data.substr(528) +
                                 std::string("\x03\0", 2);
    // The order is the start echo, the total 1000 as E8 03 00 00, then request echo, header and
    // data for each block. The request for block 3 is echoed but gets no header, as no data
    // remains.
    EXPECT_EQ(rig.meter.heard(), expected);
    EXPECT_EQ(rig.meter.unhandled(), "");
}

TEST_F(CSend, PausesBeforeTheTotalAndAfterEachHeader) {
    meterReceives();
    send(patternBytes(1000));
    // One pause of 10 ms comes before the total and one after each of the two headers; the echoes
    // and the data add no time.
    EXPECT_EQ(elapsedMs(), 3 * 10);
}

TEST_F(CSend, MovesTheBarByByteAndSetsItBackAtTheEnd) {
    meterReceives();
    send(patternBytes(1000));
    EXPECT_EQ(progress.ranges(), (std::vector<ProgressRecorder::Range>{{0, 1000, 1}}));
    // The positions 0 to 1000 are 1001 values, and the final return to 0 is one more.
    std::vector<int> expected(1002);
    std::iota(expected.begin(), expected.end() - 1, 0);
    expected.back() = 0;
    EXPECT_EQ(progress.positions(), expected);
}

TEST_F(CSend, ARequestForTheLastBlockSendsItAgainWithTheSameHeader) {
    const std::string data = patternBytes(1000);
    // The second request asks for block 1 again, as a meter does that rejected what it received.
    const CBlockReceiver& meter =
        meterReceives({.faults = FaultSchedule().add(1, MeterFault::repeatRequest)});
    send(data);
    EXPECT_EQ(meter.requests(), (Requests{1, 1, 2, 3}));
    EXPECT_EQ(meter.headers(), (Headers{33792, 33792, 30208}));
    EXPECT_EQ(meter.unequalRepeats(), 0);
    EXPECT_EQ(meter.data(), data);
    // The repeat moves no progress: 1000 steps, the start and the end.
    EXPECT_EQ(progress.positions().size(), 1002U);
}

TEST_F(CSend, ARequestForAnyOtherNumberIsOnlyEchoed) {
    const std::string data = patternBytes(1000);
    const CBlockReceiver& meter =
        meterReceives({.faults = FaultSchedule().add(1, MeterFault::wrongRequest)});
    send(data);
    // After block 1 only 1 and 2 would bring data, so 52 is echoed and the meter's following
    // request for 2 goes on as usual.
    EXPECT_EQ(meter.requests(), (Requests{1, 52, 2, 3}));
    EXPECT_EQ(meter.headers(), (Headers{33792, 30208}));
    EXPECT_EQ(meter.wrongEchoes(), 0);
    EXPECT_EQ(meter.data(), data);
    EXPECT_FALSE(retry);
}

// The start bytes 0x11 and 0x22 are sent back unchanged, and only the 0 lets the transfer go on to
// the total.
TEST_F(CSend, EchoesTheStartBytesUntilA0) {
    meterReceives({.startOffers = std::string("\x11\x22\0", 3)});
    send("abc");
    EXPECT_EQ(rig.meter.heard().substr(0, 3), std::string("\x11\x22\0", 3));
}

TEST_F(CSend, BlockNumber127IsFollowedBy1) {
    // 129 blocks use the numbers 1 to 127, then 1 and 2, so the closing request is 3.
    const std::string data = patternBytes(128 * 528 + 100);
    const CBlockReceiver& meter = meterReceives();
    send(data);
    Requests expected(127);
    std::iota(expected.begin(), expected.end(), std::uint16_t{1});
    expected.insert(expected.end(), {1, 2, 3});
    EXPECT_EQ(meter.requests(), expected);
    EXPECT_EQ(meter.data(), data);
}

// A length of 0 is refused with a null pointer and with a valid one alike, before anything goes
// out on the line.
TEST_F(CSend, NothingToSendIsRefused) {
    meterReceives();
    expectMessage<std::runtime_error>([&] { rig.port.xbtCSend(retry, progress, nullptr, 0); },
                                      "Err buffer xbtXSend");
    expectMessage<std::runtime_error>([&] { rig.port.xbtCSend(retry, progress, "x", 0); },
                                      "Err buffer xbtXSend");
    EXPECT_EQ(rig.meter.heard(), "");
}

TEST_F(CSend, AStreamIsSentFromItsReadPosition) {
    const CBlockReceiver& meter = meterReceives();
    std::stringstream stream("skipXYZ");
    // Moving past the four letters of "skip" leaves only XYZ to send.
    stream.seekg(4);
    rig.port.xbtCSend(stream, progress);
    EXPECT_EQ(meter.data(), "XYZ");
}

TEST_F(CSend, AnEmptyStreamSendsTheTransferBufferAgain) {
    meterReceives();
    // This send leaves "hello" in the transfer buffer, which the empty stream below falls back on;
    // without it there would be nothing to repeat.
    send("hello");
    const CBlockReceiver& second = meterReceives();
    std::stringstream empty;
    rig.port.xbtCSend(retry, empty, progress);
    EXPECT_EQ(second.data(), "hello");
}

struct FailureCase {
    const char* name;
    CBlockReceiver::Script script;
    const char* message;
    long elapsedMs; // including the 1000 ms of closing the link
};

class CSendFails : public CSend, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CSendFails, WithAClearErrorInBoundedTimeAndClosesTheLink) {
    meterReceives(GetParam().script);
    expectMessage<std::runtime_error>([&] { send(patternBytes(1000)); }, GetParam().message);
    EXPECT_TRUE(linkClosed());
    EXPECT_EQ(elapsedMs(), GetParam().elapsedMs);
}

constexpr int ALWAYS = FaultSchedule::ALWAYS;

// Wrong requests get no header, so only the pauses before the total and after the header of block
// 1 are spent. Repeats do get one: the first header and 99 more, plus the pause before the total,
// make 101 pauses. The 200 nonzero start offers outlast the repeat limit before the total is due,
// so no pause is spent.
INSTANTIATE_TEST_SUITE_P(
    CSend, CSendFails,
    ::testing::Values(
        FailureCase{"wrongRequestsForEver",
                    {.faults = FaultSchedule().add(1, MeterFault::wrongRequest, ALWAYS)},
                    "Port err. too many repeats",
                    2 * 10 + 1000},
        FailureCase{"repeatRequestsForEver",
                    {.faults = FaultSchedule().add(1, MeterFault::repeatRequest, ALWAYS)},
                    "Port err. too many repeats",
                    (2 + 99) * 10 + 1000},
        FailureCase{"neverReady",
                    {.startOffers = std::string(200, '\x01')},
                    "Port err. too many repeats",
                    1000}),
    [](const auto& info) { return std::string(info.param.name); });

// No receiver is registered, so the wait for the first start byte runs through the full 300000 ms.
TEST_F(CSend, ASilentMeterEndsTheTransferAfterTheLongTimeOut) {
    expectMessage<std::runtime_error>([&] { send("abc"); }, "Port err. getcom time-out");
    EXPECT_TRUE(linkClosed());
    EXPECT_EQ(elapsedMs(), 300000 + 1000);
}

TEST_F(CSend, CancellingBeforeTheStartClosesTheLinkQuietly) {
    meterReceives();
    progress.cancelAtQuery(1);
    send(patternBytes(1000));
    EXPECT_TRUE(linkClosed());
    EXPECT_EQ(rig.meter.heard(), "");
}

TEST_F(CSend, CancellingInABlockStopsAtThatByte) {
    const CBlockReceiver& meter = meterReceives();
    // Queries: the start, after the total, the loop; then one per byte.
    progress.cancelAtQuery(3 + 100);
    // Query 103 belongs to the 100th data byte and comes before that byte is sent, so 99 have gone
    // out.
    send(patternBytes(1000));
    EXPECT_TRUE(linkClosed());
    // The start echo, the total, the request echo, the header and 99 bytes.
    EXPECT_EQ(rig.meter.heard().size(), 1U + 4 + 2 + 2 + 99);
    // The receiver does not count the bytes of an unfinished block as data.
    EXPECT_EQ(meter.data(), "");
}

} // namespace
