#include "devicelink/tests/OpenMeterLink.h"
#include "journal/Journal.h"
#include "testsupport/devicemeter/CommandSession.h"
#include "testsupport/devicemeter/SpeedProbeSession.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using devicemeter::CommandSession;
using devicemeter::SpeedProbeSession;

constexpr std::uint8_t ESCAPE = 27;
// An unanswered probe: 100 ms of pause and 2000 ms of waiting for the answer.
constexpr long UNANSWERED_PROBE_MS = 100 + 2000;

class SpeedHandshake : public OpenMeterLink {
protected:
    void meterIdentifies(int ignoredProbes = 0) {
        rig.meter.add<SpeedProbeSession>(
            ignoredProbes, SpeedProbeSession::identificationLines("ORVEX 2 v3.1", "SN 4711"));
    }

    std::vector<std::string> speedChanges() const {
        std::vector<std::string> changes;
        std::copy_if(rig.backend.calls.begin(), rig.backend.calls.end(),
                     std::back_inserter(changes),
                     [](const std::string& call) { return call.starts_with("setBaudRate"); });
        return changes;
    }

    std::vector<std::string> journal() const {
        std::vector<std::string> messages;
        while (Journal::getInstance()->has_log()) {
            messages.push_back(Journal::getInstance()->pop_log().second.second);
        }
        return messages;
    }

    std::string first = "Unknown system, try a lower speed rate ";
    std::string second = std::string(40, ' ');
};

TEST_F(SpeedHandshake, AMeterAnsweringTheFirstProbeGivesItsTwoLines) {
    meterIdentifies();
    EXPECT_TRUE(rig.port.setBaud(first, second));
    // The first line goes to the second text.
    EXPECT_EQ(second, "ORVEX 2 v3.1");
    EXPECT_EQ(first, "SN 4711");
    EXPECT_EQ(rig.meter.heard(), "@");
    EXPECT_EQ(elapsedMs(), 100);
}

TEST_F(SpeedHandshake, InputWaitingBeforeAProbeIsDropped) {
    rig.meter.send("xyz");
    meterIdentifies();
    EXPECT_TRUE(rig.port.setBaud(first, second));
    EXPECT_EQ(second, "ORVEX 2 v3.1");
}

TEST_F(SpeedHandshake, SwitchesTo115200AfterTheEleventhProbe) {
    rig.meter.setLineSpeed(115200);
    meterIdentifies();
    EXPECT_TRUE(rig.port.setBaud(first, second));
    EXPECT_EQ(speedChanges(), (std::vector<std::string>{"setBaudRate 115200"}));
    // Eleven probes lost at 273000, the twelfth answered at 115200.
    EXPECT_EQ(rig.meter.lostBytes(), 11U);
    EXPECT_EQ(elapsedMs(), 11 * UNANSWERED_PROBE_MS + 100);
}

TEST_F(SpeedHandshake, AnAnswerToTheEleventhProbeIsReadAfterTheSwitch) {
    meterIdentifies(10);
    EXPECT_TRUE(rig.port.setBaud(first, second));
    EXPECT_EQ(speedChanges(), (std::vector<std::string>{"setBaudRate 115200"}));
    EXPECT_EQ(elapsedMs(), 10 * UNANSWERED_PROBE_MS + 100);
}

TEST_F(SpeedHandshake, AfterTwentyProbesReturnsToTheOpenSpeedAndSendsEscape) {
    rig.meter.setLineSpeed(273000);
    // Deaf to the first 20 '@' it hears: probes 1 to 11 and 9 synchronisations.
    rig.meter.add<CommandSession>(ESCAPE, CommandSession::Script{.ignoredSynchronisations = 20});
    meterIdentifies();
    EXPECT_TRUE(rig.port.setBaud(first, second));
    EXPECT_EQ(first, "SN 4711");
    EXPECT_EQ(speedChanges(),
              (std::vector<std::string>{"setBaudRate 115200", "setBaudRate 273000"}));
    // 20 probes; 100 ms, 9 unanswered synchronisations, the command pair and
    // its 20 ms; 1000 ms; then the answered probe.
    EXPECT_EQ(elapsedMs(), 20 * UNANSWERED_PROBE_MS + 100 + 9 * 2000 + 10 + 20 + 1000 + 100);
}

TEST_F(SpeedHandshake, AnUnacknowledgedEscapeFails) {
    rig.meter.setLineSpeed(273000);
    EXPECT_FALSE(rig.port.setBaud(first, second));
    EXPECT_EQ(elapsedMs(), 20 * UNANSWERED_PROBE_MS + 100 + 82 * 2000);
    EXPECT_EQ(first, "Unknown system, try a lower speed rate ");
}

TEST_F(SpeedHandshake, GivesUpAfterItsRounds) {
    rig.meter.setLineSpeed(273000);
    // Each round the meter hears 11 probes, then acknowledges the escape at once.
    for (int round = 0; round < TPortUSB::SPEED_ROUNDS; ++round) {
        rig.meter.add<CommandSession>(ESCAPE,
                                      CommandSession::Script{.ignoredSynchronisations = 11});
    }
    journal();
    EXPECT_FALSE(rig.port.setBaud(first, second));
    EXPECT_EQ(elapsedMs(),
              TPortUSB::SPEED_ROUNDS * (20 * UNANSWERED_PROBE_MS + 100 + 10 + 20 + 1000));
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"TPortUSB::setBaud : no answer from the meter\n"}));
}

TEST_F(SpeedHandshake, AMissingSecondLineFails) {
    rig.meter.add<SpeedProbeSession>(0, "ORVEX 2 v3.1\r\n");
    EXPECT_FALSE(rig.port.setBaud(first, second));
    EXPECT_EQ(second, "ORVEX 2 v3.1");
    EXPECT_EQ(first, "");
    EXPECT_EQ(elapsedMs(), 100 + TPortVirt::SHORT_TIMEOUT);
}

TEST_F(SpeedHandshake, APortErrorIsLoggedAndAnsweredFalse) {
    rig.port.close();
    journal();
    EXPECT_FALSE(rig.port.setBaud(first, second));
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "TPortUSB::setBaud : unknown baudrate (Port err. putcom)\n"}));
}

} // namespace
