#pragma once

#include "commonkit/ProgressCallback.h"
#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "signalcore/model/IV_File_Reader.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/selector/DataSelectorModel.h"
#include "viewer/panes/core/selector/DisplayGmtChoice.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A project of two I devices and three V devices for the data selector's
// tests, every id above 2^32, generated once per test program:
//
//   survey A: I "00003-00077" (GMT +0) and V "00004-00078" (GMT +1 h),
//             two starts each from T0 and T0 + 120 s; the I starts' times are
//             swapped afterwards, so that the I start of the lower status id
//             begins later;
//   survey B: I "00003-00050" and V "00004-00060" (GMT +0), one start each
//             at T0 + 1000 s, overlapping nothing of A;
//   survey C: V "00004-00040" alone (GMT +2 h), two starts from T0, their
//             times swapped as well.
//
// The devices are imported in the order A-I, A-V, B-I, B-V, C-V, so their
// ids ascend in that order while the names sort otherwise. The pipeline's
// results of every overlapping pair are stored.
namespace selectorproject {

inline constexpr std::uint64_t s_first_id = (std::uint64_t{1} << 32) + 7;
inline constexpr std::int64_t s_t0 = 1'700'000'000; // 2023-11-14 22:13:20 UTC

inline const std::string s_iA = "00003-00077";
inline const std::string s_vA = "00004-00078";
inline const std::string s_iB = "00003-00050";
inline const std::string s_vB = "00004-00060";
inline const std::string s_vC = "00004-00040";

// A project whose tables hand out ids from a given value on.
class WideIdProjectFile : public ProjectFile {
public:
    explicit WideIdProjectFile(const std::string& path) : ProjectFile(path, false) {}

    void startIdsAt(std::uint64_t first) {
        m_devices->setNextId(first);
        m_electrodes->setNextId(first);
        m_statuses->setNextId(first);
        m_channels->setNextId(first);
        m_results->setNextId(first);
    }
};

inline void importFile(ProjectFile& project, const std::filesystem::path& path) {
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path.string()));
    if (!reader)
        throw std::runtime_error("no reader takes " + path.string());
    project.copy(*reader);
}

inline std::uint64_t deviceNamed(const ProjectFile& project, const std::string& name) {
    return *project.getDeviceId(name).begin();
}

// The two starts of the device exchange their start times.
inline void swapStartTimes(ProjectFile& project, const std::string& device) {
    const auto ids = project.listStatusByDevice(deviceNamed(project, device));
    const auto first = project.getProjectBareStatus(*ids.begin());
    const auto second = project.getProjectBareStatus(*ids.rbegin());
    const HighPrecisionTime firstTime = first->getStartTime();
    first->setStartTime(second->getStartTime());
    second->setStartTime(firstTime);
    first->save();
    second->save();
}

struct Recorded {
    viewerprojects::SurveyRecorderFiles a, b, c;
};

inline viewerprojects::SurveyRecorderFiles writeSurvey(const std::filesystem::path& folder,
                                                       viewerprojects::SurveyOptions options) {
    return viewerprojects::writeSurveyRecorderFiles(
        folder, viewerprojects::generateSurveyRecordings(options));
}

struct Master {
    std::filesystem::path path;
    Recorded files;
};

inline const Master& master() {
    static testsupport::TemporaryDirectory folder;
    static const Master made = [] {
        Master master{folder.path() / "selector.h5", {}};
        viewerprojects::SurveyOptions a;
        a.startTime = s_t0;
        a.startCount = 2;
        a.vGmtOffset = 3600;
        viewerprojects::SurveyOptions b;
        b.startTime = s_t0 + 1000;
        b.iSerial = 50;
        b.vSerial = 60;
        viewerprojects::SurveyOptions c;
        c.startTime = s_t0;
        c.startCount = 2;
        c.vGmtOffset = 7200;
        c.vSerial = 40;
        master.files = {writeSurvey(folder.path() / "a", a), writeSurvey(folder.path() / "b", b),
                        writeSurvey(folder.path() / "c", c)};
        {
            WideIdProjectFile project(master.path.string());
            project.startIdsAt(s_first_id);
            for (const auto& file :
                 {master.files.a.current, master.files.a.voltage, master.files.b.current,
                  master.files.b.voltage, master.files.c.voltage})
                importFile(project, file);
            swapStartTimes(project, s_iA);
            swapStartTimes(project, s_vC);
            project.writeToDisk();
        }
        const auto project = std::make_shared<ProjectFile>(master.path.string(), false);
        viewerprojects::storeResults(project);
        project->writeToDisk();
        return master;
    }();
    return made;
}

// Answers the GMT question from a queue (closed when empty) and counts it.
class ScriptedGmtChooser : public GmtChooser {
public:
    GmtKept chooseGmt() override {
        ++asked;
        if (answers.empty())
            return GmtKept::closed;
        const GmtKept answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<GmtKept> answers;
    int asked = 0;
};

// A document over a copy of the project, with a selector model over it.
class SelectorTest : public testing::Test {
protected:
    SelectorTest() {
        drainJournal();
        const std::filesystem::path path = context.folder() / "selector.h5";
        std::filesystem::copy_file(master().path, path);
        document->projectFile = std::make_shared<ProjectFile>(path.string(), false);
        document->projectPath = path.string();
        DummyProgressCallback progress;
        document->checkSyncho(progress);
        model.setDocument(document.get());
        model.checkWaveBoxes();
    }

    ProjectFile& project() { return *document->projectFile; }
    std::uint64_t device(const std::string& name) { return deviceNamed(project(), name); }
    // The status ids of the device, ascending.
    std::vector<std::uint64_t> starts(const std::string& name) {
        const auto ids = project().listStatusByDevice(device(name));
        return {ids.begin(), ids.end()};
    }
    // The channel ids of the status, ascending.
    std::vector<std::uint64_t> channels(std::uint64_t status) {
        const auto ids = project().listChannelsByStatus(status);
        return {ids.begin(), ids.end()};
    }
    std::vector<std::string> texts(const SelectorList& list) {
        std::vector<std::string> shown;
        for (const SelectorItem& item : list.items)
            shown.push_back(item.text);
        return shown;
    }
    std::vector<std::uint64_t> ids(const SelectorList& list) {
        std::vector<std::uint64_t> shown;
        for (const SelectorItem& item : list.items)
            shown.push_back(item.id);
        return shown;
    }
    std::vector<std::int64_t>& hints() { return context.views.hints; }

    static constexpr std::uint64_t none = DataSelectorModel::none;

    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    ScriptedGmtChooser gmt;
    DataSelectorModel model{context.frame, context.app, context.prompt, gmt};
};

} // namespace selectorproject
