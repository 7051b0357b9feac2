#include "batch/core/handover/ViewerReturn.h"

#include "commonkit/Processes.h"

#include <cstdint>

void sendFirstPathToViewer(const BatchCommandLineInfo& commandLine) {
    const std::string& path = commandLine.m_firstPath;
    if (!commandLine.m_returnToViewer || path.empty()) {
        return;
    }
    const std::set<unsigned int> viewers = CommonKit::getProcessID(s_viewer_window_class);
    if (viewers.empty()) {
        return;
    }
    const COPYDATASTRUCT data{1, static_cast<std::uint32_t>(path.size()), path.data()};
    CommonKit::sendMessage(static_cast<int>(*viewers.begin()), data, s_viewer_window_class);
}
