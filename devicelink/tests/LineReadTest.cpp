#include "devicelink/tests/OpenMeterLink.h"
#include "testsupport/ExpectMessage.h"

#include <stdexcept>

namespace {

struct LineCase {
    const char* name;
    std::string input;
    int maxBytes;
    bool complete;
    const char* withoutCr; // what getStringWoCr reads
    const char* kept;      // what getString reads
    long elapsedMs;        // a missing byte costs the 500 ms time-out
};

class LineRead : public OpenMeterLink, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineRead, GetStringWoCrDropsCarriageReturns) {
    rig.meter.send(GetParam().input);
    std::string text = "previous";
    EXPECT_EQ(rig.port.getStringWoCr(text, GetParam().maxBytes, 500), GetParam().complete);
    EXPECT_EQ(text, GetParam().withoutCr);
    EXPECT_EQ(elapsedMs(), GetParam().elapsedMs);
}

TEST_P(LineRead, GetStringKeepsTheLineEnd) {
    rig.meter.send(GetParam().input);
    std::string text = "previous";
    EXPECT_EQ(rig.port.getString(progress, text, GetParam().maxBytes, 500), GetParam().complete);
    EXPECT_EQ(text, GetParam().kept);
    EXPECT_EQ(elapsedMs(), GetParam().elapsedMs);
    EXPECT_TRUE(rig.port.isDeviceLinkOpen());
}

INSTANTIATE_TEST_SUITE_P(
    TPortUSB, LineRead,
    ::testing::Values(LineCase{"lineThenMore", "AB\r\nCD", 40, true, "AB", "AB\r\n", 0},
                      LineCase{"bareLineFeed", "AB\nC", 40, true, "AB", "AB\n", 0},
                      // getStringWoCr counts every byte, getString only those before the LF.
                      LineCase{"maximumReached", "ABCDEF", 3, true, "ABC", "ABC", 0},
                      LineCase{"maximumWithCarriageReturns", "\r\r\rAB\n", 3, true, "", "\r\r\r",
                               0},
                      LineCase{"nothingComes", "", 40, false, "", "", 500},
                      LineCase{"lineCutShort", "AB", 40, false, "", "", 500}),
    [](const auto& info) { return std::string(info.param.name); });

class LineReadOnTheLink : public OpenMeterLink {};

TEST_F(LineReadOnTheLink, AClosedLinkIsRefused) {
    rig.port.close();
    std::string text;
    expectMessage<std::runtime_error>([&] { rig.port.getStringWoCr(text, 40, 500); },
                                      "port err. getstring");
    expectMessage<std::runtime_error>([&] { rig.port.getString(progress, text, 40, 500); },
                                      "Por err. getstring");
}

TEST_F(LineReadOnTheLink, CancellingGetStringClosesTheLink) {
    rig.meter.send("ABCD\r\n");
    progress.cancelAtQuery(3);
    std::string text;
    EXPECT_FALSE(rig.port.getString(progress, text, 40, 500));
    EXPECT_EQ(text, "AB");
    EXPECT_TRUE(linkClosed());
}

} // namespace
