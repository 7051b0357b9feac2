// The smoothing filters, post-processing filters and front detectors that
// the processing options share between the records processed at once: one
// object of each registered type (and chains of them) on eight threads at
// once, each thread getting what a lone run gets.

#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"
#include "signalcore/filters/tests/FilterTestSupport.h"
#include "signalcore/filters/tests/SharedObjectRuns.h"
#include "signalcore/model/InjectionData.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t s_period = 500; // 0.5 s at 1 ms: injection time 0.25 s, RhoOnly
constexpr std::size_t s_first_front = 40;

std::vector<std::uint64_t> stackFronts() {
    std::vector<std::uint64_t> fronts;
    for (std::uint64_t f = s_first_front; f + s_period / 2 <= 3000; f += s_period / 2)
        fronts.push_back(f);
    return fronts;
}

// A noisy square wave of half a period per stack from the first front on,
// with a few spikes.
std::vector<double> noisySquareWave() {
    std::vector<double> x = filtertest::randomSamples(3000, 11);
    for (std::size_t i = s_first_front; i < x.size(); ++i) {
        x[i] = 0.1 * x[i] + (((i - s_first_front) / (s_period / 2)) % 2 == 0 ? 2.0 : -2.0);
    }
    for (std::size_t i : {333u, 334u, 1207u, 2500u})
        x[i] += 40.0;
    return x;
}

TEST(SharedSmoothingFilter, EveryThreadGetsTheLoneResult) {
    const std::vector<double> input = noisySquareWave();
    std::vector<std::shared_ptr<const SmoothingFilter>> filters;
    auto chain = std::make_shared<ChainSmoothingFilter>();
    for (const std::string& name : SmoothingFilter::getTypeNameList()) {
        filters.emplace_back(SmoothingFilter::buildSmoothingFilter(name, 5));
        chain->emplace_back(name, 3);
    }
    filters.push_back(chain);
    for (const auto& filter : filters) {
        const auto run = [&](std::vector<double>& x) {
            filter->executeInPlace(x, filtertest::s_millisecond);
            return 0.0;
        };
        const std::string name = filter->getTypeName();
        sharedruns::expectSameOnEveryThread(run, input, name.empty() ? "chain" : name);
    }
}

TEST(SharedPostProcessingFilter, EveryThreadGetsTheLoneResult) {
    const std::vector<double> input = noisySquareWave();
    const InjectionData injection(filtertest::s_millisecond * static_cast<std::int64_t>(s_period),
                                  InjectionType::RhoOnly);
    const std::vector<std::uint64_t> fronts = stackFronts();
    std::vector<std::shared_ptr<const PostProcessingFilter>> filters;
    auto chain = std::make_shared<ChainPostProcessingFilter>();
    for (const std::string& name : PostProcessingFilter::getTypeNameList()) {
        filters.emplace_back(PostProcessingFilter::buildPostProcessingFilter(name, 3));
        chain->emplace_back(name, 2);
    }
    filters.push_back(chain);
    for (const auto& filter : filters) {
        const auto run = [&](std::vector<double>& x) {
            return filter->executeInPlace(x, injection, filtertest::s_millisecond, fronts);
        };
        const std::string name = filter->getTypeName().empty() ? "chain" : filter->getTypeName();
        ASSERT_GT(sharedruns::outcomeOf(run, input).value, 0.0) << name << " removes no spike";
        sharedruns::expectSameOnEveryThread(run, input, name);
    }
}

TEST(SharedFrontDetector, EveryThreadGetsTheLoneResult) {
    const std::vector<double> input = noisySquareWave();
    DummyProgressCallback progress;
    for (const std::string& name : FrontDetector::getTypeNameList()) {
        const std::unique_ptr<const FrontDetector> detector(FrontDetector::buildDetector(name));
        // The samples are left as they are; the front found is appended to them.
        const auto run = [&](std::vector<double>& x) {
            const FrontDetector::Result front = detector->detect(progress, x, 10, 0.0, s_period);
            x.push_back(static_cast<double>(front.first));
            return front.second;
        };
        sharedruns::expectSameOnEveryThread(run, input, name);
    }
}

} // namespace
