#include "viewer/document/windows/download/DownloadedData.h"

#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/devicemeter/ConnectedMeter.h"
#include "testsupport/devicemeter/OrvexMeterScript.h"
#include "testsupport/devicemeter/ProgressRecorder.h"
#include "testsupport/recorderfiles/SmallRecorderFiles.h"
#include "viewer/document/windows/download/DownloadSamrelOrvex.h"
#include "viewer/document/windows/download/tests/MeterMeasures.h"
#include "viewer/document/windows/download/tests/ScriptedDownloadPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

// What a download leaves to the application for the next new document.

namespace {

class DownloadedDataTest : public testing::Test {
protected:
    void SetUp() override { m_prompt.okCancelAnswers = {true}; }

    void download(std::uint32_t first, std::uint32_t last) {
        m_download.download(first, last, m_progress);
    }

    // A recording and a result file held from an earlier download.
    void holdEarlierData() {
        std::istringstream pages(testsupport::smallTarkelRecording(2, 1));
        m_app.downloadedRecorderFile = std::make_unique<IAB_VMN_File>(pages, 7, 7, true);
        m_app.downloadedResultFile = std::make_unique<BINX_File>(
            std::vector<orvex::TZMeasure>{}, std::vector<orvex::TMeasure>{}, m_progress);
    }

    ConnectedMeter m_rig;
    ProgressRecorder m_progress;
    ScriptedDownloadPrompt m_prompt;
    DownloadSamrelOrvex m_download{m_prompt, AppLanguage::English, m_rig.clock};
    ApplicationState m_app;
};

TEST_F(DownloadedDataTest, WithoutADownloadNothingWasDownloaded) {
    expectMessage<std::runtime_error>([&] { storeDownloadedData(m_app, nullptr); },
                                      "Plenar not downloaded");
    EXPECT_EQ(m_app.downloadedResultFile, nullptr);
}

TEST_F(DownloadedDataTest, MeasuresBecomeTheResultFileAndOpenADocument) {
    devicemeter::scriptMeasureDownload(m_rig.meter, 2, timedMeasures(3, 5));
    download(5, 7);
    ASSERT_TRUE(storeDownloadedData(m_app, &m_download));
    ASSERT_NE(m_app.downloadedResultFile, nullptr);
    EXPECT_EQ(m_app.downloadedResultFile->getDatas().size(), 3u);
    EXPECT_EQ(m_app.downloadedRecorderFile, nullptr);
}

TEST_F(DownloadedDataTest, ADownloadOfNothingOpensNoDocumentAndKeepsTheHeldRecording) {
    holdEarlierData();
    const IAB_VMN_File* recording = m_app.downloadedRecorderFile.get();
    m_prompt.okCancelAnswers = {false};
    download(5, 7);
    EXPECT_FALSE(storeDownloadedData(m_app, &m_download));
    ASSERT_NE(m_app.downloadedResultFile, nullptr);
    EXPECT_TRUE(m_app.downloadedResultFile->getDatas().empty());
    EXPECT_EQ(m_app.downloadedRecorderFile.get(), recording);
}

TEST_F(DownloadedDataTest, AFailedDataSetTransferKeepsTheHeldRecording) {
    holdEarlierData();
    const IAB_VMN_File* recording = m_app.downloadedRecorderFile.get();
    devicemeter::CBlockSender::Script script;
    script.faults.add(0, devicemeter::MeterFault::badSum, devicemeter::FaultSchedule::ALWAYS);
    devicemeter::scriptWaveformDownload(m_rig.meter, 0x40000003,
                                        testsupport::smallTarkelRecording(2, 3), script);
    download(1, 1);
    EXPECT_FALSE(storeDownloadedData(m_app, &m_download));
    EXPECT_EQ(m_app.downloadedRecorderFile.get(), recording);
}

struct WaveformCase {
    const char* label;
    std::uint32_t kind;
    bool isV;
    const char* fileName;
};

class DownloadedWaveforms : public DownloadedDataTest,
                            public testing::WithParamInterface<WaveformCase> {};

TEST_P(DownloadedWaveforms, BecomeTheRecordingOfTheirUnit) {
    holdEarlierData();
    devicemeter::scriptWaveformDownload(m_rig.meter, GetParam().kind,
                                        testsupport::smallTarkelRecording(2, 3));
    download(1, 1);
    ASSERT_TRUE(storeDownloadedData(m_app, &m_download));
    ASSERT_NE(m_app.downloadedRecorderFile, nullptr);
    EXPECT_EQ(m_app.downloadedRecorderFile->getFileName(), GetParam().fileName);
    EXPECT_EQ(m_app.downloadedRecorderFile->get_is_vmn(), GetParam().isV);
    EXPECT_EQ(m_app.downloadedRecorderFile->getNHeader(), 1u);
    EXPECT_EQ(m_app.downloadedRecorderFile->getNData(0), 3u);
    EXPECT_NE(m_app.downloadedResultFile, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Units, DownloadedWaveforms,
                         testing::Values(WaveformCase{"Voltage", 0x40000003, true, "0-0.vmn"},
                                         WaveformCase{"Current", 0x50000003, false, "0-0.iab"}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
