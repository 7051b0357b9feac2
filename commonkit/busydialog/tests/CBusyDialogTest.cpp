/*
 * Runs CBusyDialog::DoModal with functions that report a code, wait, throw or end early, then
 * checks the returned code, the window's visibility and its bars. The function works beside the
 * window's thread, so the tests order the two with promises, futures and polling of IsCancelled.
 * User gestures are queued with zero-delay timers before DoModal is called, because that call
 * blocks the test until the run is over. Results are written to locals by the function and checked
 * once DoModal has returned.
 */
#include "commonkit/busydialog/CBusyDialog.h"

#include "testsupport/widgets/OffscreenApplication.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

class CBusyDialogTest : public testing::Test {
protected:
    // Finds a bar by its object name, "bar0" or "bar1" in this two-bar window. The index must name
    // an existing bar, since findChild gives null for an unknown name.
    CTextProgressCtrl& bar(int index) {
        return *m_dialog.findChild<CTextProgressCtrl*>(QString("bar%1").arg(index));
    }
    QPushButton& cancelButton() { return *m_dialog.findChild<QPushButton*>("cancel"); }

    // Declared before the dialog: members are built in this order, and a QWidget needs the
    // QApplication to exist first.
    QApplication& m_application = offscreenApplication();
    CBusyDialog m_dialog{"Please wait...", 2, "Cancel"};
};

// One run of the dialog: what the function reports, whether Cancel is clicked meanwhile, and the
// code DoModal must return.
struct FinishCase {
    std::string name;
    std::optional<int> reported; // none: the function never calls OnFinish
    bool cancelled;
    int expected;
};

class CBusyDialogFinish : public CBusyDialogTest, public testing::WithParamInterface<FinishCase> {};

TEST_P(CBusyDialogFinish, ReturnsTheCodeOfOnFinishElseTheCancel) {
    const FinishCase& run = GetParam();
    if (run.cancelled) {
        // Queued now and delivered by the event loop of DoModal, so the click comes while the
        // function is already being waited for.
        QTimer::singleShot(0, &m_dialog, [&] { cancelButton().click(); });
    }
    bool ran = false;
    const int result = m_dialog.DoModal([&](CBusyDialog* window) {
        ran = window == &m_dialog;
        // Holds the function until the click has registered; otherwise it could end first and the
        // case would test an uncancelled run.
        while (run.cancelled && !window->IsCancelled()) {
            std::this_thread::yield();
        }
        if (run.reported) {
            window->OnFinish(*run.reported);
        }
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(result, run.expected);
    EXPECT_FALSE(m_dialog.isVisible());
}

// A code passed to OnFinish wins, even 0 and even after a cancel: CancelledButFinished clicks
// Cancel, reports 1 and gets 1. Without a code the cancel decides, giving 2 when cancelled and 1
// when not.
INSTANTIATE_TEST_SUITE_P(
    Reports, CBusyDialogFinish,
    testing::Values(FinishCase{"Done", 1, false, 1}, FinishCase{"Stopped", 2, false, 2},
                    FinishCase{"OtherCode", 0, false, 0},
                    FinishCase{"NoOnFinish", std::nullopt, false, 1},
                    FinishCase{"CancelledNoOnFinish", std::nullopt, true, 2},
                    FinishCase{"CancelledThenStopped", 2, true, 2},
                    FinishCase{"CancelledButFinished", 1, true, 1}),
    [](const testing::TestParamInfo<FinishCase>& info) { return info.param.name; });

// A second run starts without the code of the first.
TEST_F(CBusyDialogTest, CodeOfAnEarlierRunIsForgotten) {
    EXPECT_EQ(m_dialog.DoModal([](CBusyDialog* window) { window->OnFinish(2); }), 2);
    // This run reports nothing, so it must give the default 1; a code left over from the run above
    // would make it 2.
    EXPECT_EQ(m_dialog.DoModal([](CBusyDialog*) {}), 1);
}

enum class CancelGesture { CancelButton, CloseWindow };

class CBusyDialogCancel : public CBusyDialogTest,
                          public testing::WithParamInterface<CancelGesture> {};

// The gesture comes from the window's thread while the function waits for
// it; the window must stay, shown as cancelling, until the function returns.
TEST_P(CBusyDialogCancel, WindowWaitsForTheFunctionAndReportsTheCancel) {
    // Fulfilled on the window's thread once the window has been sampled; until then the function
    // stays blocked and the run cannot end.
    std::promise<void> released;
    bool visibleWhileCancelling = false;
    bool buttonEnabledWhileCancelling = true;
    QTimer::singleShot(0, &m_dialog, [&] {
        if (GetParam() == CancelGesture::CancelButton) {
            cancelButton().click();
        } else {
            m_dialog.close();
        }
        // Samples the window in a later turn of the event loop, after the click or close has
        // returned, while the function is still held.
        QTimer::singleShot(0, &m_dialog, [&] {
            visibleWhileCancelling = m_dialog.isVisible();
            buttonEnabledWhileCancelling = cancelButton().isEnabled();
            released.set_value();
        });
    });
    bool sawCancel = false;
    const int result = m_dialog.DoModal([&](CBusyDialog* window) {
        while (!window->IsCancelled()) {
            std::this_thread::yield();
        }
        sawCancel = true;
        // Keeps the function running after it has seen the cancel. Without this wait DoModal could
        // return before the samples are taken, and the window would rightly be hidden.
        released.get_future().wait();
    });
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(visibleWhileCancelling);
    EXPECT_FALSE(buttonEnabledWhileCancelling);
    // The cancel can still be read after the run, so a caller may ask for it once DoModal has
    // returned.
    EXPECT_TRUE(m_dialog.IsCancelled());
    EXPECT_FALSE(m_dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Gestures, CBusyDialogCancel,
                         testing::Values(CancelGesture::CancelButton, CancelGesture::CloseWindow),
                         [](const testing::TestParamInfo<CancelGesture>& info) {
                             return info.param == CancelGesture::CancelButton ? "CancelButton"
                                                                              : "CloseWindow";
                         });

TEST_F(CBusyDialogTest, ExceptionOfTheFunctionIsThrownToTheCaller) {
    // Caught by hand instead of with EXPECT_THROW so that the message is checked too: both type
    // and text must survive the way from the function to the caller.
    try {
        m_dialog.DoModal([](CBusyDialog*) { throw std::runtime_error("No files in project"); });
        FAIL() << "DoModal returned";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No files in project");
    }
    EXPECT_FALSE(m_dialog.isVisible());
}

TEST_F(CBusyDialogTest, BarIndexOutOfRangeThrowsToTheCaller) {
    try {
        // The window has bars 0 and 1, so 2 is the first index out of range. The error is raised
        // inside the function and leaves through DoModal like an exception of the function's own.
        m_dialog.DoModal([](CBusyDialog* window) { window->SetPos(2, 1); });
        FAIL() << "DoModal returned";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The busy window has no progress bar 2");
    }
}

// Holds the window's first showing until the function has returned.
class ShowAfter : public QObject {
public:
    explicit ShowAfter(std::shared_future<void> ended) : m_ended(std::move(ended)) {}

    // Blocks the thread that is showing the window, then returns false so that the event still
    // reaches the dialog.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // A shared_future can be waited on repeatedly, so a further Show event passes straight
            // through once the function has ended.
            m_ended.wait();
        }
        return false;
    }

private:
    std::shared_future<void> m_ended;
};

// Forces the order in which the function is over before the window is visible. DoModal must notice
// an end that came this early, or it would wait for one that never comes again.
TEST_F(CBusyDialogTest, FunctionEndingBeforeTheWindowShowsEndsTheRun) {
    std::promise<void> ended;
    ShowAfter showAfter(ended.get_future().share());
    m_dialog.installEventFilter(&showAfter);
    const int result = m_dialog.DoModal([&](CBusyDialog*) { ended.set_value(); });
    m_dialog.removeEventFilter(&showAfter);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(m_dialog.isVisible());
}

// What the getters returned inside the function. The -1 defaults match no expected value, so a
// reading that was never taken fails its check.
struct WorkerReadings {
    std::string text;
    int min = -1;
    int max = -1;
    int step = -1;
    int pos = -1;
    int marqueeMin = -1;
    int marqueeMax = -1;
};

// Compares two views of the same calls: the getters read inside the function, and the widgets read
// after DoModal. Bar 0 gets range 0..10 with step 2, is set to 4 and stepped once, so both views
// must give 6.
TEST_F(CBusyDialogTest, BarCallsOfTheFunctionAreReadBackAtOnceAndShownAfterTheRun) {
    WorkerReadings readings;
    m_dialog.DoModal([&](CBusyDialog* window) {
        window->SetText("Adding files in project...");
        window->SetRange(0, 0, 10, 2);
        window->SetPos(0, 4);
        window->StepIt(0);
        window->SetBarText(0, "line1.h5 é");
        readings.text = window->getBarText(0);
        readings.min = window->getMin(0);
        readings.max = window->getMax(0);
        readings.step = window->getStep(0);
        readings.pos = window->getPos(0);
        window->SetRange(1, 2, 5, 1);
        // Set after the range 2..5, so the readings below show that marquee mode does not hide the
        // bounds from the getters.
        window->SetMarquee(1, true);
        readings.marqueeMin = window->getMin(1);
        readings.marqueeMax = window->getMax(1);
    });
    EXPECT_EQ(readings.text, "line1.h5 é");
    EXPECT_EQ(readings.min, 0);
    EXPECT_EQ(readings.max, 10);
    EXPECT_EQ(readings.step, 2);
    EXPECT_EQ(readings.pos, 6);
    EXPECT_EQ(readings.marqueeMin, 2);
    EXPECT_EQ(readings.marqueeMax, 5);

    EXPECT_EQ(m_dialog.findChild<QLabel*>("text")->text().toStdString(),
              "Adding files in project...");
    // Read from the widget itself, so these lines also require the queued refreshes to have been
    // carried out by the time DoModal returns.
    EXPECT_EQ(bar(0).maximum(), 10);
    EXPECT_EQ(bar(0).value(), 6);
    EXPECT_EQ(bar(0).text().toStdString(), "line1.h5 é");
    // QProgressBar shows a busy indicator when both bounds are 0; the 2..5 asked for stays in the
    // bar's state and is not given to the widget in this mode.
    EXPECT_EQ(bar(1).minimum(), 0);
    EXPECT_EQ(bar(1).maximum(), 0);
}

} // namespace
