/*
 * Keeps the registry of filter types and builds filters from it by name. Registration, building
 * and the name listing share the one list behind get_type_list, while execute wraps the virtual
 * executeInPlace around a copy.
 */
#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <utility>

TypeList<SmoothingFilter::Entry>& SmoothingFilter::get_type_list() {
    // Constructed on first use, so a registration made during static initialisation finds it
    // ready, whatever order the translation units initialise in.
    static TypeList<Entry> list;
    return list;
}

std::vector<double> SmoothingFilter::execute(const std::vector<double>& samples,
                                             const HighPrecisionTime& sampleTime) const {
    std::vector<double> copy = samples;
    executeInPlace(copy, sampleTime);
    return copy;
}

std::uint64_t SmoothingFilter::registerSmoothingFilterType(std::string name, Creator create) {
    return get_type_list().add(
        {std::move(name), create},
        "trying to register several times the period data filter type name: ");
}

SmoothingFilter* SmoothingFilter::buildSmoothingFilter(std::string name, std::uint64_t scale) {
    const Entry* entry = get_type_list().find(name);
    return entry == nullptr ? nullptr : entry->create(scale);
}

std::vector<std::string> SmoothingFilter::getTypeNameList() {
    return get_type_list().names();
}
