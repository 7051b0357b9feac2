/*
 * Turns markers, split lines, removed segments and rejected stacks into entries of the chart's
 * annotation list. WaveLayout supplies the axis, AnnotationTable the indices and spanOf the
 * vertical extent; the entries then go to the AnnotationSink. A map from number to index block
 * records what is placed, so that it can be hidden and its indices given back. reset has to come
 * before any drawing that names a channel, and split lines and rejected stacks depend on each
 * other through m_rejectedStacks.
 */
#include "viewer/panes/core/wavelayout/WaveAnnotations.h"

#include "journal/Journal.h"

#include <exception>
#include <iterator>
#include <stdexcept>

namespace {

using chart::AnnotationType;

constexpr chart::PackedColor s_black = chart::s_opaque_black;
constexpr chart::PackedColor s_window_start = chart::packColor(255, 144, 0);
constexpr chart::PackedColor s_window_end = chart::packColor(255, 0, 220);
constexpr chart::PackedColor s_split_line = chart::packColor(0, 0, 255);
constexpr chart::PackedColor s_removed_segment = chart::packColor(255, 155, 138);
constexpr chart::PackedColor s_rejected_stack = chart::packColor(215, 227, 242);
constexpr unsigned s_line_size = 2;
// Two corners and a fill entry; a line needs just its start and its end.
constexpr unsigned s_rectangle_size = 3;

} // namespace

WaveAnnotations::WaveAnnotations(AnnotationSink& chart)
    : m_chart(chart), m_layout(false, false, 0, 0), m_table(0, 0) {}

// The old blocks and markers must be hidden while the old table still knows their indices. The new
// table starts counting afresh, so an entry left over would stay on the chart with no owner until
// its index happened to be reused. Clearing m_rejectedStacks also lets split lines be drawn again.
void WaveAnnotations::reset(const WaveLayout& layout) {
    hideAll(m_splitLines);
    hideAll(m_segments);
    hideAll(m_rectangles);
    m_splitLineNumbers.clear();
    m_segmentNumbers.clear();
    m_rejectedStacks.clear();
    for (unsigned index = 0; index < m_table.markerCount(); ++index) {
        m_chart.hideAnnotation(index);
    }
    m_layout = layout;
    m_table = AnnotationTable(layout.iAxisCount(), layout.vAxisCount());
    for (unsigned i = 0; i < layout.iAxisCount(); ++i) {
        for (const unsigned index : m_table.iMarkers(i)) {
            // Type none reserves the slot on its axis without showing a line; drawMarkers later
            // overwrites the same index.
            m_chart.placeAnnotation(index, {0, 0, AnnotationType::none, s_black, layout.iAxis(i)});
        }
    }
    for (unsigned v = 0; v < layout.vAxisCount(); ++v) {
        for (const unsigned index : m_table.vMarkers(v)) {
            m_chart.placeAnnotation(index, {0, 0, AnnotationType::none, s_black, layout.vAxis(v)});
        }
    }
}

std::pair<double, double> WaveAnnotations::spanOf(unsigned axis) const {
    const double minimum = m_chart.axisMinimum(axis);
    const double maximum = m_chart.axisMaximum(axis);
    // An axis without data reports a minimum above its maximum; the zero span collapses lines and
    // rectangles to no height.
    if (minimum > maximum) {
        return {0.0, 0.0};
    }
    return {minimum, maximum};
}

// Entries 0 and 1 form the line at x1, entries 2 and 3 the line at x2, each running from the axis
// minimum to its maximum. Drawing again moves the lines, since the indices of a channel are fixed.
void WaveAnnotations::drawMarkers(const AnnotationTable::Markers& markers, unsigned axis, double x1,
                                  double x2) {
    const auto [minimum, maximum] = spanOf(axis);
    m_chart.placeAnnotation(markers[0],
                            {x1, minimum, AnnotationType::lineStart, s_window_start, axis});
    m_chart.placeAnnotation(markers[1], {x1, maximum, AnnotationType::lineEnd, s_black, axis});
    m_chart.placeAnnotation(markers[2],
                            {x2, minimum, AnnotationType::lineStart, s_window_end, axis});
    m_chart.placeAnnotation(markers[3], {x2, maximum, AnnotationType::lineEnd, s_black, axis});
}

void WaveAnnotations::hideMarkers(const AnnotationTable::Markers& markers) {
    for (const unsigned index : markers) {
        m_chart.hideAnnotation(index);
    }
}

void WaveAnnotations::drawIChannelMarkers(double x1, double x2, unsigned i) {
    drawMarkers(m_table.iMarkers(i), m_layout.iAxis(i), x1, x2);
}

void WaveAnnotations::drawVChannelMarkers(double x1, double x2, unsigned v) {
    drawMarkers(m_table.vMarkers(v), m_layout.vAxis(v), x1, x2);
}

// Marker indices are hidden but not given to the table, because they belong to the channel for as
// long as the layout lasts.
void WaveAnnotations::removeIChannelMarkers(unsigned i) {
    hideMarkers(m_table.iMarkers(i));
}

void WaveAnnotations::removeVChannelMarkers(unsigned v) {
    hideMarkers(m_table.vMarkers(v));
}

unsigned WaveAnnotations::axisOf(unsigned channel, bool isV) const {
    return isV ? m_layout.vAxis(channel) : m_layout.iAxis(channel);
}

// The old splits go first, so a call that throws has already removed them and may leave some of
// the new lines. Lines of both kinds come before the segments, so a bad channel is refused before
// anything is shaded.
void WaveAnnotations::drawSplits(const std::map<double, bool>& iSplits,
                                 const std::map<double, bool>& vSplits,
                                 const std::set<unsigned>& channels) {
    removeAllSplits();
    drawSplitsOfKind(iSplits, channels, false);
    drawSplitsOfKind(vSplits, channels, true);
    drawSegmentsOfKind(iSplits, channels, false);
    drawSegmentsOfKind(vSplits, channels, true);
}

void WaveAnnotations::drawSplitsOfKind(const std::map<double, bool>& splits,
                                       const std::set<unsigned>& channels, bool isV) {
    const unsigned axisCount = isV ? m_layout.vAxisCount() : m_layout.iAxisCount();
    for (const auto& [x, keep] : splits) {
        // Checked per split, so an empty map passes even while rejected stacks are shown or the
        // kind has no axes.
        if (!m_rejectedStacks.empty()) {
            throw std::runtime_error("reject stack not empty");
        }
        if (axisCount == 0) {
            throw std::range_error(isV ? "invalid V channel" : "invalid I channel");
        }
        // No channel means every axis for the lines only; drawSegmentsOfKind loops over the
        // channels alone and then shades nothing.
        if (channels.empty()) {
            for (unsigned channel = 0; channel < axisCount; ++channel) {
                addSplitLine(x, axisOf(channel, isV));
            }
        }
        for (const unsigned channel : channels) {
            addSplitLine(x, axisOf(channel, isV));
        }
    }
}

// With splits 1.0 on, 2.5 off and 4.0 on, one rectangle per channel runs from 2.5 to 4.0. Without
// the split at 4.0 it would run to the largest x of the data. Neighbouring segments that are both
// off get a rectangle each.
void WaveAnnotations::drawSegmentsOfKind(const std::map<double, bool>& splits,
                                         const std::set<unsigned>& channels, bool isV) {
    for (auto split = splits.begin(); split != splits.end(); ++split) {
        if (split->second) {
            continue;
        }
        const auto next = std::next(split);
        const double end = next == splits.end() ? m_chart.xMaximum() : next->first;
        for (const unsigned channel : channels) {
            addRemovedSegment(split->first, end, axisOf(channel, isV));
        }
    }
}

void WaveAnnotations::addSplitLine(double x, unsigned axis) {
    const auto [minimum, maximum] = spanOf(axis);
    // Lines are only ever cleared together, so the size is the next unused number, counting from
    // 0.
    const std::uint64_t number = m_splitLines.size();
    const std::vector<unsigned> block = m_table.take(s_line_size);
    m_splitLines[number] = block;
    m_splitLineNumbers.insert(number);
    m_chart.placeAnnotation(block[0], {x, minimum, AnnotationType::lineStart, s_split_line, axis});
    m_chart.placeAnnotation(block[1], {x, maximum, AnnotationType::lineEnd, s_split_line, axis});
}

void WaveAnnotations::addRemovedSegment(double x1, double x2, unsigned axis) {
    // drawSplits has emptied m_segments before it adds any, so the size is a free number here too.
    const std::uint64_t number = m_segments.size();
    const std::vector<unsigned> block = m_table.take(s_rectangle_size);
    m_segments[number] = block;
    m_segmentNumbers.insert(number);
    addRectangle(block, x1, x2, axis, s_removed_segment);
}

void WaveAnnotations::addRectangle(const std::vector<unsigned>& block, double x1, double x2,
                                   unsigned axis, chart::PackedColor color) {
    const auto [minimum, maximum] = spanOf(axis);
    // The top left corner takes the axis maximum and the bottom right the minimum; the fill entry
    // repeats the second corner.
    m_chart.placeAnnotation(block[0], {x1, maximum, AnnotationType::rectangleTopLeft, color, axis});
    m_chart.placeAnnotation(block[1],
                            {x2, minimum, AnnotationType::rectangleBottomRight, color, axis});
    m_chart.placeAnnotation(block[2], {x2, minimum, AnnotationType::rectangleFill, color, axis});
}

void WaveAnnotations::removeAllSplits() {
    // Ends because each call erases its number from m_segmentNumbers, even when hiding an index
    // failed.
    while (!m_segmentNumbers.empty()) {
        removeSplitRemove(*m_segmentNumbers.begin());
    }
    hideAll(m_splitLines);
    m_splitLineNumbers.clear();
}

// A failure to hide is logged per index, so the other indices are still hidden and the block is
// still given back. With segments 0, 1 and 3 shown, removing 1 returns the position of 3; so does
// asking for 2, which isn't there. Removing 3 returns the end.
std::set<std::uint64_t>::const_iterator WaveAnnotations::removeSplitRemove(std::uint64_t n) {
    const auto segment = m_segments.find(n);
    if (segment != m_segments.end()) {
        for (const unsigned index : segment->second) {
            try {
                m_chart.hideAnnotation(index);
            } catch (const std::exception& error) {
                Journal::error() << "GraphView::removeSplitRemove"
                                 << " : unsetAnnotation(" << n << ") : " << error.what()
                                 << std::endl;
            }
        }
        m_table.give(segment->second);
        m_segments.erase(segment);
    }
    const auto shown = m_segmentNumbers.find(n);
    return shown == m_segmentNumbers.end() ? m_segmentNumbers.upper_bound(n)
                                           : m_segmentNumbers.erase(shown);
}

void WaveAnnotations::updateRejectedStacks(const std::set<std::uint64_t>& stacks,
                                           const StackSpan& spanOfStack) {
    hideAll(m_rectangles);
    // Holds all the stacks, including those whose span fails below, so even a stack without a
    // rectangle blocks split lines.
    m_rejectedStacks = stacks;
    std::uint64_t number = 0;
    for (const std::uint64_t stack : stacks) {
        try {
            const auto [x1, x2] = spanOfStack(stack);
            // Both calls that can refuse a stack, the span and this one, come before take, so a
            // refused stack holds no indices. Without a V axis every stack is logged and none
            // drawn.
            const unsigned axis = m_layout.vAxis(0);
            const std::vector<unsigned> block = m_table.take(s_rectangle_size);
            m_rectangles[number] = block;
            addRectangle(block, x1, x2, axis, s_rejected_stack);
        } catch (const std::exception& error) {
            Journal::error() << "error get v start / stop time at stack index " << stack << " ("
                             << error.what() << ")" << std::endl;
        }
        // Counts failed stacks as well, so the key is the position of the stack in the set.
        ++number;
    }
}

void WaveAnnotations::hideBlock(const std::vector<unsigned>& block) {
    for (const unsigned index : block) {
        m_chart.hideAnnotation(index);
    }
    // Given back only after hiding, so that the next owner's entries can't be hidden by this loop.
    m_table.give(block);
}

void WaveAnnotations::hideAll(Blocks& blocks) {
    for (const auto& [number, block] : blocks) {
        hideBlock(block);
    }
    blocks.clear();
}
