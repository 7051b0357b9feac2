#pragma once

// The generated survey with one start of each unit, opened for the tests of
// the positions window. The generator lays the electrodes along one line
// (raw y, z and depth 0): the I unit (user serial 3, serial 77) numbers 0
// to 3 at x -100 (A), 500 (B), 0 and 0 (its M and N slots), the V unit
// (user serial 4, serial 78) numbers 0 to 5 at x -100, 500, 0, 20, 40, 60,
// its channels 0, 1, 2 measuring between 0 and 20, 20 and 40, 40 and 60.

#include "electrodegeometry/ElectrodeName.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewerprojects/SurveyProjects.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class PositionsSurvey {
public:
    PositionsSurvey()
        : project(std::make_shared<ProjectFile>(
              viewerprojects::writeSurveyProject(folder.path()).path.string(), false)),
          iDevice(onlyDevice(Channel_Data_t::I)), vDevice(onlyDevice(Channel_Data_t::V)) {}

    std::uint64_t electrodeOf(std::uint64_t deviceId, std::uint64_t number) const {
        return project->listElectrodesByNumByDevice().at(deviceId).find(number)->second;
    }
    // The channels of the unit's only start, in channel-number order.
    std::vector<std::uint64_t> channelsOf(std::uint64_t deviceId) const {
        const std::uint64_t start = project->getStatusId(deviceId, 0);
        std::vector<std::uint64_t> channels;
        for (std::uint64_t index = 0; project->getChannelId(start, index) != 0; ++index)
            channels.push_back(project->getChannelId(start, index));
        return channels;
    }
    std::set<std::uint64_t> channelSet(std::uint64_t deviceId) const {
        const std::vector<std::uint64_t> channels = channelsOf(deviceId);
        return {channels.begin(), channels.end()};
    }
    void repoint(std::uint64_t channelId, ElectrodeName role, std::uint64_t electrodeId) {
        const auto channel = project->getProjectBareChannel(channelId);
        channel->getQuadrupole().set(role, project->getProjectElectrode(electrodeId));
        channel->save();
    }

    testsupport::TemporaryDirectory folder;
    std::shared_ptr<ProjectFile> project;
    std::uint64_t iDevice;
    std::uint64_t vDevice;

private:
    std::uint64_t onlyDevice(Channel_Data_t type) const {
        return project->listChansByStatusByDevice(type, false).begin()->first;
    }
};
