#include "signalcore/model/ResultSelector.h"

#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool isRegistered(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

bool ResultSelector::operator()(std::shared_ptr<BareInjectionResult> result) const {
    if (!result)
        return false;
    if (m_injection_type != InjectionType::Undefined &&
        result->getInjectionType() != m_injection_type)
        return false;
    if (!m_front_detector.empty() && result->getFrontDetectorName() != m_front_detector)
        return false;
    if (!m_data_filters.empty() && result->getDataFilters() != m_data_filters)
        return false;
    if (!m_ps_extractor.empty() && result->getPSExtractor() != m_ps_extractor)
        return false;
    if (m_injection_time != HighPrecisionTime() && result->getInjectionTime() != m_injection_time)
        return false;
    if (m_polarization_compute_type != s_any_polarization_compute_type &&
        result->getPolarizationComputeType() != m_polarization_compute_type)
        return false;
    return m_computation_type == s_any_result_computation_type ||
           result->getComputationType() == m_computation_type;
}

void ResultSelector::selectInjectionType(InjectionType type) {
    m_injection_type = type;
}

void ResultSelector::selectPolarizationComputeType(PolarizationComputeType type) {
    m_polarization_compute_type = type;
}

void ResultSelector::selectResultComputationType(ResultComputationType type) {
    m_computation_type = type;
}

void ResultSelector::selectInjTime(const HighPrecisionTime& injectionTime) {
    m_injection_time = injectionTime;
}

void ResultSelector::selectFrontDet(const std::string& name) {
    if (!isRegistered(FrontDetector::getTypeNameList(), name))
        throw std::runtime_error("unknown front detector");
    m_front_detector = name;
}

void ResultSelector::selectPsExtractor(const std::string& name) {
    if (!isRegistered(PSExtractor::getTypeNameList(), name))
        throw std::runtime_error("unknown ps extractor");
    m_ps_extractor = name;
}

void ResultSelector::selectDataFilters(const FilterList& filters) {
    const std::vector<std::string> names = SmoothingFilter::getTypeNameList();
    for (const auto& filter : filters) {
        if (!isRegistered(names, filter.first))
            throw std::runtime_error("unknown filter");
    }
    m_data_filters = filters;
}
