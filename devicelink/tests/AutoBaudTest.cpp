#include "devicelink/tests/OpenMeterLink.h"
#include "testsupport/devicemeter/EchoSession.h"

#include <functional>
#include <optional>

namespace {

using devicemeter::EchoSession;

constexpr int TIMEOUT = 300;
constexpr int ATTEMPTS = 10;

struct AutoBaudCase {
    const char* name;
    // The meter's answer to 'U' and how many it leaves unanswered; none: silent.
    std::optional<std::string> reply;
    int ignored;
    bool matched;
    const char* heard;
    long elapsedMs;
};

class AutoBaud : public OpenMeterLink, public ::testing::WithParamInterface<AutoBaudCase> {};

TEST_P(AutoBaud, DetectsAMeterThatEchoesU) {
    const AutoBaudCase& c = GetParam();
    if (c.reply) {
        rig.meter.add<EchoSession>('U', *c.reply, c.ignored);
    }
    EXPECT_EQ(rig.port.autoBaud(progress, TIMEOUT, ATTEMPTS), c.matched);
    EXPECT_EQ(rig.meter.heard(), c.heard);
    EXPECT_EQ(elapsedMs(), c.elapsedMs);
    EXPECT_TRUE(rig.port.isDeviceLinkOpen());
}

INSTANTIATE_TEST_SUITE_P(
    TPortVirt, AutoBaud,
    ::testing::Values(
        // The echo, no second 'U' within 200 ms, one more 'U' and its echo.
        AutoBaudCase{"echo", "U", 0, true, "UU", 200},
        AutoBaudCase{"twoUAtOnce", "UU", 0, true, "U", 0},
        AutoBaudCase{"echoAfterThreeAttempts", "U", 3, true, "UUUUU", 3 * TIMEOUT + 200},
        // The meter answers, but never with a 'U'.
        AutoBaudCase{"garbage", "\xF0", 0, false, "UUUUUUUUUU", 0},
        AutoBaudCase{"silent", std::nullopt, 0, false, "UUUUUUUUUU", ATTEMPTS* TIMEOUT},
        // The first echo comes at the limit's attempt: too late.
        AutoBaudCase{"echoAtTheLastAttempt", "U", ATTEMPTS - 1, false, "UUUUUUUUUU",
                     (ATTEMPTS - 1) * TIMEOUT}),
    [](const auto& info) { return std::string(info.param.name); });

class AutoBaudOnTheLink : public OpenMeterLink {};

TEST_F(AutoBaudOnTheLink, AConfirmationLostAfterTheFirstEchoIsAskedForAgain) {
    // Echoes only the first 'U': the confirmation and the next attempt get
    // nothing; at attempt limit / 2 another 'U' goes out, still unanswered.
    struct FirstOnly : devicemeter::MeterSession {
        void receive(std::uint8_t, devicemeter::MeterLine& line) override {
            if (!m_answered) {
                m_answered = true;
                line.send("U");
            }
        }
        bool finished() const override { return false; }
        bool m_answered = false;
    };
    rig.meter.add<FirstOnly>();
    EXPECT_FALSE(rig.port.autoBaud(progress, TIMEOUT, 4));
    // 'U', the one after the confirmation, the one at j = 2; reads at j = 0..3.
    EXPECT_EQ(rig.meter.heard(), "UUU");
    EXPECT_EQ(elapsedMs(), 200 + 4 * TIMEOUT);
}

TEST_F(AutoBaudOnTheLink, AClosedLinkAnswersFalse) {
    rig.port.close();
    EXPECT_FALSE(rig.port.autoBaud(progress, TIMEOUT, ATTEMPTS));
    EXPECT_EQ(rig.meter.heard(), "");
}

TEST_F(AutoBaudOnTheLink, CancellingClosesTheLink) {
    rig.meter.add<EchoSession>('U', "U");
    progress.cancelAtQuery(1);
    EXPECT_FALSE(rig.port.autoBaud(progress, TIMEOUT, ATTEMPTS));
    EXPECT_TRUE(linkClosed());
}

} // namespace
