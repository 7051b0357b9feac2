// The Cole-Cole relaxation and the Mittag-Leffler function behind the fits,
// evaluated on eight threads at once: each thread builds and evaluates its
// own relaxation (as each record's fit does) and gets the lone result.

#include "signalcore/filters/fitting/ColeColeRelaxation.h"
#include "signalcore/filters/fitting/MittagLeffler.h"
#include "signalcore/filters/tests/SharedObjectRuns.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The exponents of the relaxation's forms: the contour and the expansion
// below 1, the interpolants and the expansion between 1 and 2, eval alone
// from 2 on, and the power series of the exponents a fit may wander to.
struct ExponentCase {
    const char* what;
    double c;
};

const std::vector<ExponentCase> s_exponents = {
    {"contour and expansion", 0.45},
    {"interpolants and expansion", 1.6},
    {"eval", 2.5},
    {"power series", 80.0},
};

const std::vector<double> s_reduced_times = {0.0, 1e-3, 0.2, 1.0, 3.5, 12.0, 150.0, 4e4};

TEST(ColeColeRelaxationConcurrency, EveryThreadGetsTheLoneResult) {
    for (const ExponentCase& e : s_exponents) {
        const auto run = [&](std::vector<double>& y) {
            const ColeColeRelaxation relaxation(e.c);
            for (double& v : y)
                v = relaxation(v);
            return 0.0;
        };
        sharedruns::expectSameOnEveryThread(run, s_reduced_times, e.what);
    }
}

TEST(MittagLefflerConcurrency, EveryThreadGetsTheLoneResult) {
    for (const ExponentCase& e : s_exponents) {
        const auto run = [&](std::vector<double>& x) {
            for (double& v : x)
                v = mittagleffler::eval(-v, e.c);
            return 0.0;
        };
        sharedruns::expectSameOnEveryThread(run, s_reduced_times, e.what);
    }
}

} // namespace
