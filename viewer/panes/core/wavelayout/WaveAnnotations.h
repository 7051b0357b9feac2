#pragma once

#include "viewer/panes/core/wavelayout/AnnotationSink.h"
#include "viewer/panes/core/wavelayout/AnnotationTable.h"
#include "viewer/panes/core/wavelayout/WaveLayout.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

// The annotations of the wave chart: the two window marker lines of each
// channel, the split lines and removed segments of the split tool, and the
// rectangles of the rejected stacks. Lines and rectangles span the data
// range of their axis (nothing of an axis without data). Split lines are
// refused while rejected stacks are shown.
class WaveAnnotations {
public:
    // x of the start and of the stop of a stack; may throw.
    using StackSpan = std::function<std::pair<double, double>(std::uint64_t stack)>;

    // Places nothing: the layout has no channel until reset.
    explicit WaveAnnotations(AnnotationSink& chart);

    // Drops every annotation placed and takes the layout, with the markers
    // of its channels hidden.
    void reset(const WaveLayout& layout);

    // The marker lines at the window start x1 and end x2; std::range_error
    // "invalid I channel" or "invalid V channel" outside the layout.
    void drawIChannelMarkers(double x1, double x2, unsigned i);
    void drawVChannelMarkers(double x1, double x2, unsigned v);
    void removeIChannelMarkers(unsigned i);
    void removeVChannelMarkers(unsigned v);

    // Replaces the split lines and removed segments. Split x -> keep flag
    // of the segment that begins there. The lines go on the axes of the
    // channels (every axis of the kind when there is none); a split whose
    // flag is off shades its segment, up to the next split or the data's
    // largest x, on the axes of the channels. Throws std::runtime_error
    // "reject stack not empty" while rejected stacks are shown, and
    // std::range_error "invalid I channel" or "invalid V channel" for a
    // split of a kind without axes or a channel outside them.
    void drawSplits(const std::map<double, bool>& iSplits, const std::map<double, bool>& vSplits,
                    const std::set<unsigned>& channels);
    void removeAllSplits();
    // Hides removed segment n; returns the position after n.
    std::set<std::uint64_t>::const_iterator removeSplitRemove(std::uint64_t n);

    // Replaces the rectangles by one per stack on the first V axis; a stack
    // whose span fails is logged and left out.
    void updateRejectedStacks(const std::set<std::uint64_t>& stacks, const StackSpan& spanOf);

    const std::set<std::uint64_t>& rejectedStacksShown() const { return m_rejectedStacks; }
    const std::set<std::uint64_t>& splitLinesShown() const { return m_splitLineNumbers; }
    const std::set<std::uint64_t>& removedSegmentsShown() const { return m_segmentNumbers; }
    const WaveLayout& layout() const { return m_layout; }

private:
    using Blocks = std::map<std::uint64_t, std::vector<unsigned>>;

    std::pair<double, double> spanOf(unsigned axis) const;
    void drawMarkers(const AnnotationTable::Markers& markers, unsigned axis, double x1, double x2);
    void hideMarkers(const AnnotationTable::Markers& markers);
    void addSplitLine(double x, unsigned axis);
    void addRemovedSegment(double x1, double x2, unsigned axis);
    void addRectangle(const std::vector<unsigned>& block, double x1, double x2, unsigned axis,
                      chart::PackedColor color);
    void drawSplitsOfKind(const std::map<double, bool>& splits, const std::set<unsigned>& channels,
                          bool isV);
    void drawSegmentsOfKind(const std::map<double, bool>& splits,
                            const std::set<unsigned>& channels, bool isV);
    unsigned axisOf(unsigned channel, bool isV) const;
    void hideBlock(const std::vector<unsigned>& block);
    void hideAll(Blocks& blocks);

    AnnotationSink& m_chart;
    WaveLayout m_layout;
    AnnotationTable m_table;
    Blocks m_splitLines;
    Blocks m_segments;
    Blocks m_rectangles;
    std::set<std::uint64_t> m_splitLineNumbers;
    std::set<std::uint64_t> m_segmentNumbers;
    std::set<std::uint64_t> m_rejectedStacks;
};
