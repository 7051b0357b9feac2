/*
 * Takes a generated recording through the whole chain: it is encoded as the recorder unit writes
 * it, sent by the scripted meter, downloaded, and read back through IAB_VMN_File. SetUp does
 * everything up to the download, once for a current unit and once for a voltage unit. The tests
 * then read either the held stream or the file that writePlenar makes of it, and compare both with
 * the generated samples through expectRecording.
 */
#include "recorderloader/orvex/tests/OrvexDownloadTest.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"
#include "testsupport/recordings/Recordings.h"

#include <filesystem>

namespace {

using testsupport::TarkelUnit;

constexpr std::size_t s_samples = 1200; // 12 s at 10 ms

recordings::SurveySetup survey() {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
    setup.injection.period = 2.0;
    setup.injection.sequences = {{1.2537, 4}};
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleTime = HighPrecisionTime::s_hundredth;
    setup.currentRecorder.sampleCount = s_samples;
    setup.currentDisturbances.noiseSigma = 3.0;
    // The voltage recorder takes over the settings of the current recorder but starts 2 s later,
    // so reading one unit with the start of the other would show in getStartTime.
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.start = setup.injection.origin + HighPrecisionTime::s_second * 2;
    for (int c = 0; c < 2; ++c) {
        recordings::VoltageChannel channel;
        channel.number = static_cast<std::uint64_t>(c + 1);
        channel.earth.resistance = 1.5 + c;
        channel.disturbances.drift.polynomial = {20.0 * c, 0.2};
        channel.disturbances.noiseSigma = 4.0;
        channel.disturbances.noiseSeed = static_cast<std::uint64_t>(21 + c);
        setup.channels.push_back(channel);
    }
    return setup;
}

struct UnitCase {
    const char* label;
    TarkelUnit unit;
    std::int32_t kind;
    const char* extension;
};

// A generated recording, encoded as the unit writes it, comes from the meter
// as a full-waveform data set with two measure pages among its pages.
class OrvexEndToEnd : public OrvexDownloadTest, public ::testing::WithParamInterface<UnitCase> {
protected:
    void SetUp() override {
        OrvexDownloadTest::SetUp();
        std::string pages =
            testsupport::encodeTarkelRecording(generated, recorder(), GetParam().unit, {});
        // One block is 528 bytes, so the first measure page lands between the first and second
        // blocks of the recording, and the other one comes after its end. The file reader has to
        // pass over both, while the download collects them as records.
        pages.insert(528, measurePage(0));
        pages += measurePage(1);
        devicemeter::scriptWaveformDownload(rig.meter, static_cast<std::uint32_t>(GetParam().kind),
                                            pages);
        run();
        // A fatal failure in SetUp keeps the test body from running, so no test reads a stream
        // that a failed download left behind.
        ASSERT_EQ(dataErrors, std::vector<DataError>{});
    }

    static std::string measurePage(int seed) {
        return devicemeter::orvexMeasurePage(
            devicemeter::encodeOrvexZMeasure(devicemeter::distinctOrvexMeasure(seed)),
            1'700'000'100U);
    }

    bool isV() const { return GetParam().unit == TarkelUnit::Voltage; }

    const recordings::Recorder& recorder() const {
        return isV() ? setup.voltageRecorder : setup.currentRecorder;
    }

    // The pointers refer to traces inside the member generated and stay valid as long as the
    // fixture. A current unit has one trace, a voltage unit one for each channel.
    std::vector<const recordings::Trace*> traces() const {
        if (!isV()) {
            return {&generated.current};
        }
        std::vector<const recordings::Trace*> list;
        for (const recordings::Trace& trace : generated.voltages) {
            list.push_back(&trace);
        }
        return list;
    }

    // Every sample comes back as the float the unit wrote.
    void expectRecording(IAB_VMN_File& file) {
        const std::vector<const recordings::Trace*> expected = traces();
        // These two are assertions because the loop below asks the file for start 0 and for each
        // expected channel; with other counts it would ask for data that is not there.
        ASSERT_EQ(file.getNStarts(), 1u);
        ASSERT_EQ(file.getNChannels(0), expected.size());
        EXPECT_EQ(file.get_is_vmn(), isV());
        EXPECT_EQ(file.getNsample(0), recorder().sampleCount);
        EXPECT_EQ(file.getStartTime(0), recorder().start);
        std::vector<bool> pps;
        file.fillPPS(0, pps);
        EXPECT_EQ(pps, isV() ? generated.voltagePps : generated.currentPps);
        for (std::size_t c = 0; c < expected.size(); ++c) {
            std::vector<double> data;
            file.fillData(0, c, data);
            ASSERT_EQ(data.size(), recorder().sampleCount);
            for (std::size_t i = 0; i < data.size(); ++i) {
                // The unit stores 32-bit floats, so the expected double is narrowed first and then
                // compared exactly. A sample of 0.1 comes back as about 0.1000000015, which is not
                // equal to the double 0.1.
                ASSERT_EQ(data[i], static_cast<double>(static_cast<float>(expected[c]->samples[i])))
                    << "channel " << c << " sample " << i;
            }
        }
    }

    // Members are initialized in the order of their declaration: generated is computed from setup,
    // so setup has to stay above it.
    const recordings::SurveySetup setup = survey();
    const recordings::Survey generated = recordings::generate(setup);
    const TarkelClock clock{[] { return std::int64_t{1'750'000'000}; }};
};

TEST_P(OrvexEndToEnd, TheHeldStreamReadsBackAsTheRecording) {
    IAB_VMN_File file(orvex.getRawStream(), 0, 0, orvex.isV(), clock);
    expectRecording(file);
    // These are the two measure pages that SetUp put among the recording's pages.
    EXPECT_EQ(orvex.getZMeasures().size(), 2u);
}

TEST_P(OrvexEndToEnd, TheWrittenRecorderFileReadsBackAsTheRecording) {
    testsupport::TemporaryDirectory folder;
    orvex.writePlenar(folder.path() / "meter.bin");
    const std::filesystem::path written =
        folder.path() / (std::string("meter") + GetParam().extension);
    ASSERT_TRUE(std::filesystem::exists(written));
    IAB_VMN_File file(written.string(), clock);
    expectRecording(file);
}

TEST_P(OrvexEndToEnd, TheFileIsWholeAfterTheStreamWasRead) {
    // This reader moves through the stream before the file is written. The file must still start
    // at the first byte, which holds because writePlenar takes the content with str() and not by
    // reading on from the current position.
    IAB_VMN_File fromStream(orvex.getRawStream(), 0, 0, orvex.isV(), clock);
    testsupport::TemporaryDirectory folder;
    orvex.writePlenar(folder.path() / "meter");
    IAB_VMN_File file((folder.path() / (std::string("meter") + GetParam().extension)).string(),
                      clock);
    expectRecording(file);
}

INSTANTIATE_TEST_SUITE_P(
    Units, OrvexEndToEnd,
    ::testing::Values(
        UnitCase{"Current", TarkelUnit::Current, SamrelOrvex_File::CURRAW_DOWNLOAD_VERSION, ".iab"},
        UnitCase{"Voltage", TarkelUnit::Voltage, SamrelOrvex_File::RAW_DOWNLOAD_VERSION, ".vmn"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
