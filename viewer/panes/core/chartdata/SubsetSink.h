#pragma once

#include <span>

// Where the curves of a chart pane go: a point count shared by every subset,
// then the x and y values of one subset at a time. A subset's vectors may be
// shorter than the point count; the chart fills the rest with gaps. Either
// operation may throw, and the subsets written before keep what they got.
class SubsetSink {
public:
    virtual void setPointCount(unsigned points) = 0;
    virtual void fillSubset(unsigned subset, std::span<const double> x,
                            std::span<const double> y) = 0;

protected:
    ~SubsetSink() = default;
};
