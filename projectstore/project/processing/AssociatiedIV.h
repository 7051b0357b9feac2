#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

// Which voltage (V) starts were recorded while which current (I) starts ran.
// I starts that run at the same time form a group (several transmitters, or
// one start with several I channels), keyed by its I devices, starts and
// channels; every V start whose time span overlaps the group's common span
// is attached to it. Groups compare lexicographically, so a group is found
// by its lowest I device id, that device's lowest I status id, and so on:
// the addressed queries below take these heading ids.
//
// Every group holds at least one I start and one V start, each with at
// least one channel. An I start may belong to several groups, a V start may
// be attached to several. A plain value: it keeps nothing of the project.
class AssociatiedIV {
public:
    using ChannelSet = std::set<std::uint64_t>;
    // Device id -> status id -> channel ids.
    using ChannelMap = std::map<std::uint64_t, std::map<std::uint64_t, ChannelSet>>;
    // The absolute start and end of a span.
    using Interval = std::pair<HighPrecisionTime, HighPrecisionTime>;
    // Device id -> status id -> (channel ids, the start's span).
    using TimedChannelMap =
        std::map<std::uint64_t, std::map<std::uint64_t, std::pair<ChannelSet, Interval>>>;
    // A group of I devices, starts and channels.
    using IGroup = ChannelMap;
    // The V channels attached to a group, and the group's common span.
    using Attached = std::pair<ChannelMap, Interval>;
    using Groups = std::map<IGroup, Attached>;

    // One I channel of a group against one V start attached to it.
    struct Match {
        std::uint64_t iDevice;
        std::uint64_t iStatus;
        std::uint64_t iChannel;
        std::uint64_t vDevice;
        std::uint64_t vStatus;
        const ChannelSet& vChannels;
        const Interval& interval;
    };

    // Walks the matches group by group: I device, I status, I channel, then
    // V device and V status innermost.
    class iterator {
    public:
        iterator() = default;

        Match operator*() const;
        iterator& operator++();
        bool operator==(const iterator& other) const;

    private:
        friend class AssociatiedIV;
        iterator(const Groups& groups, Groups::const_iterator group);
        // The inner positions at the first elements of their levels, from
        // the I device (or the I channel, or the V device) inwards.
        void enterGroup();
        void enterIDevice();
        void enterIStatus();
        void enterVMap();
        void enterVDevice();

        const Groups* m_groups = nullptr;
        Groups::const_iterator m_group;
        IGroup::const_iterator m_iDevice;
        IGroup::mapped_type::const_iterator m_iStatus;
        ChannelSet::const_iterator m_iChannel;
        ChannelMap::const_iterator m_vDevice;
        ChannelMap::mapped_type::const_iterator m_vStatus;
    };

    AssociatiedIV() = default;
    // Builds the groups of the I starts and attaches the V starts; starts
    // without channels take no part. Spans that only touch do not overlap.
    // std::runtime_error "incompatible data" when one group arises twice
    // with disjoint spans.
    AssociatiedIV(TimedChannelMap i, TimedChannelMap v);

    void clear();

    // The same groups with the ids of every I group and of every attached V
    // map put through `renumber`, which keeps distinct ids apart (a repack
    // that numbers the records anew); the spans stay.
    AssociatiedIV renumbered(const std::function<ChannelMap(const ChannelMap&)>& renumber) const;

    // Over every group.
    std::set<std::uint64_t> getListStatusI() const;
    std::set<std::uint64_t> getListStatusV() const;
    // Every channel id, I and V.
    std::set<std::uint64_t> getListChannels() const;
    // V status id -> V channel ids, merged over the groups.
    std::map<std::uint64_t, ChannelSet> getVMatch() const;
    // Sum over the groups of (I channels x V starts), the number of matches.
    std::uint32_t getNmatch() const;
    // Sums over the groups of their I channels, of their V starts.
    std::uint32_t getNmatchI() const;
    std::uint32_t getNmatchV() const;
    // The groups holding more than one I channel, over all their starts.
    bool hasMultiTx() const;
    std::vector<std::pair<IGroup, Interval>> getMultiTx() const;

    // Over the groups headed by I device d, or by d and its I status s.
    bool containDeviceI(std::uint64_t d) const;
    bool containStatusI(std::uint64_t d, std::uint64_t s) const;
    bool containChannelI(std::uint64_t d, std::uint64_t s, std::uint64_t c) const;
    bool containDeviceV(std::uint64_t d, std::uint64_t s, std::uint64_t vd) const;
    bool containStatusV(std::uint64_t d, std::uint64_t s, std::uint64_t vd, std::uint64_t vs) const;
    bool containChannelV(std::uint64_t d, std::uint64_t s, std::uint64_t vd, std::uint64_t vs,
                         std::uint64_t vc) const;
    // Whether I channel c is in a group headed by (d, s) that has V starts.
    bool isVAssociated(std::uint64_t d, std::uint64_t s, std::uint64_t c) const;
    std::set<std::uint64_t> getListStatusI(std::uint64_t d) const;
    std::set<std::uint64_t> getListChannelI(std::uint64_t d, std::uint64_t s) const;
    std::set<std::uint64_t> getListDeviceV(std::uint64_t d, std::uint64_t s) const;
    std::set<std::uint64_t> getListStatusV(std::uint64_t d, std::uint64_t s,
                                           std::uint64_t vd) const;
    std::set<std::uint64_t> getListChannelV(std::uint64_t d, std::uint64_t s, std::uint64_t vd,
                                            std::uint64_t vs) const;

    // One element per match; end() on an empty association equals begin().
    iterator begin() const;
    iterator end() const;

private:
    using Range = std::pair<Groups::const_iterator, Groups::const_iterator>;
    // The contiguous run of groups headed by d, or by (d, s).
    Range headedBy(std::uint64_t d) const;
    Range headedBy(std::uint64_t d, std::uint64_t s) const;

    void addGroupOf(const TimedChannelMap& i, std::uint64_t device, std::uint64_t status,
                    const std::pair<ChannelSet, Interval>& start);
    void attachVStarts(const TimedChannelMap& v);

    Groups m_groups;
};
