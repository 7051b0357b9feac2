#include "journal/Journal.h"
#include "projectstore/project/editing/SplitPlan.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/splitting/SplittingTexts.h"
#include "viewer/shell/core/ports/ProgressRunner.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_splittingTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

using SplitTimes = std::map<HighPrecisionTime, bool>;

void logRequest(const std::set<std::uint64_t>& ids, const SplitTimes& list) {
    Journal::event() << "Split starts" << std::endl;
    auto info = Journal::info();
    info << "Split apply to status ID : "
         << "\n";
    for (const std::uint64_t id : ids)
        info << "\t- " << id << "\n";
    info << "List time/keep cut : "
         << "\n";
    for (const auto& [time, keep] : list)
        info << "\t- " << time.getDateTime(0, 0) << " / " << (keep ? "true" : "false") << "\n";
    info << std::flush;
}

// The cuts of one start: its own start time opens the first span with the
// Keep flag of the list's first entry; the list's later times after its end
// are left out (one at its end stays), and so are those before its start,
// whose spans hold none of its samples.
SplitTimes cutsOfStart(const SplitTimes& list, const ProjectBareDeviceStatus& start) {
    SplitTimes cuts(std::next(list.begin()), list.end());
    const HighPrecisionTime& startTime = start.getStartTime();
    cuts.erase(cuts.begin(), cuts.lower_bound(startTime));
    cuts.erase(cuts.upper_bound(start.getStopTime()), cuts.end());
    cuts[startTime] = list.begin()->second;
    return cuts;
}

std::set<std::uint64_t> resultsOfStart(const ProjectFile& project, std::uint64_t id) {
    std::set<std::uint64_t> results;
    for (const std::uint64_t channel : project.listChannelsByStatus(id))
        results.merge(project.listResultByChan(channel));
    return results;
}

// The stored results of the ids, read in full so that they can be stored
// again.
std::vector<std::shared_ptr<const InjectionResult>>
readResults(ProjectFile& project, const std::set<std::uint64_t>& ids) {
    std::vector<std::shared_ptr<const InjectionResult>> results;
    for (const std::uint64_t id : ids)
        results.push_back(std::make_shared<ProjectInjectionResult>(*project.getProjectResult(id)));
    return results;
}

// Splits one start. Its results stand in the way of the split, so they are
// erased first, after cuts that the start refuses have been ruled out, and
// stored again (under new ids) when the split fails nevertheless: a start
// that is not split keeps its results.
bool splitOneStart(ProjectFile& project, std::uint64_t id, const SplitTimes& list) {
    const auto start = project.getProjectBareStatus(id);
    const SplitTimes cuts = cutsOfStart(list, *start);
    planSplit(start->getStartTime(), start->getSampleTime(), start->getNsample(), cuts);
    const std::set<std::uint64_t> resultIds = resultsOfStart(project, id);
    const auto results = readResults(project, resultIds);
    if (!resultIds.empty())
        project.eraseResult(resultIds);
    const auto storeAgain = [&] {
        for (const auto& result : results)
            project.addResult(result);
    };
    bool split = false;
    try {
        split = project.splitStart(id, cuts);
    } catch (const std::exception&) {
        storeAgain();
        throw;
    }
    if (!split)
        storeAgain();
    return split;
}

} // namespace

bool COmbrel2Doc::splitStartWithList(std::set<std::uint64_t> ids, const SplitTimes& list) {
    logRequest(ids, list);
    const AppLanguage language = context().app.language;
    bool result = true;
    context().progress.run(
        {splittingText<274>(language), 1, splittingText<29>(language)},
        [&](ProgressWindow& window) { splitStartWithListThread(window, ids, list, result); });
    runCheckSyncho();
    UpdateAllViews(0);
    return result;
}

void COmbrel2Doc::splitStartWithListThread(ProgressWindow& window,
                                           const std::set<std::uint64_t>& ids,
                                           const SplitTimes& list, bool& result) {
    window.SetBarText(0, splittingText<274>(context().app.language) + "...");
    if (!projectFile || ids.empty() || list.empty()) {
        result = false;
        window.OnFinish(ProgressWindow::cancelledResult);
        return;
    }
    window.SetRange(0, 0, static_cast<int>(ids.size()), 1);
    result = true;
    for (const std::uint64_t id : ids) {
        if (window.IsCancelled())
            break;
        try {
            if (!splitOneStart(*projectFile, id, list)) {
                result = false;
                Journal::error() << "COmbrel2Doc::splitStartWithListThread"
                                 << " : Fail split status " << id << std::endl;
            }
        } catch (const std::exception& error) {
            result = false;
            Journal::error() << "COmbrel2Doc::splitStartWithListThread"
                             << " : Fail split status " << id << " (" << error.what() << ")"
                             << std::endl;
        }
        if (!window.IsCancelled())
            window.StepIt(0);
    }
    window.OnFinish(window.IsCancelled() ? ProgressWindow::cancelledResult
                                         : ProgressWindow::doneResult);
}
