/*
 * Drives the split window, which pairs a grid of starts to tick with a grid of time rows to keep
 * or drop. setData fills both; ticking starts then recomputes the bounds of the rows, and the
 * split button checks the selection and the rows before calling the document. The grids receive
 * their callbacks when they are created, so new callbacks or another display mode mean new grids.
 * m_selection is a copy of the ticks and is read again from the start grid before it is used for a
 * split.
 */
#include "viewer/document/splitting/SplitStartWindowModel.h"

#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "viewer/document/splitrows/SplitDateTimeRowModel.h"
#include "viewer/document/splitrows/SplitSecondRowModel.h"
#include "viewer/document/splitting/SplittingTexts.h"
#include "viewer/document/splitting/StartLabel.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace {

std::unique_ptr<SplitRowModel> makeSplitGrid(bool dateTimeMode, const SplitRowCallbacks& rows) {
    if (dateTimeMode)
        return std::make_unique<SplitDateTimeRowModel>(rows);
    return std::make_unique<SplitSecondRowModel>(rows);
}

// The start of the id; none, logged as `failure`, the id and the error, when
// it cannot be read.
std::shared_ptr<ProjectBareDeviceStatus> readStart(ProjectFile& project, std::uint64_t id,
                                                   const std::string& failure) {
    try {
        return project.getProjectBareStatus(id);
    } catch (const std::exception& error) {
        Journal::error() << failure << id << " " << error.what() << std::endl;
        return nullptr;
    }
}

// A span of starts and the GMT offset of the last of them.
struct StartSpan {
    HighPrecisionTime lower;
    HighPrecisionTime upper;
    int gmtOffset = 0;
};

// The span of the starts that can be read; none when no start can be read.
std::optional<StartSpan> spanOfStarts(ProjectFile& project, const std::set<std::uint64_t>& ids) {
    std::optional<StartSpan> span;
    // The ids come in ascending order, so the offset kept at the end is that of the highest id
    // that can be read.
    for (const std::uint64_t id : ids) {
        const auto start =
            readStart(project, id, "SplitStartFrm::updateStatusSelection : getProjectBareStatus ");
        if (!start)
            continue;
        // Seeded from the first readable start, because a zero time as the initial lower limit
        // would win against later times.
        if (!span)
            span = StartSpan{start->getStartTime(), start->getStopTime(), 0};
        span->lower = std::min(span->lower, start->getStartTime());
        span->upper = std::max(span->upper, start->getStopTime());
        span->gmtOffset = start->getGmtOffset();
    }
    return span;
}

} // namespace

SplitStartWindowModel::SplitStartWindowModel(ViewerPrompt& prompt, AppLanguage language,
                                             SplitStartCallbacks callbacks, bool dateTimeMode)
    : m_prompt(prompt), m_language(language), m_callbacks(std::move(callbacks)),
      m_dateTimeMode(dateTimeMode) {
    createGrids();
}

// The new grids do not take over the rows of the old ones, so setData has to follow, as it does in
// COmbrel2Doc::splitStart.
void SplitStartWindowModel::setCallbacks(bool dateTimeMode, SplitStartCallbacks callbacks) {
    m_callbacks = std::move(callbacks);
    m_dateTimeMode = dateTimeMode;
    createGrids();
}

void SplitStartWindowModel::setData(bool dateTimeMode, const HighPrecisionTime& lower,
                                    const HighPrecisionTime& upper, int gmtOffset,
                                    std::shared_ptr<ProjectFile> project,
                                    std::set<std::uint64_t> ids) {
    m_project = std::move(project);
    // Grids already built for the requested mode are reused; only a change of mode replaces them.
    if (dateTimeMode != m_dateTimeMode) {
        m_dateTimeMode = dateTimeMode;
        createGrids();
    }
    // Rows left in the grid would keep their inner boundaries under the new bounds. Clearing them
    // first leaves a single row from lower to upper and also empties the split list behind the
    // callbacks.
    m_splitGrid->deleteAllRow();
    // Stored before fillStartList, which ticks the starts found in this set.
    m_selection = std::move(ids);
    m_splitGrid->setBounds(lower, upper, gmtOffset, true);
    fillStartList();
}

void SplitStartWindowModel::createGrids() {
    m_splitGrid = makeSplitGrid(m_dateTimeMode, m_callbacks.rows);
    m_startGrid = makeStartGrid();
}

// The lambdas hold a pointer to this object, so the grid must not be used after the window model
// is gone.
std::unique_ptr<StartListModel> SplitStartWindowModel::makeStartGrid() {
    return std::make_unique<StartListModel>(
        [this](std::uint64_t startIndex) { return getStatusesOfStartNumber(startIndex); },
        [this](const std::set<std::uint64_t>& ids) { updateStatusSelection(ids); });
}

// Builds a fresh start grid and lists each device followed by its starts. A start that cannot be
// read is logged and left out, and the others are still listed.
void SplitStartWindowModel::fillStartList() {
    m_startGrid = makeStartGrid();
    if (!m_project)
        return;
    for (const auto& [type, devices] : m_project->listChansByStatusByDevice(true)) {
        for (const auto& [deviceId, starts] : devices) {
            const auto device = m_project->getProjectDevice(deviceId);
            const std::string name = device->getName();
            const long deviceRow = m_startGrid->addDeviceRow(deviceId, name, device->getType()) - 1;
            for (const auto& [statusId, channels] : starts) {
                const auto start = readStart(
                    *m_project, statusId, "SplitStartFrm::fillStartList : getProjectBareStatus ");
                if (start)
                    m_startGrid->addStartRow(m_selection.contains(statusId), deviceId, name,
                                             device->getType(), statusId,
                                             startLabel(m_language, *start));
            }
            // Comes after the device's start rows, because the check of the device is updated from
            // what has been added below it.
            m_startGrid->updateDeviceCheck(deviceRow);
        }
    }
}

void SplitStartWindowModel::readStartSelection() {
    m_selection = m_startGrid->getKeptStatusIds();
}

// Compares each offset with the first one that could be read: 3600, 3600, 7200 gives false at the
// third. Unreadable starts are skipped, so a selection with only one readable start counts as the
// same.
bool SplitStartWindowModel::sameGmt() const {
    if (!m_project || m_selection.size() <= 1)
        return true;
    std::optional<int> reference;
    for (const std::uint64_t id : m_selection) {
        std::shared_ptr<ProjectBareDeviceStatus> start;
        try {
            start = m_project->getProjectBareStatus(id);
        } catch (const std::exception& error) {
            Journal::error() << "SplitStartFrm::sameGmt"
                             << " : Fail get status id = " << id << " (" << error.what() << ")"
                             << std::endl;
            continue;
        }
        if (!reference)
            reference = start->getGmtOffset();
        else if (*reference != start->getGmtOffset())
            return false;
    }
    return true;
}

// Runs when the ticks in the start grid change. The rows stay and only their bounds are set anew,
// so boundaries entered by the user are not thrown away. An empty set of ids leaves the previous
// bounds in place.
void SplitStartWindowModel::updateStatusSelection(const std::set<std::uint64_t>& ids) {
    if (!m_project || ids.empty() || !m_splitGrid)
        return;
    // With no readable start the bounds fall back to the zero time and the
    // grid keeps its display offset.
    const StartSpan span = spanOfStarts(*m_project, ids)
                               .value_or(StartSpan{HighPrecisionTime(), HighPrecisionTime(),
                                                   m_splitGrid->getGmtOffset()});
    // A row added without further edits starts at the upper bound. Its entry has to be removed
    // before setBounds, since getUpperBound returns the new value afterwards.
    if (m_callbacks.rows.remove)
        m_callbacks.rows.remove(m_splitGrid->getUpperBound(), false);
    m_splitGrid->setBounds(span.lower, span.upper, span.gmtOffset, true);
    if (m_callbacks.select) {
        readStartSelection();
        m_callbacks.select(m_selection);
    }
    // Only a warning at this point; splitRefusal blocks the split itself while the offsets differ.
    if (!sameGmt())
        showWarning(splittingText<301>(m_language) + " : " + splittingText<288>(m_language) +
                    " : " + splittingText<302>(m_language));
}

// Finds, for each device, the id of its start with the given index, so that one start number can
// be applied across devices.
std::map<std::uint64_t, std::set<std::uint64_t>>
SplitStartWindowModel::getStatusesOfStartNumber(std::uint64_t startIndex) const {
    std::map<std::uint64_t, std::set<std::uint64_t>> statuses;
    if (!m_project)
        return statuses;
    for (const std::uint64_t device : m_project->listDevices()) {
        // The lookup creates the entry, so a device without such a start is still returned, with
        // an empty set.
        std::set<std::uint64_t>& ids = statuses[device];
        try {
            ids.insert(m_project->getStatusId(device, startIndex));
        } catch (const std::exception&) {
            // The device has no start of that index.
        }
    }
    return statuses;
}

void SplitStartWindowModel::OnBnClickedButtonAdd() {
    if (m_splitGrid)
        m_splitGrid->addRow();
}

// Splits only when splitRefusal has no objection. A result of false and an exception end the same
// way: an error message, a refreshed start list and a window that stays open.
void SplitStartWindowModel::OnBnClickedButtonSplit() {
    if (!m_splitGrid)
        return;
    readStartSelection();
    if (const std::optional<std::string> refusal = splitRefusal()) {
        showWarning(*refusal);
        return;
    }
    if (!m_callbacks.split)
        return;
    // Stays false when the callback throws, which sends that case through the failure branch below
    // as well.
    bool split = false;
    try {
        split = m_callbacks.split(m_selection, m_splitGrid->getSplitList());
        if (!split)
            m_prompt.showMessage(splittingText<284>(m_language), MessageIcon::Error);
    } catch (const std::exception& error) {
        Journal::error() << "SplitStartFrm::OnBnClickedButtonSplit"
                         << " : fail split start (" << error.what() << ")" << std::endl;
        m_prompt.showMessage(splittingText<284>(m_language) + " (" + error.what() + ")",
                             MessageIcon::Error);
    }
    if (!split) {
        refreshStartsAfterFailedSplit();
        return;
    }
    // After a successful split the rows are cleared, and with them the document's split list, so
    // the next opening does not begin with old entries.
    m_splitGrid->deleteAllRow();
    m_visible = false;
}

// Returns the text of the first objection only, or nothing when the split may go ahead. A grid
// with a single row is refused as not chronological, since there is no boundary to split at.
std::optional<std::string> SplitStartWindowModel::splitRefusal() const {
    if (m_selection.empty())
        return splittingText<287>(m_language);
    if (!sameGmt())
        return splittingText<288>(m_language);
    if (!m_splitGrid->isChronological())
        return splittingText<283>(m_language);
    return std::nullopt;
}

// Closing empties the split list directly and leaves the rows in the grid; the next setData
// removes them.
void SplitStartWindowModel::OnClose() {
    if (m_callbacks.rows.removeAll)
        m_callbacks.rows.removeAll();
    m_visible = false;
}

SplitStartWindowModel::Size SplitStartWindowModel::windowSize(bool dateTimeMode) {
    return {dateTimeMode ? 1200 : 700, 500};
}

std::string SplitStartWindowModel::addButtonHint(AppLanguage language) {
    return splittingText<303>(language);
}

void SplitStartWindowModel::showWarning(const std::string& text) const {
    m_prompt.showMessage(text, MessageIcon::Warning);
}

// The starts that were split have left the project: the start grid lists
// what it holds now, with the ticks of the starts that are still there.
void SplitStartWindowModel::refreshStartsAfterFailedSplit() {
    // The order matters: the list is filled with the old selection as ticks, and the selection is
    // then read back without the ids that are gone. With 4 and 5 selected and 4 no longer listed,
    // only 5 remains and is reported.
    fillStartList();
    readStartSelection();
    if (m_callbacks.select)
        m_callbacks.select(m_selection);
}
