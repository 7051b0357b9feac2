#pragma once

#include "commonkit/tests/JournalCapture.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/document/timecorrection/ChangeDateModel.h"
#include "viewer/shell/commands/processing/ActiveChildFrame.h"
#include "viewer/shell/commands/processing/ProcessingCommandContext.h"
#include "viewer/shell/commands/processing/ProcessingDialogs.h"
#include "viewer/shell/core/frame/FrameConfiguration.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace processingcommands {

// Answers the dialogs from a queue (an empty one cancels), after letting the
// test edit what the dialog shows; records each dialog opened.
class ScriptedProcessingDialogs : public ProcessingDialogs {
public:
    struct IpWindowsRequest {
        std::vector<std::uint64_t> windows;
        HighPrecisionTime samplePeriod;
    };

    bool runIpWindowsDialog(AppLanguage, std::vector<std::uint64_t>& windows,
                            const HighPrecisionTime& samplePeriod) override {
        ipWindowsRequests.push_back({windows, samplePeriod});
        if (editWindows) {
            editWindows(windows);
        }
        return answer();
    }

    bool runChangeDateDialog(const std::string& title, ChangeDateModel& model) override {
        changeDateTitles.push_back(title);
        if (editDate) {
            editDate(model);
        }
        return answer();
    }

    std::deque<bool> answers;
    std::function<void(std::vector<std::uint64_t>&)> editWindows;
    std::function<void(ChangeDateModel&)> editDate;
    std::vector<IpWindowsRequest> ipWindowsRequests;
    std::vector<std::string> changeDateTitles;

private:
    bool answer() {
        if (answers.empty()) {
            return false;
        }
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    }
};

// Records the calls as "updateValues" or "fillIComboBox <device> <start>
// <channel> <notify>", and throws from the refills on demand.
class RecordingChildFrame : public ActiveChildFrame {
public:
    void updateValues() override { calls.push_back("updateValues"); }
    void fillIComboBox(std::uint64_t device, std::uint64_t start, std::uint64_t channel,
                       bool notify) override {
        record("fillIComboBox", device, start, channel, notify);
    }
    void fillVComboBox(std::uint64_t device, std::uint64_t start, std::uint64_t channel,
                       bool notify) override {
        record("fillVComboBox", device, start, channel, notify);
    }

    std::vector<std::string> calls;
    bool failRefills = false;

private:
    static std::string id(std::uint64_t value) {
        return value == COmbrel2Doc::none ? "-1" : std::to_string(value);
    }
    void record(const char* name, std::uint64_t device, std::uint64_t start, std::uint64_t channel,
                bool notify) {
        calls.push_back(std::string(name) + " " + id(device) + " " + id(start) + " " + id(channel) +
                        (notify ? " true" : " false"));
        if (failRefills) {
            throw std::runtime_error("the selector is gone");
        }
    }
};

// A document over the one-start survey without results, the frame's
// configuration started over the built-in configurations (the setup in use
// is "default"), and the context of the processing commands over both.
class ProcessingCommandsTest : public surveydocument::SurveyDocumentTest {
protected:
    ProcessingCommandsTest() {
        ProcessingSetup::createAllDefaultConfig();
        configuration.startSession();
        applied = 0;
        drainJournal();
    }

    // The survey open with the pair (I channel 0, V channel 0) selected.
    void selectSurveyPair() {
        openSurvey(false);
        iId = iChannels().at(0);
        vId = vChannels().at(0);
        selectPair(iId, vId);
        context.views.hints.clear();
        drainJournal();
    }

    void withoutDocument() {
        commands.document = nullptr;
        commands.childFrame = nullptr;
    }

    const ProcessingSetup& setup() const { return context.frame.setup; }

    int applied = 0;
    FrameConfiguration configuration{context.frame, context.app.language, context.app.switchL,
                                     [this] { ++applied; }};
    ScriptedProcessingDialogs dialogs;
    RecordingChildFrame childFrame;
    ProcessingCommandContext commands{context.frame, configuration, context.app.language,
                                      dialogs,       &childFrame,   document.get()};
    std::uint64_t iId = COmbrel2Doc::none;
    std::uint64_t vId = COmbrel2Doc::none;
};

} // namespace processingcommands
