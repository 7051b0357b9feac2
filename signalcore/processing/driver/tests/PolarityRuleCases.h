#pragma once

// The polarity rules of the driver as a table: the options, the sign of the
// earth and the sign every result's resistivity must have.

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace drivertest {

struct PolarityCase {
    std::string name;
    bool absRho;
    bool reversePolarity;
    double resistanceSign; // of the earth
    double expectedSign;   // of every result's resistivity
};

inline std::vector<PolarityCase> polarityRuleCases() {
    return {{"None", false, false, 1.0, 1.0},
            {"ReverseAll", false, true, 1.0, -1.0},
            {"AbsRhoReversesANegativeOne", true, false, -1.0, 1.0},
            {"AbsRhoKeepsAPositiveOne", true, false, 1.0, 1.0},
            {"AbsRhoWinsOverReverse", true, true, 1.0, 1.0},
            {"NegativeEarthKeptWithoutRules", false, false, -1.0, -1.0}};
}

inline std::string polarityCaseName(const testing::TestParamInfo<PolarityCase>& info) {
    return info.param.name;
}

} // namespace drivertest
