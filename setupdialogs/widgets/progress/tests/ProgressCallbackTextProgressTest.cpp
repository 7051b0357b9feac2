#include "setupdialogs/widgets/progress/ProgressCallbackTextProgress.h"

#include "testsupport/widgets/OffscreenApplication.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using ProgressStatus = CTextProgressCtrl::ProgressStatus;

// The adapter as the programs derive it; the text ids play no part here.
class FileProgress : public ProgressCallbackTextProgress {
public:
    using ProgressCallbackTextProgress::ProgressCallbackTextProgress;
    using ProgressCallbackTextProgress::SetBarText;
    void SetBarText(unsigned int, const std::string&, const std::string&) override {}
    void SetBarText(unsigned int) override {}
};

class ProgressCallbackTextProgressTest : public testing::Test {
protected:
    // The widget, once its queued updates have run, shows marquee mode.
    bool widgetShowsMarquee() {
        QCoreApplication::sendPostedEvents();
        return m_control.minimum() == 0 && m_control.maximum() == 0;
    }

    QApplication& m_application = offscreenApplication();
    // A plain bar shows its percentage until told otherwise.
    CTextProgressCtrl m_control;
    FileProgress m_adapter{&m_control};
};

struct RangeCase {
    std::string name;
    std::function<void(CTextProgressCtrl&, FileProgress&)> steps;
    ProgressStatus expectedStatus;
    bool expectedMarquee;
    int expectedMin;
    int expectedMax;
    int expectedStep;
};

class ProgressCallbackTextProgressRange : public ProgressCallbackTextProgressTest,
                                          public testing::WithParamInterface<RangeCase> {};

TEST_P(ProgressCallbackTextProgressRange, AppliesTheMarqueeRuleAndTheSavedStatus) {
    const RangeCase& c = GetParam();
    c.steps(m_control, m_adapter);
    EXPECT_EQ(m_control.status, c.expectedStatus);
    EXPECT_EQ(m_adapter.isMarquee(), c.expectedMarquee);
    EXPECT_EQ(widgetShowsMarquee(), c.expectedMarquee);
    EXPECT_EQ(m_adapter.GetMin(), c.expectedMin);
    EXPECT_EQ(m_adapter.GetMax(), c.expectedMax);
    EXPECT_EQ(m_adapter.GetStep(), c.expectedStep);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressCallbackTextProgressRange,
    testing::Values(
        RangeCase{"EmptyRangeIsNotMarqueeAndShowsTheText",
                  [](CTextProgressCtrl&, FileProgress& adapter) { adapter.SetRange(0, 0, 1); },
                  ProgressStatus::WindowText, false, 0, 0, 1},
        RangeCase{"ReversedRangeIsMarqueeOverTheAscendingRange",
                  [](CTextProgressCtrl&, FileProgress& adapter) { adapter.SetRange(5, 2, 1); },
                  ProgressStatus::Percentage, true, 2, 5, 1},
        RangeCase{"EndOfMarqueeShowsTheStatusOfItsStart",
                  [](CTextProgressCtrl& control, FileProgress& adapter) {
                      control.SetShowStatus(ProgressStatus::Nothing);
                      adapter.SetRange(5, 2, 1);
                      control.SetShowStatus(ProgressStatus::Percentage);
                      adapter.SetRange(0, 10, 2);
                  },
                  ProgressStatus::Nothing, false, 0, 10, 2},
        RangeCase{"ShownStatusZeroComesBackWithEveryRange",
                  [](CTextProgressCtrl& control, FileProgress& adapter) {
                      adapter.SetShowStatus(ProgressStatus::Percentage);
                      adapter.SetRange(0, 10, 1);
                      control.SetShowStatus(ProgressStatus::Nothing);
                      adapter.SetRange(0, 20, 4);
                  },
                  ProgressStatus::Percentage, false, 0, 20, 4},
        RangeCase{"SetMarqueeKeepsTheRange",
                  [](CTextProgressCtrl&, FileProgress& adapter) {
                      adapter.SetRange(0, 8, 2);
                      adapter.SetMarquee(true);
                  },
                  ProgressStatus::WindowText, true, 0, 8, 2},
        RangeCase{"SetMarqueeOffEndsAReversedRange",
                  [](CTextProgressCtrl&, FileProgress& adapter) {
                      adapter.SetRange(5, 2, 1);
                      adapter.SetMarquee(false);
                  },
                  ProgressStatus::Percentage, false, 2, 5, 1}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(ProgressCallbackTextProgressTest, OperationsReachTheControlAndGettersReadWhatItHoldsNow) {
    m_adapter.SetRange(0, 10, 3);
    m_adapter.SetPos(4);
    m_adapter.Step();
    m_adapter.SetBarText("Fichier é");
    EXPECT_EQ(m_control.GetPos(), 7);
    EXPECT_EQ(m_control.GetWindowText(), "Fichier é");

    m_control.SetPos(2);
    m_control.SetWindowText("set elsewhere");
    EXPECT_EQ(m_adapter.GetPos(), 2);
    EXPECT_EQ(m_adapter.GetBarText(), "set elsewhere");
}

TEST_F(ProgressCallbackTextProgressTest, CancelSticks) {
    FileProgress copiedBefore(m_adapter);
    EXPECT_FALSE(m_adapter.IsCancelled());
    m_adapter.cancel();
    m_adapter.SetRange(0, 10, 1);
    EXPECT_TRUE(m_adapter.IsCancelled());
    EXPECT_FALSE(copiedBefore.IsCancelled());
}

enum class Copying { Construction, Assignment };

class ProgressCallbackTextProgressCopy : public ProgressCallbackTextProgressTest,
                                         public testing::WithParamInterface<Copying> {
protected:
    FileProgress copyOf(const FileProgress& source) {
        if (GetParam() == Copying::Construction) {
            return FileProgress(source);
        }
        FileProgress target(&m_otherControl);
        target = source;
        return target;
    }

    CTextProgressCtrl m_otherControl;
};

TEST_P(ProgressCallbackTextProgressCopy, TakesTheControlTheCancelAndTheSavedStatus) {
    m_adapter.SetShowStatus(ProgressStatus::Nothing);
    m_adapter.cancel();
    FileProgress copy = copyOf(m_adapter);
    EXPECT_TRUE(copy.IsCancelled());
    m_control.SetShowStatus(ProgressStatus::Percentage);
    copy.SetRange(0, 10, 1);
    EXPECT_EQ(m_control.status, ProgressStatus::Nothing);
    EXPECT_EQ(m_otherControl.status, ProgressStatus::Percentage);
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgressCallbackTextProgressCopy,
                         testing::Values(Copying::Construction, Copying::Assignment),
                         [](const testing::TestParamInfo<Copying>& info) {
                             return info.param == Copying::Construction ? "Construction"
                                                                        : "Assignment";
                         });

} // namespace
