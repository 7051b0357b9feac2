/*
 * Keeps the detector types in one list, from which names are looked up and new detectors created.
 */
#include "signalcore/filters/detectors/FrontDetector.h"

TypeList<FrontDetector::Entry>& FrontDetector::get_type_list() {
    // Built at the first call, so a registration during static initialisation finds it ready
    // whatever the order.
    static TypeList<Entry> list;
    return list;
}

std::uint64_t FrontDetector::registerFrontDetectorType(std::string name, Creator create) {
    return get_type_list().add({std::move(name), create},
                               "trying to register several times the detector type name: ");
}

FrontDetector* FrontDetector::buildDetector(std::string name) {
    const Entry* entry = get_type_list().find(name);
    return entry == nullptr ? nullptr : entry->create();
}

std::vector<std::string> FrontDetector::getTypeNameList() {
    return get_type_list().names();
}
