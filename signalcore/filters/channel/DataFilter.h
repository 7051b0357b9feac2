#pragma once

#include <vector>

// A filter of the raw samples of one channel, without timing information.
// Filters rewrite the vector they are given and may shorten it.
class DataFilter {
public:
    DataFilter() = default;
    DataFilter(const DataFilter&) = default;
    DataFilter& operator=(const DataFilter&) = default;
    virtual ~DataFilter() = default;

    // A new independent copy, owned by the caller.
    virtual DataFilter* clone() const = 0;
    virtual void executeInPlace(std::vector<double>& samples) const = 0;
    // Whether the filter takes part of the self-potential (drift) out.
    virtual bool filterPs() const = 0;

    // The filtered copy of the samples; the argument stays as it is.
    std::vector<double> execute(const std::vector<double>& samples) const;
};
