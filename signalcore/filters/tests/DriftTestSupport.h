#pragma once

// Records for the drift extractor tests: a clean square wave over stack
// fronts, polynomial drifts, and building extractors by name.

#include "signalcore/filters/drift/PSExtractor.h"
#include "testsupport/ExternalProgram.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace drifttest {

// Stacks of h samples each from `start`, alternating +V and -V, with
// `before` samples ahead of the first front and `after` beyond the last
// stack (the square wave carries on there).
struct SquareWave {
    std::size_t before;
    std::size_t h;
    std::size_t stacks;
    std::size_t after;
    double amplitude = 1.5;

    std::size_t start() const { return before; }
    std::size_t end() const { return before + stacks * h; }
    std::size_t size() const { return end() + after; }

    std::vector<std::uint64_t> fronts() const {
        std::vector<std::uint64_t> f;
        for (std::size_t j = 0; j < stacks; ++j) {
            f.push_back(before + j * h);
        }
        return f;
    }

    double at(std::size_t i) const {
        const auto phase = static_cast<std::int64_t>(i) - static_cast<std::int64_t>(before);
        const std::int64_t stack = phase >= 0 ? phase / static_cast<std::int64_t>(h)
                                              : (phase + 1) / static_cast<std::int64_t>(h) - 1;
        return stack % 2 == 0 ? amplitude : -amplitude;
    }

    std::vector<double> samples() const {
        std::vector<double> x(size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = at(i);
        }
        return x;
    }
};

// A drift polynomial of the given degree over the record, of a few times
// the square wave's amplitude.
inline double drift(std::size_t i, unsigned degree, std::size_t n) {
    static const double coefficients[] = {2.5, -3.0, 4.0, -2.0, 3.5};
    const double t = static_cast<double>(i) / static_cast<double>(n);
    double value = 0.0;
    for (unsigned k = 0; k <= degree; ++k) {
        value += coefficients[k] * std::pow(t, k);
    }
    return value;
}

inline std::unique_ptr<PSExtractor> build(const std::string& name) {
    std::unique_ptr<PSExtractor> extractor(PSExtractor::buildPSExtractor(name));
    EXPECT_TRUE(extractor) << name;
    return extractor;
}

inline const HighPrecisionTime s_millisecond = HighPrecisionTime::s_millisecond;

// One line of numbers per record, for a reference script that reads its
// records from standard input (records too long for a command line).
inline std::string recordLines(const std::vector<std::vector<double>>& records) {
    std::ostringstream lines;
    lines.precision(17);
    for (const auto& record : records) {
        for (double v : record) {
            lines << v << ' ';
        }
        lines << '\n';
    }
    return lines.str();
}

// Runs a reference script whose `records` are the given ones; its out(row)
// prints one row of numbers per line, returned in order.
inline std::vector<std::vector<double>>
referenceRowsOver(const std::string& script, const std::vector<std::vector<double>>& records) {
    const std::string prelude =
        "import sys\n"
        "import numpy as np\n"
        "records = [np.array([float(v) for v in line.split()]) for line in sys.stdin]\n"
        "def out(row):\n"
        "    print(' '.join(repr(float(v)) for v in np.atleast_1d(np.asarray(row, "
        "dtype=float))))\n";
    std::istringstream lines(testsupport::runPython(prelude + script, recordLines(records)));
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(testsupport::parseNumbers(line));
    }
    return rows;
}

} // namespace drifttest
