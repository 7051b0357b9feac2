/*
 * Keeps annotations in a map by index in place of a chart, so that tests can compare whole
 * drawings instead of single calls. The code under test writes through placeAnnotation and
 * hideAnnotation and reads the axis ranges and the end of the data from the sink. lines() and
 * rectangles() then rebuild the shapes from neighbouring indices and throw std::logic_error when a
 * shape lacks a part.
 */
#pragma once

#include "viewer/panes/core/wavelayout/AnnotationSink.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The annotation list of a chart whose axis n holds data from -(n + 1) to
// n + 1 and whose data end at x 100, unless a test says otherwise.
class RecordingAnnotationSink : public AnnotationSink {
public:
    struct Line {
        double x;
        unsigned axis;
        double y1;
        double y2;
        chart::PackedColor color;
        bool operator==(const Line&) const = default;
    };
    struct Rectangle {
        double x1;
        double x2;
        unsigned axis;
        double top;
        double bottom;
        chart::PackedColor color;
        bool operator==(const Rectangle&) const = default;
    };

    // Sorted by index, so lines() and rectangles() list their shapes in index order, not in
    // drawing order. Placing at a used index replaces the entry, which makes two shapes sharing an
    // index show up as a missing or broken one.
    std::map<unsigned, chart::Annotation> annotations;
    // Minimum and maximum for the axes a test overrides; an axis without an entry gets the default
    // range.
    std::map<unsigned, std::pair<double, double>> ranges;
    double xMax = 100;
    std::optional<unsigned> failingHide;

    void placeAnnotation(unsigned index, const chart::Annotation& annotation) override {
        annotations[index] = annotation;
    }
    void hideAnnotation(unsigned index) override {
        // An empty optional equals no index, so hiding throws only after a test has set one. The
        // throw comes before the erase, so the annotation stays in the map.
        if (failingHide == index) {
            throw std::range_error("invalid annotation number");
        }
        annotations.erase(index);
    }
    double axisMinimum(unsigned axis) const override {
        const auto range = ranges.find(axis);
        // The 1.0 turns the sum into a double before the negation; an unsigned sum would wrap
        // around. Axis 2 gives -3.
        return range == ranges.end() ? -(axis + 1.0) : range->second.first;
    }
    double axisMaximum(unsigned axis) const override {
        const auto range = ranges.find(axis);
        return range == ranges.end() ? axis + 1.0 : range->second.second;
    }
    double xMaximum() const override { return xMax; }

    std::size_t countOf(chart::AnnotationType type) const {
        std::size_t count = 0;
        for (const auto& [index, annotation] : annotations) {
            count += annotation.type == type ? 1 : 0;
        }
        return count;
    }

    // The vertical lines: a lineStart followed at the next index by a lineEnd
    // at the same x on the same axis. Anything else is a broken line.
    std::vector<Line> lines() const {
        std::vector<Line> found;
        for (const auto& [index, start] : annotations) {
            if (start.type != chart::AnnotationType::lineStart) {
                continue;
            }
            const auto end = annotations.find(index + 1);
            if (end == annotations.end() || end->second.type != chart::AnnotationType::lineEnd ||
                end->second.x != start.x || end->second.axis != start.axis) {
                throw std::logic_error("broken line at " + std::to_string(index));
            }
            found.push_back({start.x, start.axis, start.y, end->second.y, start.color});
        }
        return found;
    }

    // The rectangles: top-left, bottom-right and fill at consecutive
    // indices on one axis.
    std::vector<Rectangle> rectangles() const {
        std::vector<Rectangle> found;
        for (const auto& [index, topLeft] : annotations) {
            if (topLeft.type != chart::AnnotationType::rectangleTopLeft) {
                continue;
            }
            const auto corner = annotations.find(index + 1);
            const auto fill = annotations.find(index + 2);
            if (corner == annotations.end() || fill == annotations.end() ||
                corner->second.type != chart::AnnotationType::rectangleBottomRight ||
                fill->second.type != chart::AnnotationType::rectangleFill ||
                corner->second.axis != topLeft.axis || fill->second.axis != topLeft.axis) {
                throw std::logic_error("broken rectangle at " + std::to_string(index));
            }
            // The colour comes from the fill entry, not from the corners. Entries at 8, 9 and 10
            // make one rectangle: x1 and top from 8, x2 and bottom from 9.
            found.push_back({topLeft.x, corner->second.x, topLeft.axis, topLeft.y, corner->second.y,
                             fill->second.color});
        }
        return found;
    }
};
