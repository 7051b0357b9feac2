#pragma once

// A small selection of fake channels for the IV graph's tests, with
// registered fake filters whose effects tell every step of the processing
// apart: post-processing doubles, the drift extractor takes away
// 3 + 0.001 x index, smoothing adds 1000.

#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/postprocessing/PostProcessingFilter.h"
#include "signalcore/filters/smoothing/SmoothingFilter.h"
#include "signalcore/model/tests/FakeModel.h"
#include "viewer/panes/core/graph/IVGraphFillInput.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace graphscenario {

class DoublingFilter : public PostProcessingFilterImpl<DoublingFilter> {
public:
    explicit DoublingFilter(std::uint64_t scale) : PostProcessingFilterImpl(scale) {}
    double executeInPlace(std::vector<double>& samples, const InjectionData&,
                          const HighPrecisionTime&,
                          const std::vector<std::uint64_t>&) const override {
        for (double& s : samples) {
            s *= 2.0;
        }
        return 0.0;
    }
    static inline const std::string s_type_name = "GraphTestDoubling";
    static inline const std::uint64_t s_registration_id =
        PostProcessingFilter::registerPostProcessingFilterType(s_type_name, &create);
};

// Reads the samples at every stack front, as the real extractors do, and
// refuses fronts beyond the samples.
class RampExtractor : public PSExtractorImpl<RampExtractor> {
public:
    double executeInPlace(std::vector<double>& samples, std::uint64_t, const HighPrecisionTime&,
                          const std::vector<std::uint64_t>& fronts, InjectionType) const override {
        for (const std::uint64_t front : fronts) {
            if (front >= samples.size()) {
                throw std::out_of_range("front beyond the samples");
            }
        }
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] -= drift(i);
        }
        return 0.0;
    }
    static double drift(std::size_t i) { return 3.0 + 0.001 * static_cast<double>(i); }
    static inline const std::string s_type_name = "GraphTestRamp";
    static inline const std::uint64_t s_registration_id =
        PSExtractor::registerPSExtractorType(s_type_name, &create);
};

class PlusThousandFilter : public SmoothingFilterImpl<PlusThousandFilter> {
public:
    explicit PlusThousandFilter(std::uint64_t scale) : SmoothingFilterImpl(scale) {}
    void executeInPlace(std::vector<double>& samples, const HighPrecisionTime&) const override {
        for (double& s : samples) {
            s += 1000.0;
        }
    }
    static inline const std::string s_type_name = "GraphTestPlusThousand";
    static inline const std::uint64_t s_registration_id =
        SmoothingFilter::registerSmoothingFilterType(s_type_name, &create);
};

class FailingFilter : public SmoothingFilterImpl<FailingFilter> {
public:
    explicit FailingFilter(std::uint64_t scale) : SmoothingFilterImpl(scale) {}
    void executeInPlace(std::vector<double>&, const HighPrecisionTime&) const override {
        throw std::runtime_error("smoothing failed");
    }
    static inline const std::string s_type_name = "GraphTestFailing";
    static inline const std::uint64_t s_registration_id =
        SmoothingFilter::registerSmoothingFilterType(s_type_name, &create);
};

// Ids above 32 bits.
constexpr std::uint64_t s_high = std::uint64_t{1} << 32;
constexpr std::uint64_t vOwn = s_high + 10;   // the result's V channel
constexpr std::uint64_t vOther = s_high + 20; // another V channel
constexpr std::uint64_t iOwn = s_high + 5;    // the result's I channel
constexpr std::uint64_t iOther = s_high + 6;  // another, shorter I channel

inline HighPrecisionTime t0() {
    return fakes::seconds(1000);
}
inline HighPrecisionTime ms(std::int64_t milliseconds) {
    return t0() + HighPrecisionTime::s_millisecond * milliseconds;
}

// Samples value(i) 1 ms apart from t0 on, in a start of its own.
inline std::shared_ptr<fakes::FakeChannel> channel(std::size_t count, double offset, bool isV,
                                                   std::uint64_t channelNumber = 0) {
    auto status =
        std::make_shared<fakes::FakeStatus>(std::make_shared<fakes::FakeDevice>(12, 345), t0(),
                                            HighPrecisionTime::s_millisecond, count);
    std::vector<double> data(count);
    for (std::size_t i = 0; i < count; ++i) {
        data[i] = offset + static_cast<double>(i);
    }
    return std::make_shared<fakes::FakeChannel>(status, channelNumber, fakes::dipole(1.0, 2.0),
                                                std::move(data), isV);
}

inline fakes::FakeStatus& statusOf(const fakes::FakeChannel& channel) {
    return dynamic_cast<fakes::FakeStatus&>(*channel.status);
}

// The result of (vOwn, iOwn): V span from sample 2 to sample 6.
inline CurveResult result() {
    CurveResult r;
    r.vChannel = vOwn;
    r.iChannel = iOwn;
    r.postProcessingFilters = {{DoublingFilter::s_type_name, 0}};
    r.psExtractor = RampExtractor::s_type_name;
    r.period = fakes::seconds(2); // a standard period
    r.vFronts = {0, 4, 8};
    r.iFronts = {0, 4, 8};
    r.vStackLength = 8;
    r.iStackLength = 8;
    r.vSpan = {ms(2), ms(6)};
    r.iSpan = TimeSpan{ms(3), ms(7)};
    return r;
}

// Channels read by id; an unknown id cannot be read.
struct Channels {
    std::map<std::uint64_t, std::shared_ptr<fakes::FakeChannel>> byId;

    IVChannelReader reader() const {
        return [this](std::uint64_t id) -> std::shared_ptr<const IV_Channel> {
            const auto found = byId.find(id);
            if (found == byId.end()) {
                throw std::out_of_range("unknown channel");
            }
            return found->second;
        };
    }
};

// The two V and two I channels (10 samples, the other I channel 6), all
// selected, the window from sample 1 to sample 8, under the result.
inline IVGraphFillInput input(Channels& channels) {
    channels.byId = {{vOwn, channel(10, 1.0, true, 1)},
                     {vOther, channel(10, 100.0, true, 2)},
                     {iOwn, channel(10, 50.0, false)},
                     {iOther, channel(6, 70.0, false)}};
    IVGraphFillInput in;
    for (const auto& [id, c] : channels.byId) {
        (c->getIsV() ? in.vChannels : in.iChannels)[id] = c;
    }
    in.firstTime = ms(1);
    in.endTime = ms(8);
    in.currentVChannel = vOwn;
    in.currentIChannel = iOwn;
    in.projectResult = result();
    in.injectionResult = result();
    in.vMarks = result().vSpan;
    in.iMarks = result().iSpan;
    in.smoothingFilters = {{PlusThousandFilter::s_type_name, 3}};
    return in;
}

} // namespace graphscenario
