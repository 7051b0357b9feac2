#pragma once

#include "batch/core/generation/ProjectGenerator.h"
#include "batch/core/report/LogDrain.h"
#include "batch/core/run/BatchRun.h"
#include "batch/core/run/tests/FakeRunWindow.h"
#include "batch/core/startup/BatchSession.h"
#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "recorderloader/binx/BINX_File.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The survey of the run tests: the standard generated survey, written as the
// Tarkel units write it and made into a project by the generation, and what the
// noiseless model says its results are.
namespace runtests {

using Severity = Journal::Severity;

// The user and serial numbers are in the names. The V units 4 and 5 record
// the same start as the I unit 3; unit 8 records a day later, with no
// current; the V user numbers 6 and 7 are missing.
inline constexpr const char* s_current = "in3-77@231114_221320.iab";
inline constexpr const char* s_second_current = "in9-91@231114_221320.iab";
inline constexpr const char* s_voltage_a = "vp4-78@231114_221320.vmn";
inline constexpr const char* s_voltage_b = "vp5-79@231114_221320.vmn";
inline constexpr const char* s_voltage_late = "vp8-81@231115_221320.vmn";

// The recordings of the survey: the I unit's or the V unit's on the I
// start, and the V unit's of a day later.
std::string onTimeRecording(bool current);
std::string lateVoltageRecording();
// The on-time recordings of a factor-2 wave whose switches all fall on the
// sample grid, in which no front can be found.
std::string onGridRecording(bool current);

// Vp, R and the chargeability of each IP window of the positive stacks of
// the result are within the noise bound of the generated truth.
void expectNearTruth(const ProjectInjectionResult& result, const std::string& what);

// The setup of the runs: no filter the generated truth does not know of.
ProcessingSetup plainSetup();

// The user windows of every standard injection period, in order.
std::vector<std::vector<HighPrecisionTime>> standardUserWindows();

class RunSurveyTest : public testing::Test {
protected:
    RunSurveyTest() { drainJournal(); }

    std::string file(const std::string& name) const { return (m_folder.path() / name).string(); }
    std::string projectPath() const { return file("survey.h5"); }
    std::string logPath() const { return file("survey.log"); }
    std::string binxPath() const { return file("survey.binx"); }

    void writeRecordings(const std::vector<std::string>& currents,
                         const std::vector<std::string>& voltages, bool withLate) {
        for (const std::string& name : currents)
            testsupport::writeBinaryFile(file(name), onTimeRecording(true));
        for (const std::string& name : voltages)
            testsupport::writeBinaryFile(file(name), onTimeRecording(false));
        if (withLate)
            testsupport::writeBinaryFile(file(s_voltage_late), lateVoltageRecording());
    }

    FileSelections selectionsOf(const std::vector<std::string>& names) const {
        FileSelections selections;
        for (const std::string& name : names)
            selections[file(name)] = {Paths(file(name))};
        return selections;
    }

    // The project of the survey: two V units on the I unit's start, one a
    // day later.
    void generateSurvey() {
        writeRecordings({s_current}, {s_voltage_a, s_voltage_b}, true);
        generate({s_current}, {s_voltage_a, s_voltage_b, s_voltage_late});
    }

    void generate(const std::vector<std::string>& currents,
                  const std::vector<std::string>& voltages) {
        const GeneratedProject generated = m_generator.generateProject(
            projectPath(), {.current = selectionsOf(currents), .voltage = selectionsOf(voltages)});
        ASSERT_EQ(generated.path, projectPath());
        drainJournal();
    }

    std::shared_ptr<ProjectFile> project() const { return m_generator.project(); }

    // Runs to the end, then drains the Journal into the run's log as the
    // window would.
    void runToEnd(const ProcessingSetup& setup, bool cancelFirst = false,
                  const std::string& runProjectPath = {}) {
        BatchRun run(project(), runProjectPath.empty() ? projectPath() : runProjectPath, setup,
                     {m_session, m_window, m_prompt});
        if (cancelFirst)
            run.cancel();
        run.startRun();
        run.wait();
        drainLog(run.logFile(), [this](Severity severity, const std::string& text) {
            m_shown.emplace_back(severity, text);
        });
    }

    std::vector<std::string> shownOf(Severity severity) const {
        std::vector<std::string> texts;
        for (const auto& [shownSeverity, text] : m_shown) {
            if (shownSeverity == severity)
                texts.push_back(text);
        }
        return texts;
    }

    std::size_t binxRecordCount() const { return BINX_File(binxPath()).getDatas().size(); }

    void expectEnded() {
        std::lock_guard lock(m_window.m_mutex);
        EXPECT_EQ(m_window.m_caption, "Duvid");
        EXPECT_TRUE(m_window.m_openInDornelEnabled);
        EXPECT_FALSE(m_window.m_cancelEnabled);
        EXPECT_EQ(m_window.m_closeRequests, 0);
        EXPECT_EQ(m_window.m_total.GetPos(), 4);
        EXPECT_EQ(m_window.m_total.GetMax(), 4);
        EXPECT_EQ(m_window.m_files.GetPos(), 1);
        EXPECT_EQ(m_window.m_files.GetMax(), 1);
    }

    testsupport::TemporaryDirectory m_folder;
    testsupport::TemporaryDirectory m_home;
    testsupport::ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.path().string()};
    BatchSession m_session;
    DummyProgressCallback m_fileBar;
    DummyProgressCallback m_detailBar;
    ProjectGenerator m_generator{m_session, m_fileBar, m_detailBar};
    FakeRunWindow m_window;
    AnsweringPrompt m_prompt{true};
    std::vector<std::pair<Severity, std::string>> m_shown;
};

} // namespace runtests
