// Time of one change of the V channel, and of the V start, in the viewer's
// data selector over a processed project of the generated survey
// (testsupport/viewerprojects, three V channels at 100 Hz, the results of
// every pair stored): the document's selection, the lookup of the stored
// result and every redraw that the hints ask of the project's view, whose
// chart and panes only record the calls (offscreen, nothing is drawn). Two
// projects: one start of 120 minutes per device, and 40 starts of
// 5 minutes. And the time of opening the processed project of one start of
// 120 minutes per device, as the viewer opens a document: the document's
// open (its check of the synchronisation too), the view's first update and
// the data selector's lists.
//
// Counter: "plots", the graph's fills per change.

#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/selector/DataSelectorModel.h"
#include "viewer/panes/core/selector/DisplayGmtChoice.h"
#include "viewer/panes/core/view/DocumentViewHub.h"
#include "viewer/panes/core/view/tests/RecordingViewParts.h"
#include "viewer/shell/core/ports/HintSink.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct Layout {
    std::size_t starts;
    std::int64_t startSeconds;
};

constexpr Layout s_long_start = {1, 120 * 60};
constexpr Layout s_short_starts = {40, 5 * 60};

// The processed project of that layout, written once per run.
std::filesystem::path projectOf(const Layout& layout) {
    static const testsupport::TemporaryDirectory folder;
    const std::filesystem::path place =
        folder.path() / (std::to_string(layout.starts) + "x" + std::to_string(layout.startSeconds));
    if (!std::filesystem::exists(place)) {
        viewerprojects::SurveyOptions options;
        options.startCount = layout.starts;
        options.startSeconds = layout.startSeconds;
        options.withResults = true;
        viewerprojects::writeSurveyProject(place, options);
    }
    return place / "survey.h5";
}

class HubViews : public HintSink {
public:
    explicit HubViews(DocumentViewHub& hub) : m_hub(hub) {}
    void UpdateAllViews(std::int64_t hint) override { m_hub.OnUpdate(hint); }

private:
    DocumentViewHub& m_hub;
};

class KeepVZone : public GmtChooser {
public:
    GmtKept chooseGmt() override { return GmtKept::closed; }
};

// A document over a copy of the project, its view and its data selector;
// once open, the first pair of the first starts selected with its result.
class OpenProject : public RecordingView {
public:
    explicit OpenProject(const Layout& layout) : m_path(context.folder() / "survey.h5") {
        std::filesystem::copy_file(projectOf(layout), m_path);
    }

    void open() {
        if (!document->OnOpenDocument(m_path.string()))
            throw std::runtime_error("cannot open " + m_path.string());
        document->setViews(&views);
        hub.setPanes(&panes);
        hub.OnInitialUpdate(&mainFrame);
        model.setDocument(document.get());
        model.checkWaveBoxes();
        model.fillIComboBox(DataSelectorModel::none, DataSelectorModel::none,
                            DataSelectorModel::none, false);
        model.fillVComboBoxes(DataSelectorModel::none, DataSelectorModel::none,
                              DataSelectorModel::none, false);
        model.fillResultComboBox(DataSelectorModel::none, true);
    }

    std::size_t itemCount(SelectorColumn column) const {
        return model.vRows().front().list(column).items.size();
    }
    std::size_t plots() const {
        return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [](const auto& call) {
            return call.rfind("chart.plot", 0) == 0;
        }));
    }

    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    DocumentViewHub hub{*document, chart};
    HubViews views{hub};
    KeepVZone zone;
    DataSelectorModel model{context.frame, context.app, context.prompt, zone};

private:
    std::filesystem::path m_path;
};

// Each iteration picks the next item of the column in the first V row.
void switchItems(benchmark::State& state, const Layout& layout, SelectorColumn column) {
    OpenProject open(layout);
    open.open();
    const std::size_t items = open.itemCount(column);
    std::size_t next = 0;
    std::size_t changes = 0;
    open.log.clear();
    for (auto _ : state) {
        next = (next + 1) % items;
        open.model.chooseItem(true, 0, column, static_cast<int>(next));
        ++changes;
    }
    state.counters["plots"] =
        static_cast<double>(open.plots()) / static_cast<double>(std::max<std::size_t>(changes, 1));
}

void BM_VChannelOf120MinuteStart(benchmark::State& state) {
    switchItems(state, s_long_start, SelectorColumn::channel);
}

void BM_VChannelOf5MinuteStarts(benchmark::State& state) {
    switchItems(state, s_short_starts, SelectorColumn::channel);
}

void BM_VStartOf5MinuteStarts(benchmark::State& state) {
    switchItems(state, s_short_starts, SelectorColumn::start);
}

// The copy of the project and the closing of the document are not timed.
void BM_Open120MinuteProject(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<OpenProject>(s_long_start);
        state.ResumeTiming();
        project->open();
        benchmark::DoNotOptimize(project->itemCount(SelectorColumn::channel));
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Open120MinuteProject)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_VChannelOf120MinuteStart)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_VChannelOf5MinuteStarts)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_VStartOf5MinuteStarts)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace
