#include "signalcore/model/SquareWaveRegression.h"

#include <Eigen/Dense>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<double, 4> s_in_phase{+1.0, +1.0, -1.0, -1.0};
constexpr std::array<double, 4> s_quadrature{+1.0, -1.0, -1.0, +1.0};

// Where every candidate's square wave stands while walking the samples.
class SquareWaves {
public:
    explicit SquareWaves(const std::vector<std::uint64_t>& quarterPeriods)
        : m_steps(quarterPeriods.size()), m_phase(quarterPeriods.size(), 0),
          m_remaining(quarterPeriods.size()), m_values(2 * quarterPeriods.size()) {
        for (std::size_t w = 0; w < quarterPeriods.size(); ++w) {
            m_steps[w] = std::max<std::uint64_t>(quarterPeriods[w], 1);
            m_remaining[w] = m_steps[w];
            setValues(w);
        }
    }

    // The regressor values, constant for the next runLength() samples.
    const Eigen::VectorXd& values() const { return m_values; }
    std::uint64_t runLength() const { return *std::min_element(m_remaining.begin(), m_remaining.end()); }

    void advance(std::uint64_t samples) {
        for (std::size_t w = 0; w < m_steps.size(); ++w) {
            m_remaining[w] -= samples;
            if (m_remaining[w] == 0) {
                m_phase[w] = (m_phase[w] + 1) % 4;
                m_remaining[w] = m_steps[w];
                setValues(w);
            }
        }
    }

private:
    void setValues(std::size_t w) {
        m_values[2 * w] = s_in_phase[m_phase[w]];
        m_values[2 * w + 1] = s_quadrature[m_phase[w]];
    }

    std::vector<std::uint64_t> m_steps;
    std::vector<unsigned> m_phase;
    std::vector<std::uint64_t> m_remaining;
    Eigen::VectorXd m_values;
};

}  // namespace

std::vector<double> fitSquareWaves(std::vector<double>::const_iterator first,
                                   std::vector<double>::const_iterator last,
                                   const std::vector<std::uint64_t>& quarterPeriods) {
    const auto regressors = static_cast<Eigen::Index>(2 * quarterPeriods.size());
    const auto sampleCount = static_cast<std::uint64_t>(last - first);
    if (regressors == 0 || sampleCount == 0)
        return std::vector<double>(regressors, 0.0);

    // Sums over the samples: A A^T (upper triangle; exact, its entries are
    // integers), A 1, and A (x - shift) with the first sample as shift, which
    // keeps the sums small when the record has a large offset.
    Eigen::MatrixXd gram = Eigen::MatrixXd::Zero(regressors, regressors);
    Eigen::VectorXd regressorSums = Eigen::VectorXd::Zero(regressors);
    Eigen::VectorXd products = Eigen::VectorXd::Zero(regressors);
    const double shift = *first;
    double shiftedSum = 0.0;

    SquareWaves waves(quarterPeriods);
    for (auto sample = first; sample != last;) {
        const auto run = std::min<std::uint64_t>(waves.runLength(), static_cast<std::uint64_t>(last - sample));
        double runSum = 0.0;
        for (std::uint64_t i = 0; i < run; ++i, ++sample)
            runSum += *sample - shift;
        const auto weight = static_cast<double>(run);
        gram.selfadjointView<Eigen::Upper>().rankUpdate(waves.values(), weight);
        regressorSums += weight * waves.values();
        products += runSum * waves.values();
        shiftedSum += runSum;
        waves.advance(run);
    }

    // A (x - mean) = A (x - shift) - (mean - shift) A 1.
    const double meanOffset = shiftedSum / static_cast<double>(sampleCount);
    const Eigen::VectorXd rightHandSide = products - meanOffset * regressorSums;
    const Eigen::MatrixXd normal = gram.selfadjointView<Eigen::Upper>();
    const Eigen::VectorXd coefficients = normal.completeOrthogonalDecomposition().solve(rightHandSide);
    return {coefficients.begin(), coefficients.end()};
}
