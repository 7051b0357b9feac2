#pragma once

#include "chartbridge/GraphContainer.h"
#include "viewer/panes/core/wavelayout/AnnotationSink.h"
#include "viewer/panes/core/wavelayout/WaveAnnotations.h"
#include "viewer/panes/core/wavelayout/WaveLayout.h"

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

class COmbrel2Doc;
class FrameState;

// The wave chart of a project window: the I and V channels of the selection
// on stacked axes over one time axis under their legend, with the window
// markers of the current channels, the split lines and removed segments of
// the split tool and the rectangles of the rejected stacks. The owner sets
// the four layout members and calls setupGraph whenever one changes, which
// drops every curve and annotation. A Ctrl+click inside an axis while the
// document's split window is shown adds a split there.
class GraphView : public QWidget, public GraphContainer, private AnnotationSink {
    Q_OBJECT

public:
    static constexpr int chartId = 310;

    // A click inside the plotting rectangle of an axis.
    struct ChartClick {
        unsigned axis;
        double x;
        Qt::KeyboardModifiers modifiers;
    };

    GraphView(COmbrel2Doc& document, FrameState& frame, QWidget* parent = nullptr);
    GraphView(COmbrel2Doc& document, FrameState& frame, chart::ChartKitFactory factory,
              QWidget* parent = nullptr);
    ~GraphView() override;

    bool showPPS;
    bool showSP;
    unsigned iAxisCount = 1;
    unsigned vAxisCount = 1;

    // Rebuilds subsets, axes, colours, titles and the hidden markers from the
    // four members, with no points.
    void setupGraph();
    // The x axis in date-time mode (its title with the GMT offset, in
    // seconds) or in seconds of recording.
    virtual void setTimeAxisMode(bool dateTime, int gmtOffset);

    void drawVChannelMarkers(double x1, double x2, unsigned v);
    void drawIChannelMarkers(double x1, double x2, unsigned i);
    void removeVChannelMarkers(unsigned v);
    void removeIChannelMarkers(unsigned i);
    // See WaveAnnotations::drawSplits.
    void drawSplits(const std::map<double, bool>& iSplits, const std::map<double, bool>& vSplits,
                    const std::set<unsigned>& channels);
    void removeAllSplits();
    std::set<std::uint64_t>::const_iterator removeSplitRemove(std::uint64_t n);
    // One rectangle per rejected stack of the document, over the V span of
    // the stack in the current result, else in the synchronised injection,
    // at the chart x of the curves.
    void updateRejectedStacks(COmbrel2Doc& document, bool showOnlyOverlap, bool dateTime);

    const std::set<std::uint64_t>& rejectedStacksShown() const;
    const std::set<std::uint64_t>& splitLinesShown() const;
    const std::set<std::uint64_t>& removedSegmentsShown() const;
    const WaveLayout& layout() const { return m_annotations.layout(); }

    COmbrel2Doc& document() const { return m_document; }
    FrameState& frame() const { return m_frame; }

signals:
    // A Ctrl+click changed the rows of the document's split window.
    void splitRowsChanged();

protected:
    // Ctrl with the split window shown adds a split at the click.
    virtual void chartClicked(const ChartClick& click);
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeAnnotation(unsigned index, const chart::Annotation& annotation) override;
    void hideAnnotation(unsigned index) override;
    double axisMinimum(unsigned axis) const override;
    double axisMaximum(unsigned axis) const override;
    double xMaximum() const override;

    void createChart();
    void styleSubsets(const WaveLayout& layout);
    void titleAxes(const WaveLayout& layout);
    std::optional<ChartClick> clickAt(const QPoint& position,
                                      Qt::KeyboardModifiers modifiers) const;
    void splitAtClick(double x);

    COmbrel2Doc& m_document;
    FrameState& m_frame;
    WaveAnnotations m_annotations{*this};
    QWidget* m_plot = nullptr;
    std::optional<QPoint> m_pressedAt;
};
