#pragma once

// The Tarkel recordings of a generated survey (SurveyRecordings.h) as the
// units write them: one ".iab" file of the I device and one ".vmn" file of
// the V device, each holding every start of its device, named after the
// units' convention with the local time of their first start:
//
//   const viewerprojects::SurveyRecorderFiles files = viewerprojects::writeSurveyRecorderFiles(
//       folder.path(), viewerprojects::generateSurveyRecordings());
//   // files.current == folder.path() / "in3-77@111423_221320.iab"

#include "testsupport/viewerprojects/SurveyRecordings.h"

#include <filesystem>

namespace viewerprojects {

struct SurveyRecorderFiles {
    std::filesystem::path current; // the I device's ".iab"
    std::filesystem::path voltage; // the V device's ".vmn"
};

// Writes both files into `folder`, which is made when missing.
SurveyRecorderFiles writeSurveyRecorderFiles(const std::filesystem::path& folder,
                                             const SurveyRecordings& survey);

} // namespace viewerprojects
