#include "projectstore/project/processing/AssociatiedIV.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

using Interval = AssociatiedIV::Interval;

// Strict on both ends: spans that only touch do not overlap.
bool overlaps(const Interval& a, const Interval& b) {
    // With a = [0, 10] and b = [10, 20] the second test is 10 > 10, so the result is false; with b
    // = [9, 20] both tests hold.
    return a.first < b.second && a.second > b.first;
}

// Meaningful only for spans that overlap: [0, 10] and [4, 15] give [4, 10], but disjoint spans
// would give a start after the end. Callers test overlaps first.
Interval intersection(const Interval& a, const Interval& b) {
    return {std::max(a.first, b.first), std::min(a.second, b.second)};
}

// Counts a channel id once per start it appears under, so the same id under two starts adds two.
std::size_t channelCount(const AssociatiedIV::ChannelMap& channels) {
    std::size_t count = 0;
    for (const auto& [device, statuses] : channels)
        for (const auto& [status, ids] : statuses)
            count += ids.size();
    return count;
}

std::size_t startCount(const AssociatiedIV::ChannelMap& channels) {
    std::size_t count = 0;
    for (const auto& [device, statuses] : channels)
        count += statuses.size();
    return count;
}

void addChannels(const AssociatiedIV::ChannelMap& channels, std::set<std::uint64_t>& ids) {
    for (const auto& [device, statuses] : channels)
        for (const auto& [status, channelIds] : statuses)
            ids.insert(channelIds.begin(), channelIds.end());
}

void addStatuses(const AssociatiedIV::ChannelMap& channels, std::set<std::uint64_t>& ids) {
    for (const auto& [device, statuses] : channels)
        for (const auto& [status, channelIds] : statuses)
            ids.insert(status);
}

// The channels under d and s of a channel map, or none.
const AssociatiedIV::ChannelSet* channelsOf(const AssociatiedIV::ChannelMap& channels,
                                            std::uint64_t d, std::uint64_t s) {
    // The returned pointer refers into the map passed in and is valid only as long as that entry
    // exists.
    auto device = channels.find(d);
    if (device == channels.end())
        return nullptr;
    auto status = device->second.find(s);
    return status == device->second.end() ? nullptr : &status->second;
}

} // namespace

AssociatiedIV::AssociatiedIV(TimedChannelMap i, TimedChannelMap v) {
    for (const auto& [device, statuses] : i)
        for (const auto& [status, start] : statuses)
            if (!start.first.empty())
                addGroupOf(i, device, status, start);
    attachVStarts(v);
}

// The group of the I start (device, status): every other I start that
// overlaps the span narrowed so far, visited in ascending order.
void AssociatiedIV::addGroupOf(const TimedChannelMap& i, std::uint64_t device, std::uint64_t status,
                               const std::pair<ChannelSet, Interval>& start) {
    IGroup group{{device, {{status, start.first}}}};
    Interval interval = start.second;
    for (const auto& [otherDevice, statuses] : i)
        for (const auto& [otherStatus, other] : statuses) {
            const bool self = otherDevice == device && otherStatus == status;
            // The test uses the narrowed span, not the seed's own. With A = [0, 10], B = [1, 4]
            // and C = [5, 9], seed A takes B, shrinks to [1, 4] and then rejects C; seed C takes
            // A, keeps [5, 9] and rejects B. A thus ends up in two groups, {A, B} and {A, C}.
            if (self || other.first.empty() || !overlaps(interval, other.second))
                continue;
            interval = intersection(interval, other.second);
            // Reached only for starts with channels, so the levels created here are never left
            // empty.
            group[otherDevice][otherStatus] = other.first;
        }
    // Several seeds can gather the same starts, as A and B do when they overlap only each other.
    // try_emplace then leaves the stored entry untouched and reports it through inserted.
    auto [stored, inserted] = m_groups.try_emplace(std::move(group), ChannelMap{}, interval);
    if (inserted)
        return;
    // The span is part of the mapped value, not of the key, so it can be changed in place without
    // disturbing the map's order.
    Interval& storedInterval = stored->second.second;
    if (!overlaps(interval, storedInterval))
        throw std::runtime_error("incompatible data");
    storedInterval = intersection(interval, storedInterval);
}

void AssociatiedIV::attachVStarts(const TimedChannelMap& v) {
    // The loop header has no increment because the last statement of the body moves on, either
    // past the group or to the successor that erase returns.
    for (auto group = m_groups.begin(); group != m_groups.end();) {
        auto& [vChannels, interval] = group->second;
        for (const auto& [device, statuses] : v)
            for (const auto& [status, start] : statuses)
                if (!start.first.empty() && overlaps(interval, start.second))
                    vChannels[device][status] = start.first;
        // Dropping groups without V starts keeps the rule that the iterator needs: it dereferences
        // the first V device of a group without checking.
        group = vChannels.empty() ? m_groups.erase(group) : std::next(group);
    }
}

// References held by a Match, and iterators standing on a group, are invalid after this.
void AssociatiedIV::clear() {
    m_groups.clear();
}

AssociatiedIV
AssociatiedIV::renumbered(const std::function<ChannelMap(const ChannelMap&)>& renumber) const {
    AssociatiedIV association;
    // emplace ignores a key that is already present, so two groups renumbered to the same key
    // would lose one of them.
    for (const auto& [group, attached] : m_groups)
        association.m_groups.emplace(renumber(group),
                                     Attached{renumber(attached.first), attached.second});
    return association;
}

std::set<std::uint64_t> AssociatiedIV::getListStatusI() const {
    std::set<std::uint64_t> ids;
    for (const auto& [group, attached] : m_groups)
        addStatuses(group, ids);
    return ids;
}

std::set<std::uint64_t> AssociatiedIV::getListStatusV() const {
    std::set<std::uint64_t> ids;
    for (const auto& [group, attached] : m_groups)
        addStatuses(attached.first, ids);
    return ids;
}

std::set<std::uint64_t> AssociatiedIV::getListChannels() const {
    std::set<std::uint64_t> ids;
    for (const auto& [group, attached] : m_groups) {
        addChannels(group, ids);
        addChannels(attached.first, ids);
    }
    return ids;
}

// The V device id is dropped, so starts with the same status id under different devices are merged
// into one entry.
std::map<std::uint64_t, AssociatiedIV::ChannelSet> AssociatiedIV::getVMatch() const {
    std::map<std::uint64_t, ChannelSet> match;
    for (const auto& [group, attached] : m_groups)
        for (const auto& [device, statuses] : attached.first)
            for (const auto& [status, ids] : statuses)
                match[status].insert(ids.begin(), ids.end());
    return match;
}

std::uint32_t AssociatiedIV::getNmatch() const {
    std::size_t count = 0;
    for (const auto& [group, attached] : m_groups)
        count += channelCount(group) * startCount(attached.first);
    return static_cast<std::uint32_t>(count);
}

std::uint32_t AssociatiedIV::getNmatchI() const {
    std::size_t count = 0;
    for (const auto& [group, attached] : m_groups)
        count += channelCount(group);
    return static_cast<std::uint32_t>(count);
}

std::uint32_t AssociatiedIV::getNmatchV() const {
    std::size_t count = 0;
    for (const auto& [group, attached] : m_groups)
        count += startCount(attached.first);
    return static_cast<std::uint32_t>(count);
}

bool AssociatiedIV::hasMultiTx() const {
    for (const auto& [group, attached] : m_groups)
        if (channelCount(group) > 1)
            return true;
    return false;
}

std::vector<std::pair<AssociatiedIV::IGroup, AssociatiedIV::Interval>>
AssociatiedIV::getMultiTx() const {
    std::vector<std::pair<IGroup, Interval>> groups;
    for (const auto& [group, attached] : m_groups)
        if (channelCount(group) > 1)
            groups.emplace_back(group, attached.second);
    return groups;
}

// The groups headed by d start at the first key above {d: {}} and run while
// their lowest device is d.
AssociatiedIV::Range AssociatiedIV::headedBy(std::uint64_t d) const {
    // An empty status map sorts before any filled one, so this bound lies ahead of every group
    // headed by d. For heading devices 3, 5, 5, 8 and d = 5 the run is the two middle groups; for
    // d = 6 both ends point at 8 and the run is empty. A group of devices 3 and 5 is headed by 3
    // and is not found through 5.
    const auto first = m_groups.lower_bound(IGroup{{d, {}}});
    auto last = first;
    while (last != m_groups.end() && last->first.begin()->first == d)
        ++last;
    return {first, last};
}

AssociatiedIV::Range AssociatiedIV::headedBy(std::uint64_t d, std::uint64_t s) const {
    // The empty channel set does the same one level deeper: it sorts before any filled set under d
    // and s.
    const auto first = m_groups.lower_bound(IGroup{{d, {{s, {}}}}});
    auto last = first;
    // The end check has to come first, since the later conditions dereference the group.
    while (last != m_groups.end() && last->first.begin()->first == d &&
           last->first.begin()->second.begin()->first == s)
        ++last;
    return {first, last};
}

bool AssociatiedIV::containDeviceI(std::uint64_t d) const {
    const auto [first, last] = headedBy(d);
    return first != last;
}

bool AssociatiedIV::containStatusI(std::uint64_t d, std::uint64_t s) const {
    const auto [first, last] = headedBy(d, s);
    return first != last;
}

bool AssociatiedIV::containChannelI(std::uint64_t d, std::uint64_t s, std::uint64_t c) const {
    const auto [first, last] = headedBy(d, s);
    // The result of channelsOf needs no null check here, because headedBy(d, s) yields only groups
    // that contain d and s.
    for (auto group = first; group != last; ++group)
        if (channelsOf(group->first, d, s)->contains(c))
            return true;
    return false;
}

bool AssociatiedIV::containDeviceV(std::uint64_t d, std::uint64_t s, std::uint64_t vd) const {
    const auto [first, last] = headedBy(d, s);
    for (auto group = first; group != last; ++group)
        if (group->second.first.contains(vd))
            return true;
    return false;
}

bool AssociatiedIV::containStatusV(std::uint64_t d, std::uint64_t s, std::uint64_t vd,
                                   std::uint64_t vs) const {
    const auto [first, last] = headedBy(d, s);
    for (auto group = first; group != last; ++group)
        if (channelsOf(group->second.first, vd, vs))
            return true;
    return false;
}

bool AssociatiedIV::containChannelV(std::uint64_t d, std::uint64_t s, std::uint64_t vd,
                                    std::uint64_t vs, std::uint64_t vc) const {
    const auto [first, last] = headedBy(d, s);
    for (auto group = first; group != last; ++group) {
        const ChannelSet* channels = channelsOf(group->second.first, vd, vs);
        if (channels && channels->contains(vc))
            return true;
    }
    return false;
}

// Building keeps only groups with V starts, so on a freshly built association this gives the same
// answer as containChannelI.
bool AssociatiedIV::isVAssociated(std::uint64_t d, std::uint64_t s, std::uint64_t c) const {
    const auto [first, last] = headedBy(d, s);
    for (auto group = first; group != last; ++group)
        if (channelsOf(group->first, d, s)->contains(c) && !group->second.first.empty())
            return true;
    return false;
}

// Reads the first device of each group, which headedBy(d) guarantees to be d. It lists each of
// that device's statuses, not just the heading one: a group with statuses 4 and 7 under d yields
// both, yet headedBy(d, 7) does not find that group.
std::set<std::uint64_t> AssociatiedIV::getListStatusI(std::uint64_t d) const {
    std::set<std::uint64_t> ids;
    const auto [first, last] = headedBy(d);
    for (auto group = first; group != last; ++group)
        for (const auto& [status, channels] : group->first.begin()->second)
            ids.insert(status);
    return ids;
}

std::set<std::uint64_t> AssociatiedIV::getListChannelI(std::uint64_t d, std::uint64_t s) const {
    std::set<std::uint64_t> ids;
    const auto [first, last] = headedBy(d, s);
    for (auto group = first; group != last; ++group) {
        const ChannelSet* channels = channelsOf(group->first, d, s);
        ids.insert(channels->begin(), channels->end());
    }
    return ids;
}

std::set<std::uint64_t> AssociatiedIV::getListDeviceV(std::uint64_t d, std::uint64_t s) const {
    std::set<std::uint64_t> ids;
    const auto [first, last] = headedBy(d, s);
    for (auto group = first; group != last; ++group)
        for (const auto& [device, statuses] : group->second.first)
            ids.insert(device);
    return ids;
}

std::set<std::uint64_t> AssociatiedIV::getListStatusV(std::uint64_t d, std::uint64_t s,
                                                      std::uint64_t vd) const {
    std::set<std::uint64_t> ids;
    const auto [first, last] = headedBy(d, s);
    for (auto group = first; group != last; ++group) {
        auto device = group->second.first.find(vd);
        // A group in the run need not have vd among its V devices; such a group adds nothing.
        if (device == group->second.first.end())
            continue;
        for (const auto& [status, channels] : device->second)
            ids.insert(status);
    }
    return ids;
}

std::set<std::uint64_t> AssociatiedIV::getListChannelV(std::uint64_t d, std::uint64_t s,
                                                       std::uint64_t vd, std::uint64_t vs) const {
    std::set<std::uint64_t> ids;
    const auto [first, last] = headedBy(d, s);
    for (auto group = first; group != last; ++group)
        if (const ChannelSet* channels = channelsOf(group->second.first, vd, vs))
            ids.insert(channels->begin(), channels->end());
    return ids;
}

AssociatiedIV::iterator AssociatiedIV::begin() const {
    return iterator(m_groups, m_groups.begin());
}

AssociatiedIV::iterator AssociatiedIV::end() const {
    return iterator(m_groups, m_groups.end());
}

// At the end there is no group to enter, so the inner positions stay unset. The iterator keeps a
// pointer to the map, so the association must outlive it.
AssociatiedIV::iterator::iterator(const Groups& groups, Groups::const_iterator group)
    : m_groups(&groups), m_group(group) {
    if (m_group != m_groups->end())
        enterGroup();
}

// Every level below a group is non-empty (the association's invariants), so
// entering a level always finds a first element.
void AssociatiedIV::iterator::enterGroup() {
    m_iDevice = m_group->first.begin();
    enterIDevice();
}

void AssociatiedIV::iterator::enterIDevice() {
    m_iStatus = m_iDevice->second.begin();
    enterIStatus();
}

void AssociatiedIV::iterator::enterIStatus() {
    m_iChannel = m_iStatus->second.begin();
    enterVMap();
}

void AssociatiedIV::iterator::enterVMap() {
    m_vDevice = m_group->second.first.begin();
    enterVDevice();
}

void AssociatiedIV::iterator::enterVDevice() {
    m_vStatus = m_vDevice->second.begin();
}

// The ids are copied, but vChannels and interval refer into the association, so a Match must not
// outlive it.
AssociatiedIV::Match AssociatiedIV::iterator::operator*() const {
    return {m_iDevice->first, m_iStatus->first,  *m_iChannel,           m_vDevice->first,
            m_vStatus->first, m_vStatus->second, m_group->second.second};
}

AssociatiedIV::iterator& AssociatiedIV::iterator::operator++() {
    if (++m_vStatus != m_vDevice->second.end())
        return *this;
    if (++m_vDevice != m_group->second.first.end()) {
        enterVDevice();
    } else if (++m_iChannel != m_iStatus->second.end()) {
        enterVMap();
    } else if (++m_iStatus != m_iDevice->second.end()) {
        enterIStatus();
    } else if (++m_iDevice != m_group->first.end()) {
        enterIDevice();
    } else if (++m_group != m_groups->end()) {
        enterGroup();
    }
    // After the last group only m_group has reached its end; the inner positions still hold old
    // values.
    return *this;
}

// Inner positions are compared only within one group of one association;
// at the end they are not looked at.
bool AssociatiedIV::iterator::operator==(const iterator& other) const {
    // Maps are compared by address, so iterators from two equal copies of an association are never
    // equal.
    if (m_groups != other.m_groups)
        return false;
    // Two default-constructed iterators have no map and count as equal.
    if (!m_groups)
        return true;
    if (m_group != other.m_group)
        return false;
    if (m_group == m_groups->end())
        return true;
    return m_iDevice == other.m_iDevice && m_iStatus == other.m_iStatus &&
           m_iChannel == other.m_iChannel && m_vDevice == other.m_vDevice &&
           m_vStatus == other.m_vStatus;
}
