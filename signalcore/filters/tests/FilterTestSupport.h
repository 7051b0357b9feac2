#pragma once

// Shared helpers of the filter tests: reproducible random records, Python
// literals for the reference scripts, and element-wise comparison.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commonkit/ProgressCallback.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "testsupport/ExternalProgram.h"

namespace filtertest {

inline const HighPrecisionTime s_millisecond = HighPrecisionTime::s_millisecond;

// Normal noise of unit deviation around zero.
inline std::vector<double> randomSamples(std::size_t n, unsigned seed) {
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> normal;
    std::vector<double> samples(n);
    for (double& s : samples) {
        s = normal(generator);
    }
    return samples;
}

// "[x0, x1, ...]" with every digit needed to read the doubles back exactly.
inline std::string pyList(const std::vector<double>& values) {
    std::ostringstream out;
    out << std::setprecision(17) << '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i == 0 ? "" : ", ") << values[i];
    }
    out << ']';
    return out.str();
}

// Each value within `relative` of its reference (relative to the larger of
// 1 and the reference).
inline void expectClose(const std::vector<double>& actual, const std::vector<double>& expected,
                        double relative, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], relative * std::max(1.0, std::abs(expected[i])))
            << what << ", sample " << i;
    }
}

// One record per line, for the standard input of a reference script.
inline std::string inputLines(const std::vector<std::vector<double>>& records) {
    std::ostringstream out;
    out << std::setprecision(17);
    for (const auto& record : records) {
        for (const double v : record) {
            out << v << ' ';
        }
        out << '\n';
    }
    return out.str();
}

// Runs a reference script with Debian's Python; the script's out(row)
// prints one row of numbers per line, and `records` holds the records given
// on its standard input (inputLines). Returns the rows in order.
inline std::vector<std::vector<double>> referenceRows(const std::string& script, const std::string& input = {}) {
    const std::string prelude =
        "import sys\n"
        "import numpy as np\n"
        "records = [np.array(line.split(), dtype=float) for line in sys.stdin]\n"
        "def out(row):\n"
        "    print(' '.join(repr(float(v)) for v in np.atleast_1d(np.asarray(row, dtype=float))))\n";
    std::istringstream lines(testsupport::runPython(prelude + script, input));
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(testsupport::parseNumbers(line));
    }
    return rows;
}

// Answers cancelled from its `limit`-th question on, and counts them.
class CancelAfter : public DummyProgressCallback {
public:
    explicit CancelAfter(std::uint64_t limit) : m_limit(limit) {}
    bool IsCancelled() const override { return ++m_calls >= m_limit; }
    std::uint64_t calls() const { return m_calls; }

private:
    std::uint64_t m_limit;
    mutable std::uint64_t m_calls = 0;
};

}  // namespace filtertest
