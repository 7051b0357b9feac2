/*
 * Hands the first path of the command line back to a running viewer as a copy-data message, after
 * choosing which viewer process is to get it.
 */
#include "batch/core/handover/ViewerReturn.h"

#include "commonkit/Processes.h"

#include <cstdint>
#include <optional>

namespace {

// The viewer that asked, while it runs; without its id, the running viewer
// with the smallest process id.
std::optional<int> viewerToAnswer(int askingViewer) {
    const std::set<unsigned int> viewers = CommonKit::getProcessID(s_viewer_window_class);
    // An asking viewer that is no longer among the running ones yields nothing; the path is not
    // diverted to another viewer.
    if (askingViewer > 0) {
        return viewers.count(static_cast<unsigned int>(askingViewer)) != 0
                   ? std::optional<int>(askingViewer)
                   : std::nullopt;
    }
    if (viewers.empty()) {
        return std::nullopt;
    }
    // std::set iterates in ascending order, so its first element is the smallest process id.
    return static_cast<int>(*viewers.begin());
}

} // namespace

void sendFirstPathToViewer(const BatchCommandLineInfo& commandLine) {
    const std::string& path = commandLine.m_firstPath;
    if (!commandLine.m_returnToViewer || path.empty()) {
        return;
    }
    const std::optional<int> viewer = viewerToAnswer(commandLine.m_viewerProcessId);
    if (!viewer) {
        return;
    }
    const COPYDATASTRUCT data{1, static_cast<std::uint32_t>(path.size()), path.data()};
    CommonKit::sendMessage(*viewer, data, s_viewer_window_class);
}
