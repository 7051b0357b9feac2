/*
 * Answers the lookups that need a fallback, so that a subset without a style, method or axis of
 * its own still gets a usable one.
 */
#include "chartbridge/ChartSettings.h"

#include <algorithm>

namespace chart {

const SubsetStyle& ChartSettings::styleOf(unsigned subset) const {
    static const SubsetStyle s_default;
    const auto style = subsetStyles.find(subset);
    return style == subsetStyles.end() ? s_default : style->second;
}

PlottingMethod ChartSettings::methodOf(unsigned subset) const {
    return styleOf(subset).method.value_or(chartMethod);
}

unsigned ChartSettings::axisCount() const {
    // An empty proportion list counts as one axis, which keeps axis 0 valid as axisOf's fallback.
    return std::max<unsigned>(1, static_cast<unsigned>(axisProportions.size()));
}

unsigned ChartSettings::axisOf(unsigned subset) const {
    if (subset >= axisOfSubset.size() || axisOfSubset[subset] >= axisCount()) {
        return 0;
    }
    return axisOfSubset[subset];
}

} // namespace chart
