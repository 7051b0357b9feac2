/*
 * Keeps the registry of channel filter types and answers lookups by name from it. Registration
 * adds a name with its creator and PS flag, which building and flag queries then read.
 */
#include "signalcore/filters/channel/ChannelDataFilter.h"

#include <utility>

TypeList<ChannelDataFilter::Entry>& ChannelDataFilter::get_type_list() {
    // Built on the first call, so registrations made during static initialisation in other source
    // files find it ready.
    static TypeList<Entry> list;
    return list;
}

std::uint64_t ChannelDataFilter::registerChannelDataFilterType(std::string name, Creator create,
                                                               bool filterPs) {
    return get_type_list().add(
        {std::move(name), create, filterPs},
        "trying to register several times the period data filter type name: ");
}

ChannelDataFilter* ChannelDataFilter::buildChannelDataFilter(std::string name,
                                                             IV_Channel& channel) {
    const Entry* entry = get_type_list().find(name);
    return entry == nullptr ? nullptr : entry->create(channel);
}

std::vector<std::string> ChannelDataFilter::getTypeNameList() {
    return get_type_list().names();
}

bool ChannelDataFilter::checkFilterPs(std::string name) {
    const Entry* entry = get_type_list().find(name);
    return entry != nullptr && entry->filterPs;
}
