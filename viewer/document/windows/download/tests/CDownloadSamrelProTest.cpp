/*
 * Checks the download dialog from button click to result: which questions appear and on which
 * thread, which range reaches the meter, and how the dialog ends when the download completes,
 * fails or is cancelled. The fixture joins a simulated meter, a scripted prompt and the dialog.
 * Two atomic flags let a test stop the worker at a known point, act on the dialog and then let the
 * worker go on.
 */
#include "viewer/document/windows/download/CDownloadSamrelPro.h"

#include "commonkit/tests/JournalCapture.h"
#include "commonkit/busydialog/CTextProgressCtrl.h"
#include "recorderloader/orvex/SamrelOrvex_File.h"
#include "testsupport/devicemeter/ConnectedMeter.h"
#include "testsupport/devicemeter/MeterWire.h"
#include "testsupport/devicemeter/OrvexMeterScript.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/windows/download/DownloadMessages.h"
#include "viewer/document/windows/download/MeasureNumberField.h"
#include "viewer/document/windows/download/tests/MeterMeasures.h"
#include "viewer/document/windows/download/tests/ScriptedDownloadPrompt.h"

#include <QPushButton>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

// The dialog over a simulated meter in fake time. The tests act from inside
// the dialog's modal loop and wait for the worker by handling events until a
// condition holds.

namespace {

using Asked = ScriptedDownloadPrompt::Asked;

// Limits the wait by rounds and not by time, so a condition that never holds fails the test
// instead of hanging it.
constexpr int s_event_rounds = 10'000'000;
constexpr int s_waiting_rounds = 1'000;

// Handles events until the condition holds; false when it never did.
bool handleEventsUntil(const std::function<bool()>& condition) {
    for (int round = 0; round < s_event_rounds && !condition(); ++round) {
        QCoreApplication::processEvents();
        std::this_thread::yield();
    }
    // Asked once more, so that a condition met during the last round still counts.
    return condition();
}

// Handles events for a number of rounds.
void handleEvents(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        QCoreApplication::processEvents();
        std::this_thread::yield();
    }
}

class DownloadDialogTest : public testing::Test {
protected:
    // Empties the journal, so that a test which reads it finds only its own lines.
    void SetUp() override { drainJournal(); }

    // Runs the dialog modally; the actions run inside its modal loop.
    int runDialog(std::function<void()> actions) {
        // Queued, the actions wait in the event queue until DoModal runs its loop; a direct call
        // would run them before the dialog is modal.
        QMetaObject::invokeMethod(m_dialog.get(), std::move(actions), Qt::QueuedConnection);
        return m_dialog->DoModal();
    }

    // The name must be that of an existing child, since the pointer found is dereferenced
    // unchecked; the same holds for field and bar.
    QPushButton& button(const char* name) { return *m_dialog->findChild<QPushButton*>(name); }
    MeasureNumberField& field(const char* name) {
        return *m_dialog->findChild<MeasureNumberField*>(name);
    }
    CTextProgressCtrl& bar() { return *m_dialog->findChild<CTextProgressCtrl*>("progress"); }

    // Reduces the recorded questions to kind and text, in the order asked, so that a test can
    // compare the whole conversation at once.
    std::vector<std::pair<std::string, std::string>> asked() const {
        std::vector<std::pair<std::string, std::string>> questions;
        for (const Asked& question : m_prompt.asked()) {
            questions.emplace_back(question.kind, question.text);
        }
        return questions;
    }

    static std::pair<std::string, std::string> select() {
        return {"okcancel", selectDownloadText(AppLanguage::English)};
    }

    // The link was released when the download ended.
    bool linkClosed() const {
        // The check for an empty list comes first because back() must not be called on one. Only
        // the last call counts, so a link opened again after a close would fail.
        return !m_rig.backend.calls.empty() && m_rig.backend.calls.back() == "close";
    }

    // Makes the worker wait at its first exchange with the meter until the
    // test lets it go on.
    void holdTheWorkerAtTheMeter() {
        m_rig.backend.converter.onQueueQuery = [this] {
            // exchange lets only the first query wait; later ones find m_held already set and
            // pass. m_held also tells the test that the worker has arrived.
            if (!m_held.exchange(true)) {
                while (!m_letGo) {
                    std::this_thread::yield();
                }
            }
        };
    }

    // Members are built in the order declared, so the application exists before the dialog, as Qt
    // widgets require.
    QApplication& m_application = offscreenApplication();
    ConnectedMeter m_rig;
    ScriptedDownloadPrompt m_prompt;
    // Declared after the meter and the prompt and so destroyed before them: the dialog and its
    // worker use both.
    std::unique_ptr<CDownloadSamrelPro> m_dialog =
        std::make_unique<CDownloadSamrelPro>(m_prompt, AppLanguage::English, nullptr, m_rig.clock);
    // Atomic because the worker and the interface thread both use these flags without a lock.
    std::atomic<bool> m_held = false;
    std::atomic<bool> m_letGo = false;
};

TEST_F(DownloadDialogTest, OpensWithTheDefaultLastMeasureAndTheTotalText) {
    EXPECT_EQ(field("first").fieldText(), "");
    EXPECT_EQ(field("last").fieldText(), "44826");
    EXPECT_EQ(bar().GetWindowText(), "Total");
    EXPECT_TRUE(button("download").isEnabled());
}

TEST_F(DownloadDialogTest, CancelBeforeDownloadGivesNoDownloadObject) {
    EXPECT_EQ(runDialog([this] { button("cancel").click(); }), QDialog::Rejected);
    EXPECT_EQ(m_dialog->downloadObject(), nullptr);
    EXPECT_TRUE(m_prompt.asked().empty());
    // No attempt to open the port shows that the dialog leaves the device alone until Download is
    // clicked.
    EXPECT_EQ(m_rig.backend.openAttempts(), 0);
}

TEST_F(DownloadDialogTest, CancelAtTheConnectPromptGivesThePortInUseMessageThenOk) {
    // The first look finds no device, which brings up the connect question. No answer is scripted,
    // and the prompt then answers Cancel.
    m_rig.backend.deviceCounts = {0};
    // Giving up at the prompt is an ordinary end of the download, so the dialog still ends with OK
    // and hands over an object without measures.
    EXPECT_EQ(runDialog([this] { button("download").click(); }), QDialog::Accepted);
    EXPECT_EQ(asked(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"okcancel", connectDeviceText(AppLanguage::English, TPortVirt::TypePort::usb)},
                  {"message", portInUseText(AppLanguage::English)}}));
    ASSERT_NE(m_dialog->downloadObject(), nullptr);
    EXPECT_TRUE(m_dialog->downloadObject()->getZMeasures().empty());
    EXPECT_EQ(m_rig.meter.heard(), "");
    EXPECT_FALSE(button("download").isEnabled());
}

// The texts put into the two fields and the range the meter must then be asked for. An empty last
// text clears the field, while null leaves the opening 44826 in it.
struct RangeCase {
    const char* label;
    const char* first;
    const char* last; // null: as the dialog opens
    std::uint32_t askedFirst;
    std::uint32_t askedLast;
};

class DownloadDialogRange : public DownloadDialogTest,
                            public testing::WithParamInterface<RangeCase> {};

TEST_P(DownloadDialogRange, IsAskedOfTheMeter) {
    const RangeCase& c = GetParam();
    // One OK for the select question; the device is found at once, so no connect question comes
    // before it.
    m_prompt.okCancelAnswers = {true};
    const devicemeter::MeasureDownload meter =
        devicemeter::scriptMeasureDownload(m_rig.meter, 2, {});
    field("first").setFieldText(c.first);
    if (c.last != nullptr) {
        field("last").setFieldText(c.last);
    }
    EXPECT_EQ(runDialog([this] { button("download").click(); }), QDialog::Accepted);
    // Read once the dialog has ended, when the worker has finished with the meter.
    EXPECT_EQ(meter.start.first(), c.askedFirst);
    EXPECT_EQ(meter.start.last(), c.askedLast);
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, DownloadDialogRange,
    testing::Values(RangeCase{"AsOpened", "", nullptr, 0, 44826},
                    RangeCase{"EmptiedLastFieldUses44826", "5", "", 5, 44826},
                    RangeCase{"FirstWithoutANumberUsesZero", "x1", "30", 0, 30},
                    RangeCase{"FirstLargerThanLastIsPassedOn", "9", "5", 9, 5}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DownloadDialogTest, PromptsRunOnTheInterfaceThreadWhileTheWorkerWaits) {
    const std::thread::id interfaceThread = std::this_thread::get_id();
    m_rig.backend.deviceCounts = {0};
    // The first OK answers the connect question, after which the device is found; the second
    // answers the select question.
    m_prompt.okCancelAnswers = {true, true};
    devicemeter::scriptMeasureDownload(m_rig.meter, 2, timedMeasures(2, 1));
    // Stays empty unless the select question comes, so the comparison below also proves that it
    // was asked.
    std::vector<std::string> seenAtSelect;
    m_prompt.onAsk = [&](const Asked& question) {
        EXPECT_EQ(question.thread, interfaceThread);
        if (question.text == selectDownloadText(AppLanguage::English)) {
            // The worker holds the open port and waits: nothing went to the
            // meter yet, also while events are handled.
            handleEvents(s_waiting_rounds);
            // Expected are an empty text, as the meter has heard nothing, and "1", as the port was
            // opened once.
            seenAtSelect = {m_rig.meter.heard(), std::to_string(m_rig.backend.openAttempts())};
        }
    };
    field("last").setFieldText("2");
    EXPECT_EQ(runDialog([this] { button("download").click(); }), QDialog::Accepted);
    EXPECT_EQ(asked().size(), 2u);
    EXPECT_EQ(seenAtSelect, (std::vector<std::string>{"", "1"}));
    EXPECT_EQ(m_dialog->downloadObject()->getZMeasures().size(), 2u);
}

TEST_F(DownloadDialogTest, ACompletedDownloadHandsOverItsObject) {
    m_prompt.okCancelAnswers = {true};
    devicemeter::scriptMeasureDownload(m_rig.meter, 2, timedMeasures(3, 5));
    field("first").setFieldText("5");
    field("last").setFieldText("7");
    EXPECT_EQ(runDialog([this] { button("download").click(); }), QDialog::Accepted);
    // Stops the test here on null, since the next line dereferences the object.
    ASSERT_NE(m_dialog->downloadObject(), nullptr);
    // Fields 5 to 7 ask for three measures, the number the meter is scripted to send, and the
    // bar's upper limit below is 3 as well.
    EXPECT_EQ(m_dialog->downloadObject()->getZMeasures().size(), 3u);
    // The link hands over the meter's two lines in turn, its second first.
    EXPECT_EQ(bar().GetWindowText(), "Connected to " + devicemeter::s_orvex_second_line + " at " +
                                         devicemeter::s_orvex_first_line);
    EXPECT_EQ(bar().GetRange().upper, 3);
    EXPECT_TRUE(linkClosed());
}

TEST_F(DownloadDialogTest, BadDataIsShownOnTheInterfaceThreadAndTheDialogEndsWithOk) {
    const std::thread::id interfaceThread = std::this_thread::get_id();
    m_prompt.okCancelAnswers = {true};
    devicemeter::scriptAnnouncement(m_rig.meter, {4, 260, true});
    EXPECT_EQ(runDialog([this] { button("download").click(); }), QDialog::Accepted);
    const std::vector<Asked> questions = m_prompt.asked();
    // Must hold before questions[1] is read; questions[0] is the select question.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].text,
              "Error on data : 0 : Bad Version, Upload and Install new version.");
    EXPECT_EQ(questions[1].thread, interfaceThread);
}

TEST_F(DownloadDialogTest, ClosingDuringADownloadStopsItAndJoinsTheWorker) {
    m_prompt.okCancelAnswers = {true};
    devicemeter::scriptMeasureDownload(m_rig.meter, 2, timedMeasures(3, 1));
    field("last").setFieldText("3");
    // Set before the dialog runs, so that the worker cannot get past its first exchange unnoticed.
    holdTheWorkerAtTheMeter();
    const int result = runDialog([this] {
        button("download").click();
        ASSERT_TRUE(handleEventsUntil([this] { return m_held.load(); }));
        // Closed while the worker is held, so the cancel is in place before any measure arrives.
        // close must return without waiting for the worker, because m_letGo is set only afterwards
        // on this same thread.
        m_dialog->close();
        m_letGo = true;
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // The worker has ended: the download saw the cancel before its first
    // measure and released the link.
    EXPECT_TRUE(linkClosed());
    EXPECT_TRUE(m_dialog->downloadObject()->getZMeasures().empty());
    // Only the select question was asked: stopping a download of measures brings no message about
    // partial data.
    EXPECT_EQ(asked(), (std::vector{select()}));
}

// A data set of three blocks, stopped with Cancel while the meter is asked
// for its second block, or let run to its end.
struct DataSetEndCase {
    const char* label;
    bool stopped;
    int result;
    // The kind and text of everything the prompt must have been asked, in order.
    std::vector<std::pair<std::string, std::string>> told;
};

class DownloadDialogDataSetEnd : public DownloadDialogTest,
                                 public testing::WithParamInterface<DataSetEndCase> {
protected:
    const devicemeter::CBlockSender& meterSendsThreeBlocks() {
        return devicemeter::scriptWaveformDownload(m_rig.meter,
                                                   SamrelOrvex_File::RAW_DOWNLOAD_VERSION,
                                                   devicemeter::patternBytes(3 * 528))
            .sender;
    }
};

TEST_P(DownloadDialogDataSetEnd, TellsWhetherTheDataArePartial) {
    const DataSetEndCase& c = GetParam();
    m_prompt.okCancelAnswers = {true};
    const devicemeter::CBlockSender& meter = meterSendsThreeBlocks();
    // The meter's side runs on the worker, which waits here for Cancel.
    m_rig.backend.converter.onQueueQuery = [this, &meter, stopped = c.stopped] {
        // The order of the conditions matters: m_held may be set only at the second request, or
        // the test would click Cancel too early. Once set, it keeps later queries from waiting.
        if (stopped && meter.requests().size() == 2 && !m_held.exchange(true)) {
            while (!m_letGo) {
                std::this_thread::yield();
            }
        }
    };
    const int result = runDialog([this, stopped = c.stopped] {
        button("download").click();
        if (stopped) {
            ASSERT_TRUE(handleEventsUntil([this] { return m_held.load(); }));
            // Clicked before the worker is let go, so the download sees the cancel with its second
            // block still outstanding. In the whole case nothing more is clicked and the dialog
            // ends by itself.
            button("cancel").click();
            m_letGo = true;
        }
    });
    EXPECT_EQ(result, c.result);
    ASSERT_NE(m_dialog->downloadObject(), nullptr);
    // Partial exactly when the transfer was stopped; the told texts show that the user hears of it
    // only then.
    EXPECT_EQ(m_dialog->downloadObject()->isPartial(), c.stopped);
    EXPECT_EQ(asked(), c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, DownloadDialogDataSetEnd,
    testing::Values(
        DataSetEndCase{"Whole", false, QDialog::Accepted, {{"okcancel", selectDownloadText(
                                                                             AppLanguage::English)}}},
        DataSetEndCase{"StoppedByCancel",
                       true,
                       QDialog::Rejected,
                       {{"okcancel", selectDownloadText(AppLanguage::English)},
                        {"message", "The download was stopped before its end: the downloaded "
                                    "data are partial"}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DownloadDialogTest, DestroyingTheDialogDuringADownloadJoinsTheWorker) {
    m_prompt.okCancelAnswers = {true};
    devicemeter::scriptMeasureDownload(m_rig.meter, 2, timedMeasures(3, 1));
    holdTheWorkerAtTheMeter();
    // Shown without a modal loop, so that the test itself can destroy the dialog while the worker
    // is busy.
    m_dialog->show();
    button("download").click();
    ASSERT_TRUE(handleEventsUntil([this] { return m_held.load(); }));
    // Must come before reset: the destructor waits for the worker, which would otherwise spin on
    // this flag for ever.
    m_letGo = true;
    m_dialog.reset();
    EXPECT_TRUE(linkClosed());
}

TEST_F(DownloadDialogTest, AFailingPromptIsShownAsADownloadErrorAndTheDialogEndsWithOk) {
    m_prompt.onAsk = [](const Asked& question) {
        // Only questions throw. The message that reports the failure goes through the same prompt
        // and must get through.
        if (question.kind == "okcancel") {
            throw std::runtime_error("no window");
        }
    };
    EXPECT_EQ(runDialog([this] { button("download").click(); }), QDialog::Accepted);
    EXPECT_EQ(asked(), (std::vector<std::pair<std::string, std::string>>{
                           select(), {"message", "Error while downloading data : no window"}}));
    // The single line shows that the exception crossed from the interface thread to the worker and
    // was caught and logged there once.
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{"DownloadSamrelOrvex::download : no window\n"});
}

TEST_F(DownloadDialogTest, AnErrorThatEndsTheWorkerIsThrownOnceItHasEnded) {
    // An int is no std::exception, so download does not catch it. It ends the worker and comes out
    // of DoModal on the interface thread.
    m_prompt.onAsk = [](const Asked&) { throw 7; };
    EXPECT_THROW(runDialog([this] { button("download").click(); }), int);
    // The download object outlives the failure and can still be asked for.
    ASSERT_NE(m_dialog->downloadObject(), nullptr);
}

} // namespace
