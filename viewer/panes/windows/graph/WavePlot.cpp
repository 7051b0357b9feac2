#include "viewer/panes/windows/graph/WavePlot.h"

#include "journal/Journal.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/core/graph/IVGraphData.h"
#include "viewer/panes/windows/graph/GraphTexts.h"
#include "viewer/panes/windows/graph/GraphView.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <exception>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr chart::PackedColor s_v_axis = chart::packColor(128, 0, 0);

class WavePlot {
public:
    WavePlot(GraphView& view, const IVGraphData& data)
        : m_view(view), m_data(data), m_language(view.document().context().app.language) {}

    void run() {
        const FrameState& frame = m_view.frame();
        m_view.setAllowPopup(m_view.document().context().app.switchL);
        m_view.setTypeZoom(frame.horizontalZoom, frame.verticalZoom);
        followCurveCounts();
        // Starts with every legend entry off, so that only the subsets label() picks out below
        // appear.
        for (unsigned subset = 0; subset < layout().subsets().size(); ++subset) {
            m_view.setLegend(subset, false);
        }
        // Checked before the narrowing cast, which would wrap silently: with a 32-bit unsigned,
        // 4294967296 points would become 0.
        if (m_data.nPoints > std::numeric_limits<unsigned>::max()) {
            throw std::range_error("invalid number of points");
        }
        m_view.setNPoints(static_cast<unsigned>(m_data.nPoints));
        for (const auto& [k, x] : m_data.vTime) {
            plotVCurve(static_cast<unsigned>(k), x);
        }
        for (const auto& [i, x] : m_data.iTime) {
            plotICurve(static_cast<unsigned>(i), x);
        }
        if (layout().showPPS() && layout().iAxisCount() > 0) {
            label(layout().iPpsSubset(), graphText<45>(m_language), true);
        }
        m_view.setTimeAxisMode(frame.enabledDateTimeMode, m_view.document().getDisplayGmtOffset());
    }

private:
    const WaveLayout& layout() const { return m_view.layout(); }

    void followCurveCounts() {
        const auto vCurves = static_cast<unsigned>(m_data.nVCurves);
        if (vCurves != m_view.vAxisCount) {
            m_view.vAxisCount = vCurves;
            m_view.setupGraph();
        }
        const auto iCurves = static_cast<unsigned>(m_data.nICurves);
        if (iCurves != m_view.iAxisCount) {
            m_view.iAxisCount = iCurves;
            m_view.setupGraph();
        }
    }

    // The point count is an upper limit: with 100 points a curve of 60 passes and one of 101
    // throws.
    void checkPoints(const std::vector<double>& x) const {
        if (x.size() > m_data.nPoints) {
            throw std::range_error("invalid number of points");
        }
    }

    // Fills the subset when the curve has values of that index.
    void fill(const std::map<int, std::vector<double>>& curves, int index,
              const std::vector<double>& x, const std::function<unsigned()>& subset) {
        // The subset comes as a callable, so its number is worked out only once values are found
        // and the length is checked. A missing curve is skipped without an error.
        const auto curve = curves.find(index);
        if (curve != curves.end()) {
            checkPoints(x);
            m_view.fillGraph(x, curve->second, subset());
        }
    }

    // Only failures of setLabel and setLegend are caught. The subset number is worked out by the
    // caller before the call, so an exception for a channel outside the layout still ends the
    // plot. When the label fails, the legend entry stays off.
    void label(unsigned subset, const std::string& text, bool inLegend) {
        try {
            m_view.setLabel(text, subset);
            if (inLegend) {
                m_view.setLegend(subset, true);
            }
        } catch (const std::exception& error) {
            Journal::error() << "COmbrel2View::plotGraphData : " << error.what() << std::endl;
        }
    }

    void plotVCurve(unsigned k, const std::vector<double>& x) {
        const int index = static_cast<int>(k);
        fill(m_data.vWave, index, x, [&] { return layout().vWaveSubset(k); });
        if (layout().showPPS() && layout().vAxisCount() > 0) {
            fill(m_data.vPps, index, x, [&] { return layout().vPpsSubset(); });
        }
        if (layout().showSP()) {
            fill(m_data.vSp, index, x, [&] { return layout().spSubset(k); });
        }
        const std::string mV = " (mV)";
        // Every V wave gets the label but only curve 0 a legend entry, so three channels show a
        // single "V Wave (mV)".
        label(layout().vWaveSubset(k), graphText<11>(m_language) + mV, k == 0);
        if (layout().showSP()) {
            label(layout().spSubset(k), graphText<33>(m_language) + mV, k == 0);
        }
        if (layout().showPPS()) {
            label(layout().vPpsSubset(), graphText<44>(m_language), true);
        }
        // A channel without a title gets an empty one, which replaces the numbered title from
        // setupGraph.
        const auto title = m_data.vTitle.find(index);
        m_view.setYaxis(title == m_data.vTitle.end() ? std::string() : title->second,
                        chart::redOf(s_v_axis), chart::greenOf(s_v_axis), chart::blueOf(s_v_axis),
                        255, layout().vAxis(k));
        const auto window = m_data.vWindow.find(index);
        if (window != m_data.vWindow.end()) {
            m_view.drawVChannelMarkers(window->second.first, window->second.second, k);
        } else {
            // Clears a marker that an earlier plot may have left, as the layout is not rebuilt
            // when the counts stay the same.
            m_view.removeVChannelMarkers(k);
        }
    }

    void plotICurve(unsigned i, const std::vector<double>& x) {
        const int index = static_cast<int>(i);
        fill(m_data.iWave, index, x, [&] { return layout().iWaveSubset(i); });
        if (layout().showPPS() && layout().iAxisCount() > 0) {
            fill(m_data.iPps, index, x, [&] { return layout().iPpsSubset(); });
        }
        if (layout().iAxisCount() > 0) {
            label(layout().iWaveSubset(0), graphText<10>(m_language) + " (mA)", i == 0);
        }
        const auto window = m_data.iWindow.find(index);
        if (window != m_data.iWindow.end()) {
            m_view.drawIChannelMarkers(window->second.first, window->second.second, i);
        } else {
            m_view.removeIChannelMarkers(i);
        }
    }

    GraphView& m_view;
    const IVGraphData& m_data;
    AppLanguage m_language;
};

} // namespace

// The plotter keeps references to both arguments, which is sound because it lives only for this
// statement.
void plotGraphData(GraphView& view, const IVGraphData& data) {
    WavePlot(view, data).run();
}
