#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/BareInjectionResult.h"
#include "signalcore/model/InjectionType.h"
#include "signalcore/model/ResultTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A predicate over results: whether a result was produced with the chosen
// processing choices. Every criterion starts at a value that accepts
// anything and is narrowed by its select operation; detector, extractor and
// filter names must be registered type names.
class ResultSelector {
public:
    using FilterList = BareInjectionResult::FilterList;

    // The values of the two enumerated criteria that accept anything; both
    // lie outside the enumerations.
    static constexpr PolarizationComputeType s_any_polarization_compute_type{4};
    static constexpr ResultComputationType s_any_result_computation_type{21};

    ResultSelector() = default;

    // True when the result meets every narrowed criterion, tested in the
    // order of the members; false for an empty pointer.
    bool operator()(std::shared_ptr<BareInjectionResult> result) const;

    void selectInjectionType(InjectionType type);
    void selectPolarizationComputeType(PolarizationComputeType type);
    void selectResultComputationType(ResultComputationType type);
    void selectInjTime(const HighPrecisionTime& injectionTime);
    // A registered front detector name, or std::runtime_error
    // "unknown front detector" with the criterion unchanged.
    void selectFrontDet(const std::string& name);
    // A registered drift extractor name, or std::runtime_error
    // "unknown ps extractor" with the criterion unchanged.
    void selectPsExtractor(const std::string& name);
    // Registered smoothing filter names (parameters not examined), or
    // std::runtime_error "unknown filter" with the criterion unchanged. An
    // empty list accepts any filters again.
    void selectDataFilters(const FilterList& filters);

private:
    InjectionType m_injection_type = InjectionType::Undefined;
    std::string m_front_detector;
    FilterList m_data_filters;
    std::string m_ps_extractor;
    HighPrecisionTime m_injection_time;
    PolarizationComputeType m_polarization_compute_type = s_any_polarization_compute_type;
    ResultComputationType m_computation_type = s_any_result_computation_type;
};
