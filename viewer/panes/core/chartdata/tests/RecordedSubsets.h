#pragma once

#include "viewer/panes/core/chartdata/SubsetSink.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace chartdatatests {

// A sink that keeps the last values of each subset and the order of the
// writes, and refuses vectors longer than the point count as a chart does.
class RecordedSubsets : public SubsetSink {
public:
    struct Values {
        std::vector<double> x;
        std::vector<double> y;
    };

    void setPointCount(unsigned count) override {
        points = count;
        pointCounts.push_back(count);
    }
    void fillSubset(unsigned subset, std::span<const double> x,
                    std::span<const double> y) override {
        if (x.size() > points || y.size() > points) {
            throw std::range_error("wrong number of values");
        }
        subsets[subset] = Values{{x.begin(), x.end()}, {y.begin(), y.end()}};
        order.push_back(subset);
    }

    unsigned points = 0;
    std::vector<unsigned> pointCounts;
    std::map<unsigned, Values> subsets;
    std::vector<unsigned> order;
};

} // namespace chartdatatests
