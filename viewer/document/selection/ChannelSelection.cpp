#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <exception>
#include <set>
#include <stdexcept>

namespace {

// The channel of the id in the map; the map's own std::out_of_range when it
// is not there.
std::shared_ptr<ProjectBareIV_Channel> channelOf(const COmbrel2Doc::ChannelMap& channels,
                                                 std::uint64_t id) {
    const auto found = channels.find(id);
    if (found == channels.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return found->second;
}

// Tells the views that a side was reloaded: under automatic synchronisation
// the receiving view synchronises the pair again; otherwise the pair's stored
// result is loaded, or the display cleared.
void announceReload(COmbrel2Doc& document) {
    if (document.context().frame.autoSynchro) {
        document.UpdateAllViews(ViewHint::timeWindowReset);
    } else {
        document.updateSynchroCurrentData(false, true, false, true);
    }
    document.UpdateAllViews(ViewHint::selectionChanged);
}

} // namespace

void COmbrel2Doc::reloadIChannel(bool notify) {
    context().frame.rejectStackMode = false;
    iChannels.clear();
    if (currentIChannel != none) {
        iChannels.emplace(currentIChannel, projectFile->getProjectBareChannel(currentIChannel));
    }
    releaseUnselectedChannels();
    if (notify) {
        announceReload(*this);
    }
}

void COmbrel2Doc::reloadVChannel(bool notify) {
    context().frame.rejectStackMode = false;
    vChannels.clear();
    if (currentVChannel != none) {
        addVChannel(currentVChannel);
    }
    releaseUnselectedChannels();
    if (notify) {
        announceReload(*this);
    }
}

void COmbrel2Doc::addVChannel(std::uint64_t channelId) {
    vChannels.emplace(channelId, projectFile->getProjectBareChannel(channelId));
}

COmbrel2Doc::ChannelMap COmbrel2Doc::getIChannels() const {
    return iChannels;
}

COmbrel2Doc::ChannelMap COmbrel2Doc::getVChannels() const {
    return vChannels;
}

std::shared_ptr<ProjectBareIV_Channel> COmbrel2Doc::getCurrentBareIChannel() const {
    return channelOf(iChannels, currentIChannel);
}

std::shared_ptr<ProjectBareIV_Channel> COmbrel2Doc::getCurrentBareVChannel() const {
    return channelOf(vChannels, currentVChannel);
}

std::shared_ptr<ProjectIV_Channel> COmbrel2Doc::getIChannel(std::uint64_t id) const {
    return channelWithSamples(currentIChannel, id, "COmbrel2Doc::getIChannel");
}

std::shared_ptr<ProjectIV_Channel> COmbrel2Doc::getVChannel(std::uint64_t id) const {
    return channelWithSamples(currentVChannel, id, "COmbrel2Doc::getVChannel");
}

// The channel of the id with its samples; empty without a project or a
// current channel of its side, or when it cannot be read (logged under the
// caller's name).
std::shared_ptr<ProjectIV_Channel> COmbrel2Doc::channelWithSamples(std::uint64_t currentChannel,
                                                                   std::uint64_t id,
                                                                   const char* caller) const {
    if (!projectFile || currentChannel == none) {
        return {};
    }
    holdSelectedChannels();
    if (const auto held = m_heldChannels.find(id); held != m_heldChannels.end()) {
        return held->second;
    }
    try {
        return projectFile->getProjectChannel(id);
    } catch (const std::exception& error) {
        Journal::error() << caller << " : " << error.what() << std::endl;
        return {};
    }
}

void COmbrel2Doc::holdSelectedChannels() const {
    releaseUnselectedChannels();
    std::set<std::uint64_t> unread;
    for (const ChannelMap* side : {&iChannels, &vChannels}) {
        for (const auto& entry : *side) {
            if (!m_heldChannels.contains(entry.first)) {
                unread.insert(entry.first);
            }
        }
    }
    if (unread.empty() || !projectFile) {
        return;
    }
    try {
        m_heldChannels.merge(projectFile->getProjectChannels(unread));
    } catch (const std::exception&) {
        // A channel that cannot be read is read alone, and its error logged,
        // where it is asked for.
    }
}

void COmbrel2Doc::releaseUnselectedChannels() const {
    if (m_heldFrom != projectFile.get()) {
        m_heldChannels.clear();
        m_heldFrom = projectFile.get();
    }
    std::erase_if(m_heldChannels, [this](const auto& entry) {
        return !iChannels.contains(entry.first) && !vChannels.contains(entry.first);
    });
}

std::shared_ptr<ProjectIV_Channel> COmbrel2Doc::getCurrentIChannel() const {
    return getIChannel(currentIChannel);
}

std::shared_ptr<ProjectIV_Channel> COmbrel2Doc::getCurrentVChannel() const {
    return getVChannel(currentVChannel);
}
