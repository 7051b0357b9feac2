#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>

struct IVGraphData;

// The wave chart of a document view, as the view's hint handling drives it.
class ViewChart {
public:
    virtual ~ViewChart() = default;

    virtual void redraw() = 0;
    // The zoom the user made, if any, as chart x bounds.
    virtual std::optional<std::pair<double, double>> zoom() const = 0;
    virtual void setZoom(double minimum, double maximum) = 0;
    virtual void unZoom() = 0;
    // The x range of the plotted data.
    virtual std::pair<double, double> dataRange() const = 0;

    // The PPS and SP subsets; a change rebuilds the empty chart.
    virtual bool showsPPS() const = 0;
    virtual void setShowPPS(bool shown) = 0;
    virtual bool showsSP() const = 0;
    virtual void setShowSP(bool shown) = 0;

    // Draws the curves of a finished fill; may throw, what was drawn stays.
    virtual void plot(const IVGraphData& data) = 0;
    // No axis and no point.
    virtual void clearGraph() = 0;

    virtual void removeAllSplits() = 0;
    virtual void drawSplits(const std::map<double, bool>& iSplits,
                            const std::map<double, bool>& vSplits,
                            const std::set<unsigned>& channels) = 0;
    // One rectangle per rejected stack of the document.
    virtual void updateRejectedStacks() = 0;
};
