#pragma once

// Projects of the generated survey (SurveyRecordings.h) for the viewer's
// tests, each written into a folder the caller gives (a
// testsupport::TemporaryDirectory) and closed, ready to be opened:
//
//   testsupport::TemporaryDirectory folder;
//   viewerprojects::SurveyOptions options;
//   options.withResults = true;
//   const viewerprojects::SurveyProject survey =
//       viewerprojects::writeSurveyProject(folder.path(), options);
//   auto project = std::make_shared<ProjectFile>(survey.path.string(), false);
//
// A survey project holds the I device with its I channel 0 and the V device
// with its V channels 0 to 2 in every start, all with samples, imported from
// the recorder files through the Tarkel reader; with results, the
// processing pipeline has stored the result of every synchronised I-V pair
// (one per V channel and start). The recorder files stay beside the
// project: a test that scans a folder for recordings gives it one of its own.

#include "testsupport/viewerprojects/SurveyRecorderFiles.h"
#include "testsupport/viewerprojects/SurveyRecordings.h"

#include <filesystem>
#include <memory>

class ProjectFile;

namespace viewerprojects {

struct SurveyProject {
    std::filesystem::path path;  // <folder>/survey.h5
    SurveyRecorderFiles files;   // in <folder>/recordings, imported into it
    SurveyRecordings recordings; // what the files record
};

SurveyProject writeSurveyProject(const std::filesystem::path& folder,
                                 const SurveyOptions& options = {});

// Stores in the project the pipeline's result of every synchronised I-V pair.
void storeResults(const std::shared_ptr<ProjectFile>& project);

// The BINX file of every result of the project at `projectPath`, written at
// `binxPath` as the viewer exports it (software code 4, version 4.0.0).
void writeBinxFile(const std::filesystem::path& projectPath, const std::filesystem::path& binxPath);

// A project of results alone: the results of a survey project with results
// (options.withResults is taken as true), carried through its BINX file.
// Its devices, starts and channels have no samples. The records carry the
// local start dates of the results and no zone, so that the starts keep the
// survey's times only for units in UTC.
struct ResultsOnlyProject {
    std::filesystem::path path;     // <folder>/results.h5
    std::filesystem::path binxFile; // <folder>/results.binx, imported into it
    SurveyProject source;           // in <folder>/source
};

ResultsOnlyProject writeResultsOnlyProject(const std::filesystem::path& folder,
                                           SurveyOptions options = {});

} // namespace viewerprojects
