/*
 * Keeps the registry of extractor types, through which callers create an extractor by name, and
 * builds the copying form of extraction on top of the virtual in-place one.
 */
#include "signalcore/filters/drift/PSExtractor.h"

#include <utility>

TypeList<PSExtractor::Entry>& PSExtractor::get_type_list() {
    // Built on the first call, so a registration made while other files' statics are being
    // initialised finds the list ready, whatever their order.
    static TypeList<Entry> list;
    return list;
}

std::vector<double> PSExtractor::execute(const std::vector<double>& samples, std::uint64_t period,
                                         const HighPrecisionTime& sampleTime,
                                         const std::vector<std::uint64_t>& stackFronts,
                                         InjectionType type) const {
    std::vector<double> copy = samples;
    // The measure of change is dropped here; callers who need it must use the in-place form.
    executeInPlace(copy, period, sampleTime, stackFronts, type);
    return copy;
}

std::uint64_t PSExtractor::registerPSExtractorType(std::string name, Creator create) {
    return get_type_list().add(
        {std::move(name), create},
        "trying to register several times the period data filter type name: ");
}

PSExtractor* PSExtractor::buildPSExtractor(std::string name) {
    const Entry* entry = get_type_list().find(name);
    return entry == nullptr ? nullptr : entry->create();
}

std::vector<std::string> PSExtractor::getTypeNameList() {
    return get_type_list().names();
}
