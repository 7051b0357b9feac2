/*
 * Writes a survey project into the object's own temporary folder, opens it, and lets tests move
 * electrodes and take snapshots of them by channel. Every method works through the one open
 * ProjectFile, so a snapshot taken before a change and another taken after it show what that
 * change did.
 */
#include "viewer/map/core/templateimport/tests/SurveyPositions.h"

#include "projectstore/project/objects/ProjectIV_Channel.h"

namespace surveypositions {

SurveyPositions::SurveyPositions(viewerprojects::SurveyOptions options) {
    const viewerprojects::SurveyProject survey =
        viewerprojects::writeSurveyProject(m_folder.path(), options);
    // Members are destroyed in reverse order of declaration, so this reference to the project is
    // dropped before the folder that holds its file.
    m_project = std::make_shared<ProjectFile>(survey.path.string(), false);
}

viewerprojects::SurveyOptions SurveyPositions::twoStarts() {
    viewerprojects::SurveyOptions options;
    options.startCount = 2;
    return options;
}

void SurveyPositions::setRaw(std::uint64_t electrodeId, const std::array<double, 4>& raw) {
    const std::shared_ptr<ProjectElectrode> electrode = m_project->getProjectElectrode(electrodeId);
    electrode->getRawPosition() = raw;
    electrode->save();
}

QuadrupoleStates SurveyPositions::quadrupoles() {
    QuadrupoleStates states;
    for (const auto& [channelId, ids] : m_project->listChannelElectrodes()) {
        for (std::size_t role = 0; role < ids.size(); ++role) {
            const std::shared_ptr<ProjectElectrode> electrode =
                m_project->getProjectElectrode(ids[role]);
            // The index in the channel's id list becomes the role, so 0 to 3 stand for A, B, M, N.
            // An electrode shared by several channels is repeated under each of them.
            states[channelId][role] = {ids[role], electrode->getNum(), electrode->getRawPosition(),
                                       electrode->getLocation().latitude(),
                                       electrode->getLocation().longitude()};
        }
    }
    return states;
}

std::vector<std::uint64_t> SurveyPositions::channelsOf(std::uint64_t deviceId,
                                                       std::uint64_t start) {
    std::vector<std::uint64_t> channels;
    const std::uint64_t statusId = m_project->getStatusId(deviceId, start);
    for (const std::uint64_t channelId : m_project->listChannelsByStatus(statusId))
        channels.push_back(channelId);
    return channels;
}

} // namespace surveypositions
