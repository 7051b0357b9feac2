#pragma once

#include "chartbridge/ChartTypes.h"

// The chart as the wave chart's annotations see it: an index-addressed list
// of annotations, and the data ranges that lines and rectangles span.
class AnnotationSink {
public:
    virtual void placeAnnotation(unsigned index, const chart::Annotation& annotation) = 0;
    virtual void hideAnnotation(unsigned index) = 0;
    // The smallest and largest y filled into the subsets of the axis; the
    // smallest is above the largest while the axis holds no data.
    virtual double axisMinimum(unsigned axis) const = 0;
    virtual double axisMaximum(unsigned axis) const = 0;
    // The largest x of the data.
    virtual double xMaximum() const = 0;

protected:
    ~AnnotationSink() = default;
};
