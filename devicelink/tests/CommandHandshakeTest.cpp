/*
 * Checks how setCommand gets a command acknowledged: it sends '@' until the meter echoes it, then
 * the command with its complement until an answer settles the matter. setFunction does the same
 * but waits for the meter's prompt first. The scripted session decides which bytes are answered
 * and how, and the tests compare the bytes sent and the exact time taken. A refused handshake
 * returns false and leaves the link open, while a closed link throws.
 */
#include "devicelink/tests/OpenMeterLink.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/devicemeter/CommandSession.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using devicemeter::CommandSession;
using Answers = std::vector<std::optional<std::uint8_t>>;

// The complement is 0x33 ^ 0xFF = 0xCC, the second byte of each pair.
constexpr std::uint8_t COMMAND = 0x33;
constexpr int TIMEOUT = 1000;

// One script for the meter and the outcome expected from it. pairs counts how often the command
// and its complement arrived, and stays 0 when the synchronisation fails.
struct HandshakeCase {
    const char* name;
    CommandSession::Script script;
    bool acknowledged;
    std::size_t pairs;
    long synchronisations; // '@' bytes sent
    long elapsedMs;        // 10 ms between the bytes of a pair, 20 ms after an acknowledgement
};

class CommandHandshake : public OpenMeterLink,
                         public ::testing::WithParamInterface<HandshakeCase> {};

TEST_P(CommandHandshake, SynchronisesThenSendsTheCommandAndItsComplement) {
    const HandshakeCase& c = GetParam();
    const CommandSession& meter = rig.meter.add<CommandSession>(COMMAND, c.script);
    EXPECT_EQ(rig.port.setCommand(COMMAND, TIMEOUT), c.acknowledged);
    EXPECT_EQ(meter.pairs().size(), c.pairs);
    // all_of is also true for an empty list, so the count above is what proves that pairs were
    // sent.
    EXPECT_TRUE(std::all_of(meter.pairs().begin(), meter.pairs().end(), [](const auto& pair) {
        return pair == std::pair<std::uint8_t, std::uint8_t>{COMMAND, 0xCC};
    }));
    EXPECT_EQ(std::count(rig.meter.heard().begin(), rig.meter.heard().end(), '@'),
              c.synchronisations);
    EXPECT_EQ(elapsedMs(), c.elapsedMs);
    EXPECT_TRUE(rig.port.isDeviceLinkOpen());
}

// An answer without a value makes the meter stay silent after a pair.
const std::optional<std::uint8_t> none;

// An answer of 0xFF or silence brings the pair again, up to six times; silence costs 10 + 1000 ms
// a time. A different byte such as 0x34 ends the handshake after one pair. An echo on the 78th '@'
// comes after 77 time-outs and still counts, but one on the 79th is refused and no pair follows. A
// wrong echo arrives at once, so its 82 attempts take no time, where silence takes 82 x 1000 ms.
INSTANTIATE_TEST_SUITE_P(
    TPortUSB, CommandHandshake,
    ::testing::Values(
        HandshakeCase{"acknowledgedAtOnce", {}, true, 1, 1, 10 + 20},
        HandshakeCase{"answered0xFFSixTimes", {.answers = Answers(6, 0xFF)}, false, 6, 1, 6 * 10},
        HandshakeCase{"answered0xFFTwiceThenAcknowledged",
                      {.answers = {0xFF, 0xFF, COMMAND}},
                      true,
                      3,
                      1,
                      3 * 10 + 20},
        HandshakeCase{"silentAfterTheSynchronisation",
                      {.answers = Answers(6, none)},
                      false,
                      6,
                      1,
                      6 * (10 + TIMEOUT)},
        HandshakeCase{"answeredWithAnotherByte", {.answers = {COMMAND + 1}}, false, 1, 1, 10},
        // 78 or more unanswered synchronisations fail, even when an echo follows.
        HandshakeCase{"echoOnThe78thSend",
                      {.ignoredSynchronisations = 77},
                      true,
                      1,
                      78,
                      77 * TIMEOUT + 10 + 20},
        HandshakeCase{"echoOnThe79thSendIsTooLate",
                      {.ignoredSynchronisations = 78},
                      false,
                      0,
                      79,
                      78 * TIMEOUT},
        HandshakeCase{"neverEchoed", {.ignoredSynchronisations = 1000}, false, 0, 82, 82 * TIMEOUT},
        HandshakeCase{"wrongEcho", {.synchronisationAnswer = 0x41}, false, 0, 82, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class CommandOnTheLink : public OpenMeterLink {};

TEST_F(CommandOnTheLink, ReceivedBytesAreDroppedBeforeTheSynchronisation) {
    // Left in the input, these bytes would be read as the answer to '@'; the purge must therefore
    // be the first call on the backend.
    rig.meter.send("stale");
    rig.meter.add<CommandSession>(COMMAND);
    EXPECT_TRUE(rig.port.setCommand(COMMAND, TIMEOUT));
    EXPECT_EQ(rig.backend.calls.front(), "purge 1");
}

TEST_F(CommandOnTheLink, AClosedLinkIsRefused) {
    rig.port.close();
    expectMessage<std::runtime_error>([&] { rig.port.setCommand(COMMAND, TIMEOUT); },
                                      "Port err. Setcmd");
}

TEST_F(CommandOnTheLink, SetFunctionWaitsForThePromptFirst) {
    rig.meter.send("ready :>");
    rig.meter.add<CommandSession>(COMMAND);
    EXPECT_TRUE(rig.port.setFunction(COMMAND, TIMEOUT));
    // The prompt is consumed by the wait, and one '@' and one pair follow.
    EXPECT_EQ(rig.meter.heard(), "@\x33\xCC");
}

TEST_F(CommandOnTheLink, SetFunctionWithoutPromptSendsNothing) {
    rig.meter.add<CommandSession>(COMMAND);
    EXPECT_FALSE(rig.port.setFunction(COMMAND, TIMEOUT));
    EXPECT_EQ(rig.meter.heard(), "");
    // The expiry is noticed one poll interval after the long time-out.
    EXPECT_EQ(elapsedMs(), TPortVirt::LONG_TIMEOUT + TPortUSB::POLL_INTERVAL);
}

TEST_F(CommandOnTheLink, GetPromptWaitsForThePrompt) {
    rig.meter.sendAfter(std::chrono::milliseconds(250), ":>");
    EXPECT_TRUE(rig.port.getPrompt());
    EXPECT_EQ(elapsedMs(), 250);
}

} // namespace
