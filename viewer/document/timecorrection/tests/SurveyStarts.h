#pragma once

#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "testsupport/TemporaryDirectory.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// A copy of the generated survey with two starts per device, its I device
// keeping UTC + `iGmtOffset` and its V device UTC, open as a project.
class SurveyStartsTest : public testing::Test {
protected:
    static constexpr const char* iDevice = "00003-00077";
    static constexpr const char* vDevice = "00004-00078";

    void openSurvey(int iGmtOffset) {
        path = folder.path() / "survey.h5";
        std::filesystem::copy_file(surveydocument::masterProject({false, 2, iGmtOffset}), path,
                                   std::filesystem::copy_options::overwrite_existing);
        project = std::make_shared<ProjectFile>(path.string(), false);
        drainJournal();
    }

    // Closes the project and opens it again, so that what is read next was
    // written to the file.
    void reopen() {
        project.reset();
        project = std::make_shared<ProjectFile>(path.string(), false);
    }

    // The status id of start `index` (0 for the first) of the I or V device.
    std::uint64_t statusId(Channel_Data_t kind, std::uint64_t index) {
        const auto devices = project->getDeviceId(kind == Channel_Data_t::I ? iDevice : vDevice);
        return project->getStatusId(*devices.begin(), index);
    }

    std::shared_ptr<ProjectBareDeviceStatus> status(Channel_Data_t kind, std::uint64_t index) {
        return project->getProjectBareStatus(statusId(kind, index));
    }

    testsupport::TemporaryDirectory folder;
    std::filesystem::path path;
    std::shared_ptr<ProjectFile> project;
};
