#pragma once

// A project of the generated survey (two starts of each device, the V unit
// keeping UTC + 2 h) opened for the grids' tests, with the ids the tests
// look up in it through the project's own queries.

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewerprojects/SurveyProjects.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class SurveyPositions {
public:
    SurveyPositions() {
        viewerprojects::SurveyOptions options;
        options.startCount = 2;
        options.vGmtOffset = 7200;
        path = viewerprojects::writeSurveyProject(folder.path(), options).path;
        project = std::make_shared<ProjectFile>(path.string(), false);
        iDevice = onlyDevice(Channel_Data_t::I);
        vDevice = onlyDevice(Channel_Data_t::V);
    }

    // The electrodes of a device, in ascending id, from the project's table
    // by device and number.
    std::vector<std::uint64_t> electrodesOf(std::uint64_t deviceId) const {
        std::set<std::uint64_t> ids;
        const auto byDevice = project->listElectrodesByNumByDevice();
        for (const auto& [number, id] : byDevice.at(deviceId))
            ids.insert(id);
        return {ids.begin(), ids.end()};
    }

    // The channels of a device's starts, start by start.
    std::vector<std::set<std::uint64_t>> channelsByStart(std::uint64_t deviceId,
                                                         Channel_Data_t type) const {
        std::vector<std::set<std::uint64_t>> starts;
        const auto byDevice = project->listChansByStatusByDevice(type, false);
        for (const auto& [start, channels] : byDevice.at(deviceId))
            starts.push_back(channels);
        return starts;
    }

    testsupport::TemporaryDirectory folder;
    std::filesystem::path path;
    std::shared_ptr<ProjectFile> project;
    std::uint64_t iDevice = 0;
    std::uint64_t vDevice = 0;

private:
    std::uint64_t onlyDevice(Channel_Data_t type) const {
        return project->listChansByStatusByDevice(type, false).begin()->first;
    }
};
