/*
 * Checks how a download begins: opening the link, asking whether the download is selected on the
 * meter, and judging the announced kind and record size. The parameterized tests queue one
 * announcement per case, then look at the error, the fake time spent and what the object says it
 * holds. The link tests vary the callback answers or the link kind and look at which callbacks ran
 * and what the meter heard.
 */
#include "recorderloader/orvex/tests/OrvexDownloadTest.h"
#include "testsupport/ExpectMessage.h"

#include <optional>

namespace {

using devicemeter::DownloadStartSession;

// What the meter announces, and how the download takes it.
struct AnnouncementCase {
    const char* label;
    // An empty optional is a meter that stays silent at this value; the download then waits and
    // reports a time-out instead of a refusal.
    std::optional<std::uint32_t> kind;
    std::optional<std::uint32_t> recordSize;
    std::string message;
    // Fake time spent waiting for the announcement.
    long waitMs;
};

class OrvexRefusedAnnouncement : public OrvexDownloadTest,
                                 public ::testing::WithParamInterface<AnnouncementCase> {};

TEST_P(OrvexRefusedAnnouncement, EndsTheDownloadWithTheEndByte) {
    const AnnouncementCase& c = GetParam();
    // A refused pair costs no waiting: the download of it is the reference.
    devicemeter::scriptAnnouncement(rig.meter, {2, 224, true});
    const DownloadStartSession& start =
        devicemeter::scriptAnnouncement(rig.meter, {c.kind, c.recordSize, true});
    // The two queued sessions are served in order, one per run. Both runs pay the same cost for
    // opening and closing the link, so the difference of their times is the wait for the
    // announcement alone: 20000 ms for a silent meter, 0 for a refused pair.
    const long refused = elapsedMs([&] { run(); });
    // The reference run reports its own refusal, which would otherwise stand in the list before
    // the error of the case.
    dataErrors.clear();
    const long announced = elapsedMs([&] { run(); });

    EXPECT_EQ(dataErrors, (std::vector<DataError>{{0, c.message}}));
    EXPECT_EQ(announced - refused, c.waitMs);
    EXPECT_TRUE(start.givenUp());
    EXPECT_TRUE(endByteLast());
    EXPECT_TRUE(linkClosed());
    EXPECT_FALSE(orvex.isContainOM());
    EXPECT_EQ(orvex.getDownloadKind(), 0);
}

// The accepted cases further down take kind 1 with 224 and kinds 2 and 3 with 260. Here a known
// kind with the other size is refused with the same message as an unknown kind.
INSTANTIATE_TEST_SUITE_P(
    Announcements, OrvexRefusedAnnouncement,
    ::testing::Values(
        AnnouncementCase{"SilentKind", std::nullopt, std::nullopt, "Time out version ???", 20000},
        AnnouncementCase{"SilentRecordSize", 1, std::nullopt, "Time out size ???", 20000},
        AnnouncementCase{"SecondKindWithTheFirstSize", 2, 224,
                         "Bad Version, Upload and Install new version.", 0},
        AnnouncementCase{"FirstKindWithTheSecondSize", 1, 260,
                         "Bad Version, Upload and Install new version.", 0},
        AnnouncementCase{"TimedKindWithTheFirstSize", 3, 224,
                         "Bad Version, Upload and Install new version.", 0},
        AnnouncementCase{"UnknownKind", 4, 260, "Bad Version, Upload and Install new version.", 0},
        AnnouncementCase{"KindZero", 0, 0, "Bad Version, Upload and Install new version.", 0},
        AnnouncementCase{"FullWaveformKindOfAnotherUnit", 0x60000003, 0,
                         "Bad Version, Upload and Install new version.", 0}),
    [](const auto& info) { return std::string(info.param.label); });

// The announcements taken, and what the download then holds.
struct KindCase {
    const char* label;
    std::uint32_t kind;
    std::uint32_t recordSize;
    bool containOM;
    bool v;
};

class OrvexAcceptedAnnouncement : public OrvexDownloadTest,
                                  public ::testing::WithParamInterface<KindCase> {};

TEST_P(OrvexAcceptedAnnouncement, TellsWhichDataCame) {
    const KindCase& c = GetParam();
    devicemeter::scriptAnnouncement(rig.meter, {c.kind, c.recordSize, !c.containOM});
    // The meter's side has to fit the kind: a waveform kind gets a block sender with no data, a
    // measure kind a measure sender with no records. What the object tells afterwards thus comes
    // from the announcement, not from received content.
    if (c.containOM) {
        rig.meter.add<devicemeter::CBlockSender>("");
    } else {
        rig.meter.add<devicemeter::MeasureSender>(
            std::vector<devicemeter::MeasureSender::Measure>{},
            devicemeter::MeasureSender::Script{});
    }
    run();
    EXPECT_EQ(dataErrors, std::vector<DataError>{});
    EXPECT_EQ(orvex.isContainOM(), c.containOM);
    EXPECT_EQ(orvex.isV(), c.v);
    EXPECT_EQ(orvex.getDownloadKind(), static_cast<std::int32_t>(c.kind));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OrvexAcceptedAnnouncement,
    ::testing::Values(KindCase{"MeasuresWithoutTime", 1, 224, false, false},
                      KindCase{"MeasuresWithTime", 2, 260, false, false},
                      KindCase{"MeasuresEachAfterItsTime", 3, 260, false, false},
                      KindCase{"VWaveforms", 0x40000003, 0, true, true},
                      KindCase{"VWaveformsWithAnyRecordSize", 0x40000003, 123456, true, true},
                      KindCase{"IWaveforms", 0x50000003, 260, true, false}),
    [](const auto& info) { return std::string(info.param.label); });

class OrvexLinkSetUp : public OrvexDownloadTest {
protected:
    // Builds a separate download for another link kind, with fixed answers: the connect prompt is
    // declined and the selection confirmed. It shares the rig's clock, so its waits stay in fake
    // time.
    SamrelOrvex_File downloadOver(TPortVirt::TypePort kind) {
        return SamrelOrvex_File([](TPortVirt::TypePort) { return false; }, [] {},
                                [] { return true; }, [](int, const std::string&) {}, kind, "",
                                rig.clock);
    }
};

TEST_F(OrvexLinkSetUp, AMeterThatIsNotConnectedMakesThePortBusyCall) {
    rig.backend.deviceCounts = {0};
    run();
    EXPECT_EQ(prompts, std::vector<TPortVirt::TypePort>{TPortVirt::TypePort::usb});
    EXPECT_EQ(portBusyCalls, 1);
    EXPECT_EQ(selectCalls, 0);
    EXPECT_EQ(dataErrors, std::vector<DataError>{});
    EXPECT_EQ(rig.meter.heard(), "");
}

TEST_F(OrvexLinkSetUp, AConnectPromptAnsweredTrueLooksForTheMeterAgain) {
    // The first look finds no device, the prompt returns true and the second look finds the meter.
    // One prompt is enough, and the port is never called busy.
    rig.backend.deviceCounts = {0};
    promptAnswer = true;
    devicemeter::scriptMeasureDownload(rig.meter, 1, measures(1, 1));
    run();
    EXPECT_EQ(prompts, std::vector<TPortVirt::TypePort>{TPortVirt::TypePort::usb});
    EXPECT_EQ(portBusyCalls, 0);
    EXPECT_EQ(orvex.getMeasures().size(), 1u);
}

TEST_F(OrvexLinkSetUp, ADownloadNotSelectedOnTheMeterEndsQuietly) {
    selectAnswer = false;
    devicemeter::scriptMeasureDownload(rig.meter, 1, measures(1, 1));
    run();
    EXPECT_EQ(selectCalls, 1);
    EXPECT_EQ(dataErrors, std::vector<DataError>{});
    // The selection is asked for before a byte is sent, so after the answer false the meter has
    // heard nothing, but the opened link still has to be closed.
    EXPECT_EQ(rig.meter.heard(), "");
    EXPECT_TRUE(linkClosed());
}

TEST_F(OrvexLinkSetUp, TheWifiLinkIsNotImplemented) {
    SamrelOrvex_File wifi = downloadOver(TPortVirt::TypePort::wifi);
    expectMessage<std::runtime_error>([&] { wifi.download(FIRST, LAST, progress, ""); },
                                      "not implemented");
}

TEST_F(OrvexLinkSetUp, AnUnknownLinkKindDoesNothing) {
    // The cast makes a value that no link kind handled by download matches, so it returns without
    // trying to open a device.
    SamrelOrvex_File other = downloadOver(static_cast<TPortVirt::TypePort>(7));
    other.download(FIRST, LAST, progress, "");
    EXPECT_EQ(rig.backend.openAttempts(), 0);
}

TEST_F(OrvexLinkSetUp, AnEmptyCallbackThrowsAndTheObjectClosesTheLinkWhenItEnds) {
    {
        // The third callback is an empty std::function, and calling it throws
        // std::bad_function_call. The exception leaves download with the link still open; the
        // inner scope ends the object's life so that the last check sees its destructor close the
        // link.
        SamrelOrvex_File unanswered([](TPortVirt::TypePort) { return false; }, [] {}, nullptr,
                                    [](int, const std::string&) {}, TPortVirt::TypePort::usb, "",
                                    rig.clock);
        EXPECT_THROW(unanswered.download(FIRST, LAST, progress, ""), std::bad_function_call);
        EXPECT_FALSE(linkClosed());
    }
    EXPECT_TRUE(linkClosed());
}

TEST_F(OrvexLinkSetUp, AFailureReportsTheBarPosition) {
    devicemeter::MeasureSender::Script script;
    // Records count from 0 here: measures 5 and 6 are taken and measure 7 never comes. The bar
    // still stands at 6 - 5 = 1, which is the position reported.
    script.faults.add(2, devicemeter::MeterFault::silence, devicemeter::FaultSchedule::ALWAYS);
    devicemeter::scriptMeasureDownload(rig.meter, 2, measures(2, 3), script);
    run();
    EXPECT_EQ(dataErrors, (std::vector<DataError>{{1, "no valid measure after 20 requests"}}));
}

} // namespace
