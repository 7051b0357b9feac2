#include "devicelink/tests/OpenMeterLink.h"
#include "testsupport/ExpectMessage.h"

#include <array>
#include <stdexcept>

namespace {

class PortUsbByteIo : public OpenMeterLink {};

TEST_F(PortUsbByteIo, WriteByteSendsOneByteWithoutWaiting) {
    EXPECT_EQ(rig.port.writeByte(0xA7), 0);
    EXPECT_EQ(rig.meter.heard(), "\xA7");
    rig.backend.converter.failingWrites = 1;
    EXPECT_EQ(rig.port.writeByte(1), -1);
    rig.port.setDeviceLinkOpen(0);
    EXPECT_EQ(rig.port.writeByte(2), -1);
    EXPECT_EQ(rig.meter.heard(), "\xA7");
}

TEST_F(PortUsbByteIo, ReadByteTimedGivesTheByteOrMinusOneAfterTheTimeOut) {
    rig.meter.send("\xFF");
    EXPECT_EQ(rig.port.readByteTimed(700), 255);
    EXPECT_EQ(elapsedMs(), 0);
    EXPECT_EQ(rig.port.readByteTimed(700), -1);
    EXPECT_EQ(elapsedMs(), 700);
    EXPECT_EQ(rig.backend.calls,
              (std::vector<std::string>{"setTimeouts 700 500", "setTimeouts 700 500"}));
}

TEST_F(PortUsbByteIo, ReadByteWaitsTheTimeOutInForce) {
    rig.port.readByteTimed(700);
    rig.port.readByte();
    EXPECT_EQ(elapsedMs(), 2 * 700);
    rig.meter.sendAfter(std::chrono::milliseconds(300), "x");
    EXPECT_EQ(rig.port.readByte(), 'x');
    EXPECT_EQ(elapsedMs(), 2 * 700 + 300);
}

TEST_F(PortUsbByteIo, ReadsAnswerMinusOneOnAClosedLink) {
    rig.meter.send("abc");
    rig.port.setDeviceLinkOpen(0);
    std::array<char, 2> buffer{};
    EXPECT_EQ(rig.port.readByteTimed(100), -1);
    EXPECT_EQ(rig.port.readByte(), -1);
    EXPECT_EQ(rig.port.readByteBufferTimed(buffer, 100), -1);
}

TEST_F(PortUsbByteIo, ReadByteBufferTimedReturnsWhatCameWithinTheTimeOut) {
    rig.meter.send("abc");
    std::array<char, 5> buffer{};
    EXPECT_EQ(rig.port.readByteBufferTimed(buffer, 300), 3);
    EXPECT_EQ(std::string(buffer.data(), 3), "abc");
    EXPECT_EQ(elapsedMs(), 300);
}

TEST_F(PortUsbByteIo, ReadBufferTimedStopsAtTheFirstMissingByte) {
    rig.meter.send("ab");
    rig.meter.sendAfter(std::chrono::milliseconds(1000), "c");
    std::array<char, 5> buffer{};
    EXPECT_EQ(rig.port.readBufferTimed(buffer, 400), 2);
    EXPECT_EQ(std::string(buffer.data(), 2), "ab");
    EXPECT_EQ(elapsedMs(), 400);
    rig.port.close();
    expectMessage<std::runtime_error>([&] { rig.port.readBufferTimed(buffer, 400); },
                                      "Port err. Getcom");
}

TEST_F(PortUsbByteIo, PutComRepeatsAFailedWrite) {
    rig.backend.converter.failingWrites = 3;
    rig.port.putCom('x');
    EXPECT_EQ(rig.meter.heard(), "x");
    EXPECT_EQ(elapsedMs(), 3 * TPortUSB::POLL_INTERVAL);
}

TEST_F(PortUsbByteIo, PutComGivesUpOnAConverterThatNeverTakesTheByte) {
    rig.backend.converter.failingWrites = 1000;
    expectMessage<std::runtime_error>([&] { rig.port.putCom('x'); }, "Port err. too many repeats");
    EXPECT_EQ(rig.meter.heard(), "");
}

TEST_F(PortUsbByteIo, PutComWaitsForTheTransmitQueueWithATimeOut) {
    rig.backend.converter.transmitStuck = true;
    expectMessage<std::runtime_error>([&] { rig.port.putCom('x'); }, "Port err. putcom time-out");
    EXPECT_EQ(elapsedMs(), TPortUSB::TX_DRAIN_TIMEOUT);
}

TEST_F(PortUsbByteIo, PutComOnAClosedLinkOrOneClosedMeanwhile) {
    rig.port.setDeviceLinkOpen(0);
    expectMessage<std::runtime_error>([&] { rig.port.putCom('x'); }, "Port err. putcom");
    rig.port.setDeviceLinkOpen(99);
    rig.backend.converter.transmitStuck = true;
    rig.backend.converter.onQueueQuery = [this] { rig.port.setDeviceLinkOpen(0); };
    expectMessage<std::runtime_error>([&] { rig.port.putCom('x'); }, "Port err.");
}

TEST_F(PortUsbByteIo, GetComWaitsForALateByteSleepingBetweenLooks) {
    int looks = 0;
    rig.backend.converter.onQueueQuery = [&] { ++looks; };
    rig.meter.sendAfter(std::chrono::milliseconds(2500), "\x81");
    EXPECT_EQ(rig.port.getCom(), 0x81);
    EXPECT_EQ(elapsedMs(), 2500);
    EXPECT_EQ(looks, 2500 / TPortUSB::POLL_INTERVAL + 1);
}

TEST_F(PortUsbByteIo, GetComEndsWithATimeOutWhenNothingComes) {
    expectMessage<std::runtime_error>([&] { rig.port.getCom(); }, "Port err. getcom time-out");
    EXPECT_EQ(elapsedMs(), TPortVirt::LONG_TIMEOUT);
}

TEST_F(PortUsbByteIo, GetComOnALinkClosedMeanwhile) {
    rig.backend.converter.onQueueQuery = [&] {
        if (elapsedMs() >= 50) {
            rig.port.setDeviceLinkOpen(0);
        }
    };
    expectMessage<std::runtime_error>([&] { rig.port.getCom(); }, "Port err. getcom");
    EXPECT_EQ(elapsedMs(), 50);
}

TEST_F(PortUsbByteIo, GetSComReadsInOrder) {
    rig.meter.send("xyz");
    std::array<char, 3> buffer{};
    rig.port.getSCom(buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "xyz");
}

TEST_F(PortUsbByteIo, WaitStringFindsTheTextInWhatArrives) {
    rig.meter.send("noise:");
    rig.meter.sendAfter(std::chrono::milliseconds(40), ">rest");
    EXPECT_TRUE(rig.port.waitString(":>"));
    EXPECT_EQ(elapsedMs(), 40);
    EXPECT_EQ(rig.port.getSpaceUsedInRxBuffer(), 4);
}

TEST_F(PortUsbByteIo, WaitStringOfAnEmptyTextEndsAtTheFirstByte) {
    rig.meter.send("ab");
    EXPECT_TRUE(rig.port.waitString(""));
    EXPECT_EQ(rig.port.getSpaceUsedInRxBuffer(), 1);
}

TEST_F(PortUsbByteIo, WaitStringFailsOnceTheLongTimeOutHasPassed) {
    rig.meter.send("no prompt here");
    EXPECT_FALSE(rig.port.waitString(":>"));
    EXPECT_EQ(elapsedMs(), TPortVirt::LONG_TIMEOUT + TPortUSB::POLL_INTERVAL);
}

TEST_F(PortUsbByteIo, WaitStringOnAClosedLink) {
    rig.port.close();
    expectMessage<std::runtime_error>([&] { rig.port.waitString(":>"); }, "Wait error");
}

} // namespace
