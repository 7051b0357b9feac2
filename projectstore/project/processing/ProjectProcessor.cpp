#include "projectstore/project/processing/ProjectProcessor.h"

#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"

#include <limits>
#include <stdexcept>

// Assigned in this order when the library is loaded.
const std::uint64_t ProjectProcessor::s_checking_overlap_text_id = ProgressCallback::addTextId();
const std::uint64_t ProjectProcessor::s_processing_data_text_id = ProgressCallback::addTextId();

namespace {

using ChannelMap = ProjectProcessor::ChannelMap;

// The channels of the map whose ids `keep` holds; statuses and devices left
// without channels go.
ChannelMap keptChannels(const ChannelMap& channels, const std::set<std::uint64_t>& keep) {
    // Entries come into being only with their first kept id, so there are no empty ones to remove
    // afterwards.
    ChannelMap kept;
    for (const auto& [device, statuses] : channels)
        for (const auto& [status, ids] : statuses)
            for (std::uint64_t id : ids)
                if (keep.contains(id))
                    kept[device][status].insert(id);
    return kept;
}

// The channels of each start of the map with the span of the start.
AssociatiedIV::TimedChannelMap timedChannels(ProjectFile& file, const ChannelMap& channels,
                                             std::set<std::uint64_t>& statusIds) {
    AssociatiedIV::TimedChannelMap timed;
    for (const auto& [device, statuses] : channels) {
        // Only to refuse a device that the project does not hold.
        file.getProjectDevice(device);
        for (const auto& [status, ids] : statuses) {
            // Collected separately because the timed maps are moved into the association, and the
            // ids are needed afterwards to tell which starts it left out.
            statusIds.insert(status);
            timed[device][status] = {ids, file.getStartSpan(status)};
        }
    }
    return timed;
}

void reportNoOverlap(bool isV, const std::set<std::uint64_t>& statusIds,
                     const std::set<std::uint64_t>& associated,
                     ProjectProcessorOverlapCallback& callback) {
    for (std::uint64_t id : statusIds)
        if (!associated.contains(id))
            callback.noOverlap(isV, id);
}

ChannelMap channelsOfKind(const std::map<Channel_Data_t, ChannelMap>& channels,
                          Channel_Data_t type) {
    auto entry = channels.find(type);
    // A kind without an entry gives an exception, not an empty map, and noIVOverlap lets it
    // through to its caller.
    if (entry == channels.end())
        throw std::out_of_range("invalid map<K, T> key");
    return entry->second;
}

// Start indexes count from 0: all ones stands before the first.
void reportMissingStarts(const ProjectFile& file, bool isV, std::uint64_t device,
                         const ProjectFile::ChannelsByStatus& statuses,
                         ProjectProcessorMissingCallback& callback) {
    // The set puts the indexes in ascending order, which the comparison with the previous one
    // relies on.
    std::set<std::uint64_t> indexes;
    for (const auto& [status, ids] : statuses)
        indexes.insert(file.getStartIndex(status));
    // Adding 1 to all ones wraps to 0, so a first index of 0 is no gap. Indexes 0, 1 and 4 give
    // one report, with previous 1 and index 4; a first index of 2 is reported with all ones as
    // previous. Starts missing after the last index cannot be noticed here.
    std::uint64_t previous = std::numeric_limits<std::uint64_t>::max();
    for (std::uint64_t index : indexes) {
        if (index != previous + 1)
            callback.missingStart(isV, device, previous, index);
        previous = index;
    }
}

// User serials count from 1: 0 stands before the first, and a user serial 0
// is no gap.
void reportMissingUserSerials(const ProjectFile& file, bool isV, const ChannelMap& channels,
                              ProjectProcessorMissingCallback& callback) {
    // Devices that share a user serial count once.
    std::set<std::uint16_t> serials;
    for (const auto& [device, statuses] : channels)
        serials.insert(file.getDeviceUserSerial(device));
    std::uint16_t previous = 0;
    for (std::uint16_t serial : serials) {
        // The sum is computed as int, so it does not wrap at 65535. Serials 0, 1 and 4 give one
        // report, with previous 1 and serial 4: 0 is not above 1, 1 is not above 1, but 4 is above
        // 2. Testing for inequality instead would report serial 0 as a gap.
        if (serial > previous + 1)
            callback.missingUserSerial(isV, previous, serial);
        previous = serial;
    }
}

} // namespace

void ProjectProcessor::defaultProjectProcessorOverlapCallback::noOverlap(bool isV,
                                                                         std::uint64_t statusId) {
    m_noOverlaps[isV].push_back(statusId);
}

void ProjectProcessor::defaultProjectProcessorOverlapCallback::multiTx(
    const AssociatiedIV::IGroup& group, const AssociatiedIV::Interval& interval) {
    m_multiTxs.emplace_back(group, interval);
}

void ProjectProcessor::defaultProjectProcessorMissingCallback::missingStart(
    bool isV, std::uint64_t deviceId, std::uint64_t previous, std::uint64_t startIndex) {
    // A gap is keyed by the last index before it: indexes 0, 1 and 4 of a device leave the entry 1
    // -> 4, and the missing ones lie strictly between.
    m_starts[isV][deviceId][previous] = startIndex;
}

void ProjectProcessor::defaultProjectProcessorMissingCallback::missingUserSerial(
    bool isV, std::uint16_t previous, std::uint16_t userSerial) {
    // Kept per kind without a device, since these gaps lie between devices.
    m_userSerials[isV][previous] = userSerial;
}

// The lists are read through m_file, as the parameter has been moved from; m_file must therefore
// stay declared before m_i and m_v, whose initialisation depends on it.
ProjectProcessor::ProjectProcessor(std::shared_ptr<ProjectFile> file)
    : m_file(std::move(file)), m_i(m_file->listChansByStatusByDevice(Channel_Data_t::I, true)),
      m_v(m_file->listChansByStatusByDevice(Channel_Data_t::V, true)) {}

ProjectProcessor::ProjectProcessor(std::shared_ptr<ProjectFile> file,
                                   const std::set<std::uint64_t>& iIds,
                                   const std::set<std::uint64_t>& vIds)
    : ProjectProcessor(std::move(file)) {
    // Narrows the full lists that the delegated constructor read. An id that the project's list
    // does not hold is dropped silently.
    m_i = keptChannels(m_i, iIds);
    m_v = keptChannels(m_v, vIds);
}

// One set serves both kinds: each map keeps those of the ids that it holds itself.
ProjectProcessor::ProjectProcessor(std::shared_ptr<ProjectFile> file,
                                   const std::set<std::uint64_t>& ids)
    : ProjectProcessor(std::move(file), ids, ids) {}

void ProjectProcessor::checkOverlap(ProjectProcessorOverlapCallback& callback) {
    // The callbacks run before the assignment, so one that throws leaves the former association in
    // place.
    m_association = checkOverlap(m_file, m_i, m_v, callback);
}

void ProjectProcessor::checkOverlap() {
    ProjectProcessorOverlapCallbackDummy callback;
    checkOverlap(callback);
}

void ProjectProcessor::checkOverlap(NoOverlaps& noOverlaps, std::vector<GroupSpan>& multiTxs) {
    defaultProjectProcessorOverlapCallback callback(noOverlaps, multiTxs);
    checkOverlap(callback);
}

AssociatiedIV ProjectProcessor::checkOverlap(const std::shared_ptr<ProjectFile>& file,
                                             const ChannelMap& i, const ChannelMap& v,
                                             ProjectProcessorOverlapCallback& callback) {
    std::set<std::uint64_t> vStatusIds;
    auto timedV = timedChannels(*file, v, vStatusIds);
    std::set<std::uint64_t> iStatusIds;
    auto timedI = timedChannels(*file, i, iStatusIds);
    AssociatiedIV association(std::move(timedI), std::move(timedV));
    reportNoOverlap(false, iStatusIds, association.getListStatusI(), callback);
    reportNoOverlap(true, vStatusIds, association.getListStatusV(), callback);
    for (const auto& [group, interval] : association.getMultiTx())
        callback.multiTx(group, interval);
    return association;
}

AssociatiedIV ProjectProcessor::checkOverlap(const std::shared_ptr<ProjectFile>& file,
                                             const ChannelMap& i, const ChannelMap& v) {
    ProjectProcessorOverlapCallbackDummy callback;
    return checkOverlap(file, i, v, callback);
}

std::set<std::uint64_t> ProjectProcessor::noIVOverlap(const std::shared_ptr<ProjectFile>& file) {
    const auto channels = file->listChansByStatusByDevice(true);
    const ChannelMap i = channelsOfKind(channels, Channel_Data_t::I);
    const ChannelMap v = channelsOfKind(channels, Channel_Data_t::V);
    std::set<std::uint64_t> alone;
    for (const ChannelMap* kind : {&i, &v})
        for (const auto& [device, statuses] : *kind)
            for (const auto& [status, ids] : statuses)
                alone.insert(ids.begin(), ids.end());
    for (std::uint64_t id : checkOverlap(file, i, v).getListChannels())
        alone.erase(id);
    return alone;
}

void ProjectProcessor::checkMissing(ProjectProcessorMissingCallback& callback) {
    checkMissing(m_i, false, callback);
    checkMissing(m_v, true, callback);
}

void ProjectProcessor::checkMissing(MissingUserSerials& userSerials, MissingStarts& starts) {
    defaultProjectProcessorMissingCallback callback(userSerials, starts);
    checkMissing(callback);
}

void ProjectProcessor::checkMissing(const ChannelMap& channels, bool isV,
                                    ProjectProcessorMissingCallback& callback) const {
    // Start indexes are checked device by device, user serials once across all devices of the
    // kind. Only what is still in the map counts: after narrowing to some ids, a start that lost
    // all its channels shows up as a gap if a later start of its device remains.
    for (const auto& [device, statuses] : channels)
        reportMissingStarts(*m_file, isV, device, statuses, callback);
    reportMissingUserSerials(*m_file, isV, channels, callback);
}
