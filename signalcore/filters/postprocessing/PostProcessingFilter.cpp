/*
 * Keeps the registry that maps type names to creator functions and offers a copying variant of the
 * in-place correction.
 */
#include "signalcore/filters/postprocessing/PostProcessingFilter.h"

#include <utility>

TypeList<PostProcessingFilter::Entry>& PostProcessingFilter::get_type_list() {
    // Built on first use, so types can register during static initialisation whatever the order of
    // the source files.
    static TypeList<Entry> list;
    return list;
}

std::vector<double>
PostProcessingFilter::execute(const std::vector<double>& samples, const InjectionData& injection,
                              const HighPrecisionTime& sampleTime,
                              const std::vector<std::uint64_t>& stackFronts) const {
    // The virtual executeInPlace works on this copy; its measure of change is dropped here, so
    // callers who need it must call executeInPlace themselves.
    std::vector<double> copy = samples;
    executeInPlace(copy, injection, sampleTime, stackFronts);
    return copy;
}

std::uint64_t PostProcessingFilter::registerPostProcessingFilterType(std::string name,
                                                                     Creator create) {
    return get_type_list().add(
        {std::move(name), create},
        "trying to register several times the period data filter type name: ");
}

PostProcessingFilter* PostProcessingFilter::buildPostProcessingFilter(std::string name,
                                                                      std::uint64_t scale) {
    // The creator runs only for a known name, and the object it returns passes straight to the
    // caller.
    const Entry* entry = get_type_list().find(name);
    return entry == nullptr ? nullptr : entry->create(scale);
}

std::vector<std::string> PostProcessingFilter::getTypeNameList() {
    return get_type_list().names();
}
