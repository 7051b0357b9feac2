#pragma once

#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

// A document over a copy of a generated survey project, for the tests of the
// document's families. Each kind of survey is generated once per test
// program; each test works on its own copy.
namespace surveydocument {

using Kind = std::tuple<bool, std::size_t, int>; // with results, starts, I GMT offset

inline const std::filesystem::path& masterProject(const Kind& kind) {
    static testsupport::TemporaryDirectory folder;
    static std::map<Kind, std::filesystem::path> masters;
    const auto found = masters.find(kind);
    if (found != masters.end()) {
        return found->second;
    }
    viewerprojects::SurveyOptions options;
    std::tie(options.withResults, options.startCount, options.iGmtOffset) = kind;
    const std::filesystem::path kindFolder = folder.path() / std::to_string(masters.size());
    return masters.emplace(kind, viewerprojects::writeSurveyProject(kindFolder, options).path)
        .first->second;
}

// The channel ids of one kind, start after start, each start's in
// ascending order.
inline std::vector<std::uint64_t> channelsOf(const ProjectFile& project, Channel_Data_t type) {
    std::vector<std::uint64_t> ids;
    for (const auto& [start, channels] : project.listChansByStatus(type, true)) {
        ids.insert(ids.end(), channels.begin(), channels.end());
    }
    return ids;
}

class SurveyDocumentTest : public testing::Test {
protected:
    SurveyDocumentTest() { drainJournal(); }

    // Opens a copy of the survey project in the document, as its project.
    void openSurvey(bool withResults, std::size_t startCount = 1, int iGmtOffset = 0) {
        const std::filesystem::path path = context.folder() / "survey.h5";
        std::filesystem::copy_file(masterProject({withResults, startCount, iGmtOffset}), path,
                                   std::filesystem::copy_options::overwrite_existing);
        document->projectFile = std::make_shared<ProjectFile>(path.string(), false);
        document->projectPath = path.string();
    }

    ProjectFile& project() { return *document->projectFile; }
    std::vector<std::uint64_t> iChannels() { return channelsOf(project(), Channel_Data_t::I); }
    std::vector<std::uint64_t> vChannels() { return channelsOf(project(), Channel_Data_t::V); }

    // Selects the channels and fills the document's channel maps.
    void selectPair(std::uint64_t iChannel, std::uint64_t vChannel) {
        document->currentIChannel = iChannel;
        document->currentVChannel = vChannel;
        document->reloadIChannel(false);
        document->reloadVChannel(false);
    }

    // The current pair synchronised over all its samples, as the document's
    // synchronised injection.
    void synchroniseCurrentPair() {
        const auto voltage = document->getCurrentVChannel();
        const auto current = document->getCurrentIChannel();
        document->synchronizedInjection = std::make_shared<IV_SynchronizedInjection>(
            voltage, 0, voltage->getData().size(), current, 0, current->getData().size(),
            BTFrontDetector(), nullptr, ChainSmoothingFilter(), false, false);
    }

    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

} // namespace surveydocument
