#include "viewer/panes/core/selector/DataSelectorModel.h"

#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/selector/CommandLineDates.h"
#include "viewer/panes/core/selector/DisplayGmtChoice.h"
#include "viewer/panes/core/selector/SelectorTexts.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace {

constexpr std::uint64_t none = DataSelectorModel::none;

template <class Value> std::set<std::uint64_t> keysOf(const std::map<std::uint64_t, Value>& map) {
    std::set<std::uint64_t> keys;
    for (const auto& entry : map)
        keys.insert(entry.first);
    return keys;
}

template <class Value>
std::set<std::uint64_t> keysUnder(const std::map<std::uint64_t, Value>& map, std::uint64_t key) {
    const auto found = map.find(key);
    return found == map.end() ? std::set<std::uint64_t>{} : keysOf(found->second);
}

// The current id of the list when `held` still holds it.
std::uint64_t previousOf(const SelectorList& list, const std::set<std::uint64_t>& held) {
    const std::uint64_t id = list.currentId();
    return held.count(id) != 0 ? id : none;
}

// The caller's id, else the previous one, else the command line's.
template <class Preselection>
std::uint64_t wantedId(std::uint64_t given, std::uint64_t previous, Preselection preselection) {
    if (given != none)
        return given;
    if (previous != none)
        return previous;
    return preselection();
}

std::string currentText(const SelectorList& list) {
    return list.hasCurrent() ? list.items[list.current].text : std::string();
}

std::uint64_t fromOneBased(int number) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(number) - 1);
}

class FillTimer {
public:
    explicit FillTimer(const char* title) : m_title(title) { m_timer.start(); }
    void log() {
        m_timer.stop();
        Journal::timer() << m_title << " : " << m_timer.toString() << std::endl;
    }

private:
    const char* m_title;
    TimerChrono m_timer;
};

} // namespace

// One call from outside: the views learn of the selection once, when the
// call ends, however many lists it refilled; once the outermost call ends,
// they also learn of a display GMT chosen within it.
class DataSelectorModel::Action {
public:
    explicit Action(DataSelectorModel& model)
        : m_model(model), m_document(model.m_document), m_uncaught(std::uncaught_exceptions()) {
        ++m_model.m_actionDepth;
        if (m_document != nullptr)
            m_document->holdSelectionHints();
    }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    ~Action() noexcept(false) {
        const bool outermost = --m_model.m_actionDepth == 0;
        tellViews([this] {
            if (m_document != nullptr)
                m_document->releaseSelectionHints();
        });
        if (!outermost || !std::exchange(m_model.m_displayGmtChosen, false) ||
            m_model.m_document == nullptr)
            return;
        tellViews([this] { m_model.m_document->UpdateAllViews(ViewHint::displayGmtChanged); });
    }

private:
    // Runs the hint; while an exception leaves the call, a failure of the
    // views is logged instead.
    void tellViews(const std::function<void()>& hint) const {
        if (std::uncaught_exceptions() == m_uncaught) {
            hint();
            return;
        }
        try {
            hint();
        } catch (const std::exception& error) {
            Journal::error() << "DataSelector : " << error.what() << std::endl;
        }
    }

    DataSelectorModel& m_model;
    COmbrel2Doc* m_document;
    int m_uncaught;
};

DataSelectorModel::DataSelectorModel(FrameState& frame, const ApplicationState& app,
                                     ViewerPrompt& prompt, GmtChooser& gmtChooser)
    : m_frame(frame), m_app(app), m_prompt(prompt), m_gmtChooser(gmtChooser) {}

ProjectFile* DataSelectorModel::project() const {
    return m_document != nullptr ? m_document->projectFile.get() : nullptr;
}

SelectorRow* DataSelectorModel::vRow(unsigned row) {
    return row < m_vRows.size() ? &m_vRows[row] : nullptr;
}

bool DataSelectorModel::commandLineApplies(bool orFlagN) const {
    return (orFlagN && m_app.cmdInfo.nFlag) || m_document->projectPath == m_app.cmdInfo.fileName;
}

bool DataSelectorModel::matchFilterApplies() const {
    return m_frame.showOnlyVMatchI && m_iWaveChecked;
}

// --- I row ---

void DataSelectorModel::fillIComboBox(std::uint64_t device, std::uint64_t start,
                                      std::uint64_t channel, bool notify) {
    Action action(*this);
    ProjectFile* project = this->project();
    if (project == nullptr)
        return;
    FillTimer timer("DataSelector::fillIComboBox");
    const std::uint64_t previous = previousOf(m_iRow.device, project->listDevices());
    const auto devices = keysOf(project->listChansByStatusByDevice(Channel_Data_t::I, true));
    const std::uint64_t wanted =
        wantedId(device, previous, [&] { return iDevicePreselection(*project, devices); });
    m_iRow.device.items = deviceItems(*project, devices);
    m_iRow.device.current = -1;
    bool found = false;
    if (m_iRow.device.items.empty()) {
        m_iWaveChecked = false;
        m_iWaveEnabled = false;
        enableIRow(false, notify);
    } else {
        found = m_iRow.device.select(wanted);
        m_document->currentIDevice = m_iRow.device.currentId();
        if (!m_iWaveEnabled) {
            m_iWaveChecked = true;
            m_iWaveEnabled = true;
            m_iRow.device.enabled = m_iRow.start.enabled = m_iRow.channel.enabled = true;
        }
    }
    timer.log();
    fillIStartComboBox(found, start, channel, notify);
}

void DataSelectorModel::fillIStartComboBox(bool keep, std::uint64_t start, std::uint64_t channel,
                                           bool notify) {
    Action action(*this);
    ProjectFile* project = this->project();
    if (project == nullptr)
        return;
    if (m_iRow.device.items.empty()) {
        m_iRow.start.clear();
        m_iRow.channel.clear();
        return;
    }
    const auto byDevice = project->listChansByStatusByDevice(Channel_Data_t::I, true);
    const auto device = byDevice.find(m_iRow.device.currentId());
    if (device == byDevice.end()) {
        m_iRow.start.clear();
        return;
    }
    fillIStarts(*project, keysOf(device->second), keep, start, channel, notify);
}

void DataSelectorModel::fillIStarts(ProjectFile& project, const std::set<std::uint64_t>& statusIds,
                                    bool keep, std::uint64_t start, std::uint64_t channel,
                                    bool notify) {
    FillTimer timer("DataSelector::fillIStartComboBox");
    const std::uint64_t previous = keep ? previousOf(m_iRow.start, project.listStatus()) : none;
    SelectorItems starts = startItemsByTime(project, m_app.language, statusIds);
    const std::uint64_t wanted =
        wantedId(start, previous, [&] { return iStartPreselection(project, starts); });
    m_iRow.start.items = std::move(starts);
    m_iRow.start.current = -1;
    bool found = false;
    if (m_iRow.start.items.empty()) {
        m_document->currentIStart = none;
    } else {
        found = m_iRow.start.select(wanted);
        m_document->currentIStart = m_iRow.start.currentId();
    }
    timer.log();
    fillIChannelComboBox(found, channel, notify);
}

void DataSelectorModel::fillIChannelComboBox(bool keep, std::uint64_t channel, bool notify) {
    Action action(*this);
    ProjectFile* project = this->project();
    if (project == nullptr)
        return;
    FillTimer timer("DataSelector::fillIChannelComboBox");
    const std::uint64_t previous =
        keep ? previousOf(m_iRow.channel, project->listChannels(true)) : none;
    m_iRow.channel.clear();
    std::uint64_t wanted = none;
    try {
        if (m_iRow.start.hasCurrent()) {
            std::set<std::uint64_t> currents;
            for (const std::uint64_t id : project->listChannelsByStatus(m_iRow.start.currentId())) {
                if (!project->getProjectBareChannel(id)->getIsV())
                    currents.insert(id);
            }
            m_iRow.channel.items = channelItems(*project, m_app.language, currents);
            wanted = wantedId(channel, previous, [&] { return iChannelPreselection(*project); });
        }
    } catch (const std::exception& error) {
        Journal::error() << "DataSelector::fillIChannelComboBox"
                         << " : " << error.what() << std::endl;
        wanted = none;
    }
    m_iRow.channel.select(wanted);
    m_document->currentIChannel = m_iRow.channel.currentId();
    m_document->reloadIChannel(notify);
    m_windowText = caption;
    timer.log();
}

// --- V rows ---

void DataSelectorModel::fillVComboBox(unsigned row, std::uint64_t device, std::uint64_t start,
                                      std::uint64_t channel, bool notify) {
    Action action(*this);
    ProjectFile* project = this->project();
    SelectorRow* selectorRow = vRow(row);
    if (project == nullptr || selectorRow == nullptr)
        return;
    FillTimer timer("DataSelector::fillVComboBox");
    const std::uint64_t previous = previousOf(selectorRow->device, project->listDevices());
    const auto devices = matchFilterApplies()
                             ? m_document->associatiedIV.getListDeviceV(m_document->currentIDevice,
                                                                        m_document->currentIStart)
                             : keysOf(project->listChansByStatusByDevice(Channel_Data_t::V, true));
    const std::uint64_t wanted =
        wantedId(device, previous, [&] { return vDevicePreselection(*project); });
    selectorRow->device.items = deviceItems(*project, devices);
    selectorRow->device.current = -1;
    const bool found = selectorRow->device.select(wanted);
    // Only the first row holds the current V recording; the others add
    // channels to the display.
    if (row == 0)
        m_document->currentVDevice = selectorRow->device.currentId();
    timer.log();
    fillVStartComboBox(found, row, notify, start, channel);
}

unsigned DataSelectorModel::fillVComboBoxes(std::uint64_t device, std::uint64_t start,
                                            std::uint64_t channel, bool notify) {
    Action action(*this);
    for (unsigned row = 0; row < m_vRows.size(); ++row)
        fillVComboBox(row, device, start, channel, notify);
    return static_cast<unsigned>(m_vRows.size());
}

void DataSelectorModel::fillVStartComboBox(bool keep, unsigned row, bool notify,
                                           std::uint64_t start, std::uint64_t channel) {
    Action action(*this);
    ProjectFile* project = this->project();
    SelectorRow* selectorRow = vRow(row);
    if (project == nullptr || selectorRow == nullptr)
        return;
    bool found = false;
    if (!selectorRow->device.items.empty()) {
        try {
            FillTimer timer("DataSelector::fillVStartComboBox");
            found = fillVStarts(*project, *selectorRow, keep, start);
            timer.log();
            if (selectorRow->start.hasCurrent())
                chooseDisplayGmt(*project, selectorRow->start.currentId());
        } catch (const std::exception& error) {
            Journal::error() << "DataSelector::fillVStartComboBox"
                             << " : " << error.what() << std::endl;
        }
    } else {
        selectorRow->start.clear();
        if (row == 0)
            m_document->currentVStart = none;
    }
    fillVChannelComboBox(found, row, notify, channel);
}

bool DataSelectorModel::fillVStarts(ProjectFile& project, SelectorRow& row, bool keep,
                                    std::uint64_t start) {
    const std::uint64_t previous = keep ? previousOf(row.start, project.listStatus()) : none;
    row.start.clear();
    const std::uint64_t device = row.device.currentId();
    const auto allStarts =
        keysUnder(project.listChansByStatusByDevice(Channel_Data_t::V, true), device);
    bool filtered = matchFilterApplies();
    std::set<std::uint64_t> starts =
        filtered ? m_document->associatiedIV.getListStatusV(m_document->currentIDevice,
                                                            m_document->currentIStart, device)
                 : allStarts;
    if (filtered && start != none && starts.count(start) == 0) {
        filtered = false;
        starts = allStarts;
    }
    row.start.items = startItemsById(project, m_app.language, starts);
    std::uint64_t wanted = none;
    try {
        wanted = wantedId(start, previous,
                          [&] { return vStartPreselection(project, row.start.items, filtered); });
    } catch (const std::exception&) {
        selectVStart(row, none);
        throw;
    }
    return selectVStart(row, wanted);
}

bool DataSelectorModel::selectVStart(SelectorRow& row, std::uint64_t wanted) {
    const bool found = row.start.select(wanted);
    if (&row == &m_vRows.front())
        m_document->currentVStart = row.start.currentId();
    return found;
}

void DataSelectorModel::chooseDisplayGmt(ProjectFile& project, std::uint64_t vStart) {
    const int vOffset = project.getProjectBareStatus(vStart)->getGmtOffset();
    std::optional<int> iOffset;
    if (m_document->currentIStart != none)
        iOffset = project.getProjectBareStatus(m_document->currentIStart)->getGmtOffset();
    m_document->displayGmtOffset =
        ::chooseDisplayGmt(iOffset, vOffset, m_gmtChooser, m_prompt, m_app.language);
    m_displayGmtChosen = true;
}

void DataSelectorModel::clearVChannels(unsigned row, bool notify) {
    m_vRows[row].channel.clear();
    if (row == 0) {
        m_document->currentVChannel = none;
        m_document->reloadVChannel(true);
    }
    if (notify)
        m_document->UpdateAllViews(ViewHint::selectionChanged);
}

void DataSelectorModel::fillVChannelComboBox(bool keep, unsigned row, bool notify,
                                             std::uint64_t channel) {
    Action action(*this);
    ProjectFile* project = this->project();
    SelectorRow* selectorRow = vRow(row);
    if (project == nullptr || selectorRow == nullptr)
        return;
    FillTimer timer("DataSelector::fillVChannelComboBox");
    if (selectorRow->device.items.empty()) {
        clearVChannels(row, notify);
        return;
    }
    const std::uint64_t previous =
        keep ? previousOf(selectorRow->channel, project->listChannels(true)) : none;
    const std::uint64_t shown = selectorRow->channel.currentId();
    if (shown != none && shown != m_document->currentVChannel)
        m_document->vChannels.erase(shown);
    selectorRow->channel.clear();
    if (!selectorRow->start.hasCurrent()) {
        clearVChannels(row, notify);
        return;
    }
    const auto channels =
        project->listChansByStatus(Channel_Data_t::V, true)[selectorRow->start.currentId()];
    SelectorItems items = channelItems(*project, m_app.language, channels);
    const std::uint64_t wanted =
        wantedId(channel, previous, [&] { return vChannelPreselection(*project, *selectorRow); });
    selectorRow->channel.items = std::move(items);
    if (!selectorRow->channel.items.empty() && m_vWaveChecked) {
        selectorRow->channel.select(wanted);
        const std::uint64_t id = selectorRow->channel.currentId();
        if (row == 0) {
            m_document->currentVChannel = id;
            m_document->reloadVChannel(notify);
        } else {
            m_document->addVChannel(id);
            if (notify)
                m_document->UpdateAllViews(ViewHint::selectionChanged);
        }
    } else if (row == 0) {
        m_document->currentVChannel = none;
        m_document->reloadVChannel(true);
    }
    m_windowText = caption;
    timer.log();
}

// --- result ---

void DataSelectorModel::fillResultComboBox(std::uint64_t result, bool notify) {
    Action action(*this);
    ProjectFile* project = this->project();
    if (project == nullptr)
        return;
    FillTimer timer("DataSelector::fillResultComboBox");
    const std::uint64_t previous = m_result.currentId();
    const std::uint64_t vChannel = m_document->currentVChannel;
    std::set<std::uint64_t> results =
        project->listResultByIVChan(vChannel, m_document->currentIChannel);
    if (vChannel != none)
        results.merge(project->listResultByIVChan(vChannel, none));
    m_result.items = resultItems(*project, m_app.language, results);
    m_result.select(wantedId(result, previous, [&] { return resultPreselection(*project); }));
    m_document->setCurrentResult(m_result.currentId(), notify);
    m_windowText = caption;
    timer.log();
}

// --- reactions ---

void DataSelectorModel::onVDeviceChanged(unsigned row) {
    Action action(*this);
    if (project() == nullptr || vRow(row) == nullptr)
        return;
    if (row == 0)
        m_document->currentVDevice = m_vRows[0].device.currentId();
    fillVStartComboBox(false, row, row != 0, none, none);
    if (row == 0)
        fillResultComboBox(none, true);
}

void DataSelectorModel::onVStartChanged(unsigned row) {
    Action action(*this);
    if (project() == nullptr || vRow(row) == nullptr)
        return;
    if (row != 0) {
        fillVChannelComboBox(false, row, true, none);
        return;
    }
    m_document->currentVStart = m_vRows[0].start.currentId();
    fillVChannelComboBox(false, 0, false, none);
    fillResultComboBox(none, true);
}

void DataSelectorModel::onVChannelChanged(bool notify) {
    Action action(*this);
    ProjectFile* project = this->project();
    if (project == nullptr)
        return;
    m_document->currentVChannel = m_vRows[0].channel.currentId();
    m_document->reloadVChannel(false);
    for (std::size_t row = 1; row < m_vRows.size(); ++row) {
        const std::uint64_t id = m_vRows[row].channel.currentId();
        if (id != none)
            m_document->vChannels.insert({id, project->getProjectBareChannel(id)});
    }
    m_document->updateSynchroCurrentData(false, true, false, true);
    if (notify)
        m_document->UpdateAllViews(ViewHint::selectionChanged);
    m_windowText = caption;
}

void DataSelectorModel::chooseItem(bool isV, unsigned row, SelectorColumn column, int index) {
    Action action(*this);
    SelectorRow* selectorRow = isV ? vRow(row) : &m_iRow;
    if (selectorRow == nullptr)
        return;
    SelectorList& list = selectorRow->list(column);
    if (index < 0 || index >= static_cast<int>(list.items.size()))
        return;
    list.current = index;
    if (project() == nullptr)
        return;
    if (!isV) {
        chooseIItem(column);
        return;
    }
    switch (column) {
    case SelectorColumn::device:
        onVDeviceChanged(row);
        break;
    case SelectorColumn::start:
        onVStartChanged(row);
        break;
    case SelectorColumn::channel:
        onVChannelChanged(row != 0);
        if (row == 0)
            fillResultComboBox(none, true);
        break;
    }
}

void DataSelectorModel::chooseIItem(SelectorColumn column) {
    switch (column) {
    case SelectorColumn::device:
        m_document->currentIDevice = m_iRow.device.currentId();
        fillIStartComboBox(false, none, none, false);
        break;
    case SelectorColumn::start:
        m_document->currentIStart = m_iRow.start.currentId();
        fillIChannelComboBox(false, none, false);
        break;
    case SelectorColumn::channel:
        m_document->currentIChannel = m_iRow.channel.currentId();
        m_document->reloadIChannel(false);
        m_windowText = caption;
        fillResultComboBox(none, true);
        return;
    }
    if (matchFilterApplies())
        fillVComboBoxes(none, none, none, false);
    fillResultComboBox(none, true);
}

std::string DataSelectorModel::deletionQuestion(const SelectorRow& row,
                                                SelectorColumn column) const {
    // The question names the item down to the deleted one: its device, its
    // start, its channel.
    std::string question = selectorText<90>(m_app.language);
    std::string named = currentText(row.device);
    if (column != SelectorColumn::device) {
        question = selectorText<91>(m_app.language);
        named += ", " + currentText(row.start);
    }
    if (column == SelectorColumn::channel) {
        question = selectorText<92>(m_app.language);
        named += ", " + currentText(row.channel);
    }
    return question + "\n" + named + "\n" + selectorText<361>(m_app.language);
}

void DataSelectorModel::deleteCurrent(bool isV, unsigned row, SelectorColumn column) {
    Action action(*this);
    const SelectorRow* selectorRow = isV ? vRow(row) : &m_iRow;
    if (project() == nullptr || selectorRow == nullptr)
        return;
    const std::uint64_t id = selectorRow->list(column).currentId();
    if (id == none)
        return;
    if (!m_prompt.askYesNo(deletionQuestion(*selectorRow, column), MessageIcon::Question,
                           PromptAnswer::No))
        return;
    switch (column) {
    case SelectorColumn::device:
        m_document->deleteDevice(id, isV);
        break;
    case SelectorColumn::start:
        m_document->deleteStart(id, isV);
        break;
    case SelectorColumn::channel:
        m_document->deleteSingleChannel(id, isV);
        break;
    }
}

// --- check boxes, rows and the result commands ---

void DataSelectorModel::enableIRow(bool enable, bool notify) {
    Action action(*this);
    m_iRow.enable(enable);
    if (project() == nullptr)
        return;
    if (!enable) {
        m_document->currentIDevice = m_document->currentIStart = m_document->currentIChannel = none;
        m_document->reloadIChannel(notify);
        m_document->iChannels.clear();
        return;
    }
    if (m_iRow.device.items.empty())
        return;
    m_iRow.device.current = 0;
    m_document->currentIDevice = m_iRow.device.currentId();
    fillIStartComboBox(false, none, none, notify);
}

void DataSelectorModel::enableVRows(bool enable) {
    Action action(*this);
    for (SelectorRow& row : m_vRows)
        row.enable(enable);
    if (project() == nullptr)
        return;
    if (!enable) {
        m_document->currentVDevice = m_document->currentVStart = m_document->currentVChannel = none;
        m_document->reloadVChannel(false);
        m_document->vChannels.clear();
        return;
    }
    for (unsigned row = 0; row < m_vRows.size(); ++row) {
        if (m_vRows[row].device.items.empty())
            continue;
        if (row == 0) {
            m_vRows[0].device.current = 0;
            m_document->currentVDevice = m_vRows[0].device.currentId();
        }
        fillVStartComboBox(false, row, false, none, none);
    }
    m_document->updateSynchroCurrentData(false, true, false, false);
}

void DataSelectorModel::OnIWave(bool checked) {
    Action action(*this);
    m_iWaveChecked = checked;
    enableIRow(checked, false);
    if (project() == nullptr)
        return;
    fillResultComboBox(none, false);
    m_document->UpdateAllViews(ViewHint::iWaveToggled);
}

void DataSelectorModel::OnVWave(bool checked) {
    Action action(*this);
    m_vWaveChecked = checked;
    enableVRows(checked);
    if (project() == nullptr)
        return;
    fillResultComboBox(none, checked);
    if (!checked)
        m_document->UpdateAllViews(ViewHint::selectionChanged);
}

void DataSelectorModel::OnAddVRow() {
    Action action(*this);
    m_vRows.emplace_back();
    fillVComboBox(static_cast<unsigned>(m_vRows.size() - 1), none, none, none, true);
}

void DataSelectorModel::OnRemoveVRow() {
    Action action(*this);
    if (m_vRows.size() < 2)
        return;
    const std::uint64_t shown = m_vRows.back().channel.currentId();
    if (project() != nullptr && shown != none && shown != m_document->currentVChannel) {
        m_document->vChannels.erase(shown);
        m_document->UpdateAllViews(ViewHint::selectionChanged);
    }
    m_vRows.pop_back();
}

void DataSelectorModel::OnSelchangeResult(int index) {
    Action action(*this);
    if (index < 0 || index >= static_cast<int>(m_result.items.size()))
        return;
    m_result.current = index;
    if (project() == nullptr)
        return;
    m_document->setCurrentResult(m_result.currentId(), true);
    m_windowText = caption;
}

void DataSelectorModel::OnDeleteResult() {
    Action action(*this);
    const std::uint64_t id = m_result.currentId();
    if (project() == nullptr || id == none)
        return;
    if (m_prompt.askYesNo(selectorText<273>(m_app.language), MessageIcon::Question,
                          PromptAnswer::No))
        m_document->deleteResult(id);
}

void DataSelectorModel::checkWaveBoxes() {
    m_iWaveChecked = true;
    m_vWaveChecked = true;
}

// --- command-line preselection ---

bool DataSelectorModel::startIsNamed(ProjectFile& project, std::uint64_t statusId,
                                     double serialDate, bool exact, const char* zeroMessage) const {
    const auto status = project.getProjectBareStatus(statusId);
    const HighPrecisionTime named =
        commandLineStartTime(serialDate, status->getGmtOffset(), zeroMessage);
    return exact ? status->getStartTime() == named : sameSecond(status->getStartTime(), named);
}

std::uint64_t DataSelectorModel::iDevicePreselection(ProjectFile& project,
                                                     const std::set<std::uint64_t>& devices) const {
    const OMCommandLineInfo& line = m_app.cmdInfo;
    if (!line.iGiven || !commandLineApplies(false))
        return none;
    for (const std::uint64_t id : project.getDeviceId(line.i)) {
        if (devices.count(id) != 0)
            return id;
    }
    return none;
}

std::uint64_t DataSelectorModel::iStartPreselection(ProjectFile& project,
                                                    const SelectorItems& starts) const {
    const OMCommandLineInfo& line = m_app.cmdInfo;
    if (!line.siGiven || !line.iGiven || !commandLineApplies(false))
        return none;
    for (const SelectorItem& item : starts) {
        if (startIsNamed(project, item.id, line.si, false, "Not date time i"))
            return item.id;
    }
    return none;
}

std::uint64_t DataSelectorModel::iChannelPreselection(ProjectFile& project) const {
    const OMCommandLineInfo& line = m_app.cmdInfo;
    if (!line.ciGiven || !line.siGiven || !line.iGiven || !commandLineApplies(false))
        return none;
    const std::uint64_t start = m_iRow.start.currentId();
    if (!startIsNamed(project, start, line.si, false, "Not date time i") ||
        currentText(m_iRow.device) != line.i)
        return none;
    return project.getChannelId(start, fromOneBased(line.ci));
}

std::uint64_t DataSelectorModel::vDevicePreselection(ProjectFile& project) const {
    const OMCommandLineInfo& line = m_app.cmdInfo;
    if (!line.vGiven || !commandLineApplies(false))
        return none;
    const auto devices = project.listChansByStatusByDevice(Channel_Data_t::V, true);
    for (const std::uint64_t id : project.getDeviceId(line.v)) {
        if (devices.count(id) != 0)
            return id;
    }
    return none;
}

std::uint64_t DataSelectorModel::vStartPreselection(ProjectFile& project,
                                                    const SelectorItems& starts,
                                                    bool filtered) const {
    const OMCommandLineInfo& line = m_app.cmdInfo;
    if (!line.sGiven || !line.vGiven || !commandLineApplies(true))
        return none;
    for (const SelectorItem& item : starts) {
        if (startIsNamed(project, item.id, line.s, filtered, "Not date time v"))
            return item.id;
    }
    return none;
}

std::uint64_t DataSelectorModel::vChannelPreselection(ProjectFile& project,
                                                      const SelectorRow& row) const {
    const OMCommandLineInfo& line = m_app.cmdInfo;
    if (!line.cGiven || !line.sGiven || !commandLineApplies(true))
        return none;
    const std::uint64_t start = row.start.currentId();
    if (!startIsNamed(project, start, line.s, matchFilterApplies(), "Not date time v"))
        return none;
    if (!line.nFlag && !(line.vGiven && currentText(row.device) == line.v))
        return none;
    return project.getChannelId(start, fromOneBased(line.c));
}

std::uint64_t DataSelectorModel::resultPreselection(ProjectFile& project) const {
    const OMCommandLineInfo& line = m_app.cmdInfo;
    if (!line.resGiven || line.res < 0 || !commandLineApplies(false))
        return none;
    const auto id = static_cast<std::uint64_t>(line.res);
    return project.listResults().count(id) != 0 ? id : none;
}
