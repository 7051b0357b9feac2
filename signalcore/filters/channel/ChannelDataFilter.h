#pragma once

#include "signalcore/filters/TypeList.h"
#include "signalcore/filters/channel/DataFilter.h"

#include <cstdint>
#include <string>
#include <vector>

class IV_Channel;

// The registered channel filters: each is built by its type name for a
// given channel and reports that name and its id.
class ChannelDataFilter : public virtual DataFilter {
public:
    using Creator = ChannelDataFilter* (*)(IV_Channel&);

    ChannelDataFilter() = default;
    ChannelDataFilter(const ChannelDataFilter&) = default;
    ChannelDataFilter(ChannelDataFilter&&) = default;
    ChannelDataFilter& operator=(const ChannelDataFilter&) = default;
    ChannelDataFilter& operator=(ChannelDataFilter&&) = default;

    virtual std::uint64_t getTypeId() const = 0;
    virtual std::string getTypeName() const = 0;

    static std::uint64_t registerChannelDataFilterType(std::string name, Creator create,
                                                       bool filterPs);
    // A new filter of the named type for the channel, owned by the caller;
    // null when no type has that name.
    static ChannelDataFilter* buildChannelDataFilter(std::string name, IV_Channel& channel);
    static std::vector<std::string> getTypeNameList();
    // The PS flag registered with the name; false for an unknown name.
    static bool checkFilterPs(std::string name);

private:
    struct Entry {
        std::string name;
        Creator create;
        bool filterPs;
    };
    static TypeList<Entry>& get_type_list();
};

// Gives a concrete channel filter T its creation, type id, type name and PS
// flag from T's static s_registration_id, s_type_name and s_filter_ps.
template <class T> class ChannelDataFilterImpl : public ChannelDataFilter {
public:
    static ChannelDataFilter* create(IV_Channel& channel) { return new T(channel); }

    std::uint64_t getTypeId() const override { return T::s_registration_id; }
    std::string getTypeName() const override { return T::s_type_name; }
    bool filterPs() const override { return T::s_filter_ps; }
};
