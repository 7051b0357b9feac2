// Stack fronts, periods and start indexes come from recorded data. Every
// registered extractor, detector and post-processing filter is run here
// on fronts past the record, fronts that run backwards, absurd periods and
// tiny records: a clean exception is acceptable, an access outside the
// record (caught by the address-sanitizer build) or a change of length is
// not.

#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/postprocessing/PostProcessingFilter.h"
#include "signalcore/filters/tests/DriftTestSupport.h"
#include "signalcore/filters/tests/FilterTestSupport.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/model/InjectionPeriodData.h"

#include <cstdint>
#include <exception>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t s_max = std::numeric_limits<std::uint64_t>::max();

// 500 samples at 1 ms is the standard period of 0.5 s.
const std::vector<std::uint64_t> s_periods = {0, 1, 2, 3, 500, std::uint64_t{1} << 40, s_max};
const std::vector<std::size_t> s_sizes = {0, 1, 5, 260, 1300};

std::vector<std::vector<std::uint64_t>> hostileFronts(std::size_t n) {
    return {{},
            {0},
            {n},
            {n + 10},
            {s_max},
            {n > 0 ? n - 1 : 0},
            {400, 100},
            {10, 10, 10},
            {0, 250, 500, 750, 1000, 1250, 1500, 1750},
            {3, s_max - 1, s_max}};
}

bool fits(const std::string& name) {
    return name.find("ElectrodePolarization") != std::string::npos;
}

// Runs the extractor and checks the record keeps its length; exceptions
// are a refusal, not a fault.
void runExtractor(const PSExtractor& extractor, std::size_t n, std::uint64_t period,
                  const std::vector<std::uint64_t>& fronts, InjectionType type) {
    std::vector<double> x = filtertest::randomSamples(n, 5);
    try {
        extractor.executeInPlace(x, period, drifttest::s_millisecond, fronts, type);
    } catch (const std::exception&) {
    }
    ASSERT_EQ(x.size(), n) << extractor.getTypeName() << ", period " << period;
}

TEST(HostileInput, ExtractorsStayInsideTheRecord) {
    for (const std::string& name : PSExtractor::getTypeNameList()) {
        const std::unique_ptr<PSExtractor> extractor(PSExtractor::buildPSExtractor(name));
        for (const std::size_t n : s_sizes) {
            for (const std::uint64_t period : s_periods) {
                if (fits(name)) {
                    // The fits use neither fronts nor type, and cost a
                    // minimisation each: one run per length and period.
                    if (n <= 260) {
                        runExtractor(*extractor, n, period, {}, InjectionType::RhoOnly);
                    }
                    continue;
                }
                for (const auto& fronts : hostileFronts(n)) {
                    for (const InjectionType type :
                         {InjectionType::RhoOnly, InjectionType::RhoAndIP,
                          InjectionType::Undefined}) {
                        runExtractor(*extractor, n, period, fronts, type);
                    }
                }
            }
        }
    }
}

TEST(HostileInput, DetectorsStayInsideTheRecord) {
    DummyProgressCallback progress;
    for (const std::string& name : FrontDetector::getTypeNameList()) {
        const std::unique_ptr<FrontDetector> detector(FrontDetector::buildDetector(name));
        for (const std::size_t n : {0, 1, 2, 5, 40, 300}) {
            const std::vector<double> x = filtertest::randomSamples(n, 9);
            for (const std::uint64_t period :
                 {0, 1, 2, 3, 16, 17, 32, 100, 299, 300, 301, 1 << 20}) {
                for (const std::uint64_t start :
                     {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{n / 2},
                      std::uint64_t{n > 0 ? n - 1 : 0}, std::uint64_t{n}, std::uint64_t{n + 7},
                      s_max}) {
                    for (const double threshold : {-1.0, 0.0, 0.5}) {
                        const FrontDetector::Result found =
                            detector->detect(progress, x, start, threshold, period);
                        if (found != FrontDetector::notFound()) {
                            EXPECT_LE(found.first, n)
                                << name << ", period " << period << ", start " << start;
                        }
                    }
                }
            }
        }
    }
}

TEST(HostileInput, PostProcessingFiltersStayInsideTheRecord) {
    // RhoOnly period of 200 samples, RhoAndIP of 400, V end 10 samples.
    const auto periodData = std::make_shared<InjectionPeriodData>(
        drifttest::s_millisecond * 100, drifttest::s_millisecond * 20,
        drifttest::s_millisecond * 10, std::vector<InjectionAnalysisScheme>(5));
    for (const std::string& name : PostProcessingFilter::getTypeNameList()) {
        const std::unique_ptr<PostProcessingFilter> filter(
            PostProcessingFilter::buildPostProcessingFilter(name, 4));
        for (const InjectionType type :
             {InjectionType::RhoOnly, InjectionType::RhoAndIP, InjectionType::Undefined}) {
            const InjectionData injection(type, periodData);
            for (const std::size_t n : s_sizes) {
                for (const auto& fronts : hostileFronts(n)) {
                    std::vector<double> x = filtertest::randomSamples(n, 3);
                    filter->executeInPlace(x, injection, drifttest::s_millisecond, fronts);
                    ASSERT_EQ(x.size(), n) << name;
                }
            }
        }
    }
}

} // namespace
