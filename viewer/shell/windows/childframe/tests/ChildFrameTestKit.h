#pragma once

#include "setupdialogs/configuration/ProcessingSetup.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/windows/childframe/CChildFrame.h"
#include "viewer/shell/windows/childframe/ChildFrameDocument.h"
#include "viewer/shell/windows/childframe/PlaceholderChildFramePanes.h"
#include "viewer/shell/windows/childframe/PlaceholderPaneFactory.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

// Pane operations that throw "<call> failed" from the call named, and record
// every other call.
class ThrowingPanes : public PlaceholderChildFramePanes {
public:
    std::string failingCall;

    void fillIComboBox(std::uint64_t device, std::uint64_t start, std::uint64_t channel,
                       bool notify) override {
        failIf("fillIComboBox");
        PlaceholderChildFramePanes::fillIComboBox(device, start, channel, notify);
    }
    void fillVComboBoxes(std::uint64_t device, std::uint64_t start, std::uint64_t channel,
                         bool notify) override {
        failIf("fillVComboBoxes");
        PlaceholderChildFramePanes::fillVComboBoxes(device, start, channel, notify);
    }
    void fillResultComboBox(std::uint64_t result) override {
        failIf("fillResultComboBox");
        PlaceholderChildFramePanes::fillResultComboBox(result);
    }
    void updateValues() override {
        failIf("updateValues");
        PlaceholderChildFramePanes::updateValues();
    }
    HighPrecisionTime getEditedTime(bool min) override {
        failIf(min ? "getEditedTime true" : "getEditedTime false");
        return PlaceholderChildFramePanes::getEditedTime(min);
    }

private:
    void failIf(const std::string& call) {
        if (call == failingCall) {
            throw std::runtime_error(call + " failed");
        }
    }
};

// The placeholder panes, with the operations kept for the test to look at,
// and one pane (or the view) that cannot be made when asked.
class TestPaneFactory : public PlaceholderPaneFactory {
public:
    std::optional<ChildFramePane> failingPane;
    bool failingView = false;
    ThrowingPanes* operations = nullptr;

    QWidget* createDocumentView(CChildFrame& frame) override {
        return failingView ? nullptr : PlaceholderPaneFactory::createDocumentView(frame);
    }
    ViewerDockablePane* createPane(ChildFramePane pane, const QString& caption,
                                   CChildFrame& frame) override {
        return pane == failingPane ? nullptr
                                   : PlaceholderPaneFactory::createPane(pane, caption, frame);
    }
    std::unique_ptr<ChildFramePanes> createPaneOperations(CChildFrame& /*frame*/) override {
        auto made = std::make_unique<ThrowingPanes>();
        operations = made.get();
        return made;
    }
};

// A document with settable answers that keeps the time window it is given.
class TestDocument : public ChildFrameDocument {
public:
    static constexpr std::uint64_t none = ~std::uint64_t{0};

    bool projectFileOpen = true;
    std::uint64_t iChannel = none;
    std::uint64_t vChannel = none;
    std::optional<HighPrecisionTime> tMin;
    std::optional<HighPrecisionTime> tMax;
    bool mayClose = true;
    int saveQuestions = 0;

    bool hasProjectFile() const override { return projectFileOpen; }
    std::uint64_t currentIChannel() const override { return iChannel; }
    std::uint64_t currentVChannel() const override { return vChannel; }
    void setTMin(const HighPrecisionTime& time) override { tMin = time; }
    void setTMax(const HighPrecisionTime& time) override { tMax = time; }
    bool askSaveModified() override {
        ++saveQuestions;
        return mayClose;
    }
};

// A private key store and configuration folder, the frame's state with the
// default setup, and the test factory.
class ChildFrameTest : public ::testing::Test {
protected:
    ChildFrameTest() { offscreenApplication(); }

    // A created child frame over the factory.
    std::unique_ptr<CChildFrame> makeFrame() {
        auto frame = std::make_unique<CChildFrame>(factory, frameState, AppLanguage::English);
        EXPECT_EQ(frame->OnCreate(), 0);
        return frame;
    }

    testsupport::TemporaryDirectory configHome;
    testsupport::ScopedEnvironment configVariable{"XDG_CONFIG_HOME", configHome.path().string()};
    FrameState frameState{ProcessingSetup(ProcessingSetup::getNameDefaultConfig())};
    TestPaneFactory factory;
};

// Where each pane sits, by control id: "<area>", " tabbed with <ids>",
// " hidden" and " floating" as they apply. The tabbed panes are listed by id.
std::map<int, std::string> arrangement(const CChildFrame& frame);
// The captions of the panes in front of their tab groups; the frame must
// have been shown.
std::set<std::string> frontTabs(const CChildFrame& frame);
