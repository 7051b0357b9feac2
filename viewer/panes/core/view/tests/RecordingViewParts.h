/*
 * Stands in for the chart, the panes and the main frame of a view: commands become lines of text,
 * while queries answer from public fields that a test can set beforehand or read afterwards. The
 * chart and the panes hold a reference to the same CallLog, so their lines interleave in call
 * order. The main frame keeps a list of its own, so its calls can't be ordered against that log.
 * Queries leave no line, and neither does taking the edited injection.
 */
#pragma once

#include "signalcore/model/InjectionData.h"
#include "viewer/panes/core/graph/IVGraphData.h"
#include "viewer/panes/core/view/ViewChart.h"
#include "viewer/panes/core/view/ViewMainFrame.h"
#include "viewer/panes/core/view/ViewPanes.h"

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// A chart and panes of a document view that write every call into one
// shared log, so that a test sees the order of the chart's and the panes'
// calls together.
using CallLog = std::vector<std::string>;

// The comma fold streams the arguments from left to right, each after one space. Bools print as
// true or false and doubles with the stream's default six significant digits:
// callLine("chart.setZoom", 0.5, 2.0) gives "chart.setZoom 0.5 2", and 1234567.0 would print as
// 1.23457e+06. Strings that a test expects must follow this format.
template <typename... Arguments>
std::string callLine(const char* name, const Arguments&... arguments) {
    std::ostringstream line;
    line << std::boolalpha << name;
    ((line << ' ' << arguments), ...);
    return line.str();
}

// The zoom and the two display flags are really kept, so code that sets one and reads it back sees
// its own change. The log is borrowed and must outlive the chart.
class RecordingChart : public ViewChart {
public:
    explicit RecordingChart(CallLog& log) : m_log(log) {}

    void redraw() override { m_log.push_back("chart.redraw"); }
    std::optional<std::pair<double, double>> zoom() const override { return zoomed; }
    // The bounds are stored as given, without a check of their order, and zoom() returns them
    // until unZoom empties the optional.
    void setZoom(double minimum, double maximum) override {
        m_log.push_back(callLine("chart.setZoom", minimum, maximum));
        zoomed = std::pair{minimum, maximum};
    }
    void unZoom() override {
        m_log.push_back("chart.unZoom");
        zoomed.reset();
    }
    std::pair<double, double> dataRange() const override { return range; }
    bool showsPPS() const override { return pps; }
    void setShowPPS(bool shown) override {
        m_log.push_back(callLine("chart.setShowPPS", shown));
        pps = shown;
    }
    bool showsSP() const override { return sp; }
    void setShowSP(bool shown) override {
        m_log.push_back(callLine("chart.setShowSP", shown));
        sp = shown;
    }
    void plot(const IVGraphData& data) override {
        m_log.push_back(callLine("chart.plot", data.nVCurves, data.nICurves));
    }
    void clearGraph() override { m_log.push_back("chart.clearGraph"); }
    void removeAllSplits() override { m_log.push_back("chart.removeAllSplits"); }
    void drawSplits(const std::map<double, bool>& iSplits, const std::map<double, bool>& vSplits,
                    const std::set<unsigned>& channels) override {
        m_log.push_back(
            callLine("chart.drawSplits", iSplits.size(), vSplits.size(), channels.size()));
        lastISplits = iSplits;
        lastVSplits = vSplits;
    }
    void updateRejectedStacks() override { m_log.push_back("chart.updateRejectedStacks"); }

    std::optional<std::pair<double, double>> zoomed;
    // No method here changes it, plot included, so a test that needs a data range assigns it.
    std::pair<double, double> range{0.0, 0.0};
    bool pps = true;
    bool sp = true;
    std::map<double, bool> lastISplits;
    std::map<double, bool> lastVSplits;

private:
    CallLog& m_log;
};

// The edits a user would have typed are plain fields that the test fills in. As with the chart,
// the log is borrowed.
class RecordingPanes : public ViewPanes {
public:
    explicit RecordingPanes(CallLog& log) : m_log(log) {}

    void updateValues() override { m_log.push_back("panes.updateValues"); }
    void updateMViews() override { m_log.push_back("panes.updateMViews"); }
    void updateSpectrum() override { m_log.push_back("panes.updateSpectrum"); }
    void updateStack() override { m_log.push_back("panes.updateStack"); }
    void updateChargeabilityViews() override { m_log.push_back("panes.updateChargeabilityViews"); }
    void setPosDisplay(int mode) override {
        m_log.push_back(callLine("panes.setPosDisplay", mode));
    }
    void updateMap() override { m_log.push_back("panes.updateMap"); }
    void updateActiveOptions() override { m_log.push_back("panes.updateActiveOptions"); }
    void clearValues() override { m_log.push_back("panes.clearValues"); }
    void clearMViews() override { m_log.push_back("panes.clearMViews"); }
    void clearSpectrum() override { m_log.push_back("panes.clearSpectrum"); }
    void clearStack() override { m_log.push_back("panes.clearStack"); }
    void clearChargeabilityViews() override { m_log.push_back("panes.clearChargeabilityViews"); }
    void clearPositions() override { m_log.push_back("panes.clearPositions"); }
    void clearActiveOptions() override { m_log.push_back("panes.clearActiveOptions"); }
    void setErrorGraph(bool on) override { m_log.push_back(callLine("panes.setErrorGraph", on)); }
    void setCurrentEditable(bool editable) override {
        m_log.push_back(callLine("panes.setCurrentEditable", editable));
    }
    std::optional<std::string> editedCurrent() const override { return currentText; }
    void clearCurrentEdited() override {
        m_log.push_back("panes.clearCurrentEdited");
        currentText.reset();
    }
    // Ownership goes out once: the exchange leaves editedInjection null, so a second call returns
    // null unless the test has filled it again.
    std::unique_ptr<InjectionData> takeEditedInjection() override {
        return std::exchange(editedInjection, nullptr);
    }
    bool timeWindowEdited(bool /*dateTimeMode*/) const override { return windowEdited; }
    HighPrecisionTime getEditedTime(bool min) const override { return min ? editedMin : editedMax; }
    // Leaves editedMin and editedMax alone, so getEditedTime doesn't return the window set here.
    void setTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax) override {
        m_log.push_back(callLine("panes.setTimeWindow", tMin.toSeconds(), tMax.toSeconds()));
    }
    void fillComboBox(std::uint64_t iDevice, std::uint64_t vDevice, std::uint64_t iStart,
                      std::uint64_t vStart, std::uint64_t iChannel, std::uint64_t vChannel,
                      std::uint64_t result) override {
        m_log.push_back(callLine("panes.fillComboBox", iDevice, vDevice, iStart, vStart, iChannel,
                                 vChannel, result));
    }
    void refillVRows() override { m_log.push_back("panes.refillVRows"); }
    void fillResultComboBox(std::uint64_t result) override {
        m_log.push_back(callLine("panes.fillResultComboBox", result));
    }
    void emptySelector() override { m_log.push_back("panes.emptySelector"); }
    void restoreLayout() override { m_log.push_back("panes.restoreLayout"); }

    std::optional<std::string> currentText;
    std::unique_ptr<InjectionData> editedInjection;
    bool windowEdited = false;
    HighPrecisionTime editedMin;
    HighPrecisionTime editedMax;

private:
    CallLog& m_log;
};

// Needs no log to be built, as it records into its own `calls`.
class RecordingMainFrame : public ViewMainFrame {
public:
    void forceCommandLineSelection() override { calls.push_back("forceCommandLineSelection"); }
    void setApplyCaCbFromI(bool fromI) override {
        calls.push_back(callLine("setApplyCaCbFromI", fromI));
    }

    std::vector<std::string> calls;
};

// The recording chart, panes and main frame of one view, writing into one
// log.
struct RecordingView {
    // Must stay declared before chart and panes: members are built in declaration order and both
    // bind a reference to it. Those references don't follow a move, so the view has to stay where
    // it was built.
    CallLog log;
    RecordingChart chart{log};
    RecordingPanes panes{log};
    RecordingMainFrame mainFrame;
};
