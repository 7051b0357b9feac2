/*
 * Runs downloads directly on the test's thread and compares the prompt's whole conversation with
 * the expected one. The device counts decide whether the connect question comes, the scripted
 * answers how far the download gets, and the meter's script what it finds there. What the meter
 * heard shows whether anything was sent to it.
 */
#include "viewer/document/windows/download/DownloadSamrelOrvex.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/devicemeter/ConnectedMeter.h"
#include "testsupport/devicemeter/OrvexMeterScript.h"
#include "testsupport/devicemeter/ProgressRecorder.h"
#include "viewer/document/windows/download/DownloadMessages.h"
#include "viewer/document/windows/download/tests/MeterMeasures.h"
#include "viewer/document/windows/download/tests/ScriptedDownloadPrompt.h"

#include <gtest/gtest.h>
#include <stdexcept>

// The download object's questions and notices, answered on the calling
// thread by a scripted prompt, with a simulated meter.

namespace {

using Asked = ScriptedDownloadPrompt::Asked;

class DownloadSamrelOrvexTest : public testing::Test {
protected:
    // Leftover journal lines of earlier tests would spoil the comparison in the failure test.
    void SetUp() override { drainJournal(); }

    // Keeps only kind and text; the recorded thread does not matter here, as everything runs on
    // one.
    std::vector<std::pair<std::string, std::string>> asked() const {
        std::vector<std::pair<std::string, std::string>> questions;
        for (const Asked& question : m_prompt.asked()) {
            questions.emplace_back(question.kind, question.text);
        }
        return questions;
    }

    static std::pair<std::string, std::string> connect() {
        return {"okcancel", connectDeviceText(AppLanguage::English, TPortVirt::TypePort::usb)};
    }
    static std::pair<std::string, std::string> select() {
        return {"okcancel", selectDownloadText(AppLanguage::English)};
    }
    static std::pair<std::string, std::string> message(const std::string& text) {
        return {"message", text};
    }

    ConnectedMeter m_rig;
    ProgressRecorder m_progress;
    ScriptedDownloadPrompt m_prompt;
    // Declared last because it takes the prompt and the clock by reference: it is built after them
    // and destroyed before them.
    DownloadSamrelOrvex m_download{m_prompt, AppLanguage::English, m_rig.clock};
};

TEST_F(DownloadSamrelOrvexTest, CancelAtTheConnectPromptGivesThePortInUseMessage) {
    // One look without a device; with no scripted answer the connect question is then cancelled.
    m_rig.backend.deviceCounts = {0};
    m_download.download(1, 3, m_progress);
    EXPECT_EQ(asked(), (std::vector{connect(), message(portInUseText(AppLanguage::English))}));
    EXPECT_EQ(m_rig.meter.heard(), "");
}

TEST_F(DownloadSamrelOrvexTest, OkAtTheConnectPromptLooksAgainThenAsksToSelectTheDownload) {
    m_rig.backend.deviceCounts = {0};
    // One OK for each question. The connect question is not repeated, so the second look found the
    // device.
    m_prompt.okCancelAnswers = {true, true};
    devicemeter::scriptMeasureDownload(m_rig.meter, 2, timedMeasures(2, 1));
    m_download.download(1, 2, m_progress);
    EXPECT_EQ(asked(), (std::vector{connect(), select()}));
    EXPECT_EQ(m_download.getZMeasures().size(), 2u);
}

TEST_F(DownloadSamrelOrvexTest, CancelAtTheSelectPromptDownloadsNothing) {
    devicemeter::scriptMeasureDownload(m_rig.meter, 2, timedMeasures(2, 1));
    // No answer is scripted, so the select question is cancelled although the meter stands ready
    // with two measures.
    m_download.download(1, 2, m_progress);
    EXPECT_EQ(asked(), (std::vector{select()}));
    EXPECT_EQ(m_rig.meter.heard(), "");
    EXPECT_TRUE(m_download.getZMeasures().empty());
}

TEST_F(DownloadSamrelOrvexTest, BadDataIsShownWithItsPositionAndText) {
    m_prompt.okCancelAnswers = {true};
    devicemeter::scriptAnnouncement(m_rig.meter, {4, 260, true});
    m_download.download(1, 2, m_progress);
    // The 0 is the code handed to the data error callback, and the text after it comes from the
    // same call.
    EXPECT_EQ(asked(), (std::vector{select(), message("Error on data : 0 : Bad Version, Upload "
                                                      "and Install new version.")}));
}

TEST_F(DownloadSamrelOrvexTest, AFailureIsLoggedAndShownAndEndsTheDownloadNormally) {
    m_prompt.onAsk = [](const Asked& question) {
        // Limited to questions, so that the failure message can still be shown through the same
        // prompt.
        if (question.kind == "okcancel") {
            throw std::runtime_error("no window");
        }
    };
    // The exception passes from the prompt through the base's download and ends in the override,
    // so the caller sees an ordinary return.
    EXPECT_NO_THROW(m_download.download(1, 2, m_progress));
    EXPECT_EQ(asked(),
              (std::vector{select(), message("Error while downloading data : no window")}));
    // Logged with the bare error text, while the user's message above puts an introduction before
    // it.
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{"DownloadSamrelOrvex::download : no window\n"});
}

} // namespace
