/*
 * Keeps the Keep checks of device rows and start rows in step, holds the row selection and
 * supplies the grid's texts. Rows are only appended, so a row's position serves as its key in
 * m_deviceRows and m_startRows, the maps that tie rows to ids. A change on a device row is passed
 * down to its starts, a change on a start row up to its device, and then the kept status ids are
 * reported. Callers add a device, then its starts, then call updateDeviceCheck(), because adding
 * rows leaves the device's check at unchecked.
 */
#include "viewer/document/startlist/StartListModel.h"

#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "viewer/document/startlist/StartListTexts.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <algorithm>
#include <exception>
#include <string_view>

namespace {

// Exists for the side effect of its constructor: the one static object below registers the English
// texts during static initialisation.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_startListTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

// The names of the device types, by DeviceType_t value.
constexpr std::string_view s_deviceTypeNames[] = {
    "Unknown",      "I-Tarkel",        "V-Tarkel",    "Samrel",     "Velst",
    "Samrel Quosh", "Velst Quosh",     "VOMA",        "QVT",        "Samrel R2",
    "QM7",          "Samrel kippel",   "Velst 10",    "Velst 6 20", "Velst 6",
    "Samrel V9",    "Samrel Pemo 1 1", "Samrel Pemo", "Samrel Pro", "Tavon",
    "QERL 3200",    "QERL 6000",       "QERL 12000"};

// Goes through a wide string because a first letter such as "é" takes two bytes in UTF-8 and
// cannot be changed as a single char.
std::string upperFirst(const std::string& text) {
    std::wstring wide = CommonKit::utf8_decode(text);
    CommonKit::upperFirstLetter(wide);
    return CommonKit::utf8_encode(wide);
}

} // namespace

StartListModel::StartListModel(StartNumberCallback startNumber, KeptStartsCallback keptStarts)
    : m_startNumber(std::move(startNumber)), m_keptStarts(std::move(keptStarts)) {}

// Returns the new row count, so the index of the added row is the returned value minus 1.
long StartListModel::appendRow(Row row) {
    m_rows.push_back(std::move(row));
    return rowCount();
}

long StartListModel::addDeviceRow(std::uint64_t deviceId, const std::string& name,
                                  DeviceType_t type) {
    // The count before the append is the index the new row will get, so the map entry must be
    // written first.
    m_deviceRows[rowCount()] = deviceId;
    return appendRow({unchecked, type, name, ""});
}

long StartListModel::addStartRow(bool kept, std::uint64_t deviceId, const std::string& name,
                                 DeviceType_t type, std::uint64_t statusId,
                                 const std::string& label) {
    m_startRows[rowCount()] = {deviceId, statusId};
    return appendRow({kept ? checked : unchecked, type, name, label});
}

// Uses at(), so an index outside the grid throws std::out_of_range; a negative one turns into a
// huge value and throws too.
void StartListModel::setRowCheck(long index, int value) {
    m_rows.at(static_cast<std::size_t>(index)).check = value;
}

void StartListModel::setStartsOfDevice(long deviceRow) {
    const std::uint64_t device = m_deviceRows.at(deviceRow);
    // Reads the check from the device row itself, so callers must set that row first.
    const int value = row(deviceRow).check != unchecked ? checked : unchecked;
    for (const auto& [startRow, ids] : m_startRows) {
        if (ids.first == device)
            setRowCheck(startRow, value);
    }
}

void StartListModel::updateDeviceCheck(long deviceRow) {
    const std::uint64_t device = m_deviceRows.at(deviceRow);
    bool any = false;
    // Starts as true for the "and" below. A device without starts still ends unchecked, because
    // `any` is tested first.
    bool all = true;
    for (const auto& [startRow, ids] : m_startRows) {
        if (ids.first != device)
            continue;
        const bool kept = row(startRow).check != unchecked;
        any = any || kept;
        all = all && kept;
    }
    // With starts 1, 0, 1 `any` is true and `all` false, which gives mixed; 1, 1, 1 gives checked
    // and 0, 0, 0 unchecked.
    setRowCheck(deviceRow, !any ? unchecked : all ? checked : mixed);
}

void StartListModel::updateDeviceOfStart(long startRow) {
    const std::uint64_t device = m_startRows.at(startRow).first;
    // The map is keyed by row, so the device id is searched among the values. A start whose device
    // has no row is left without an update.
    const auto deviceRow =
        std::find_if(m_deviceRows.begin(), m_deviceRows.end(),
                     [device](const auto& entry) { return entry.second == device; });
    if (deviceRow != m_deviceRows.end())
        updateDeviceCheck(deviceRow->first);
}

void StartListModel::clickCheck(long index, int value) {
    try {
        if (isDeviceRow(index)) {
            // A click never leaves a device mixed.
            setRowCheck(index, value == mixed ? unchecked : value);
            setStartsOfDevice(index);
        } else {
            // An index outside the grid is not a device row, so it arrives here and throws before
            // anything has changed.
            setRowCheck(index, value);
            updateDeviceOfStart(index);
        }
        // Inside the try block, so an exception from the callback is logged as well; the checks
        // set above stay as they are.
        reportKeptStarts();
    } catch (const std::exception& error) {
        Journal::error() << "StartListCtrl::OnCellTypeNotify"
                         << " : " << error.what() << std::endl;
    }
}

void StartListModel::checkSelection(bool check) {
    const int value = check ? checked : unchecked;
    // Rows are visited in ascending order. A device and its own starts may both be selected, which
    // does no harm since they receive the same value.
    for (const long index : m_selected) {
        setRowCheck(index, value);
        if (isDeviceRow(index))
            setStartsOfDevice(index);
        else
            updateDeviceOfStart(index);
    }
    // One report for the whole selection, after the last row, so the receiver does not see
    // intermediate states.
    reportKeptStarts();
}

void StartListModel::selectStartIndex(long long startIndex) {
    if (startIndex < 0 || !m_startNumber)
        return;
    const auto statuses = m_startNumber(static_cast<std::uint64_t>(startIndex));
    std::set<long> rows;
    for (const auto& [startRow, ids] : m_startRows) {
        const auto device = statuses.find(ids.first);
        // Matches device and status together. A device missing from the answer, or listed with an
        // empty set, contributes no row.
        if (device != statuses.end() && device->second.contains(ids.second))
            rows.insert(startRow);
    }
    // Replaces the former selection, even with an empty one when no start has that index.
    m_selected = std::move(rows);
    reportKeptStarts();
}

void StartListModel::clickRow(long index, bool shift, bool control) {
    // Tested first, so a click on a selected row unselects it whatever keys are held.
    if (m_selected.contains(index)) {
        m_selected.erase(index);
    } else if (shift && m_multipleSelection && !m_selected.empty()) {
        // The range runs from the smallest selected row to the clicked one: {3, 7} and a click on
        // 5 give 3 to 5, and 7 is dropped. Both ends are taken before the clear, which would
        // invalidate begin().
        const long first = std::min(*m_selected.begin(), index);
        const long last = std::max(*m_selected.begin(), index);
        m_selected.clear();
        for (long row = first; row <= last; ++row)
            m_selected.insert(row);
    } else {
        if (!control)
            m_selected.clear();
        m_selected.insert(index);
    }
}

void StartListModel::selectAllRow() {
    m_selected.clear();
    for (long index = 0; index < rowCount(); ++index)
        m_selected.insert(index);
}

std::set<std::uint64_t> StartListModel::getKeptStatusIds() const {
    std::set<std::uint64_t> kept;
    for (const auto& [startRow, ids] : m_startRows) {
        if (row(startRow).check != unchecked)
            kept.insert(ids.second);
    }
    return kept;
}

void StartListModel::reportKeptStarts() {
    if (m_keptStarts)
        m_keptStarts(getKeptStatusIds());
}

std::optional<std::string> StartListModel::deviceTypeHint(DeviceType_t type) {
    // A negative value becomes a very large one here, so the single upper bound rejects it too.
    const auto value = static_cast<std::size_t>(type);
    if (value >= std::size(s_deviceTypeNames))
        return std::nullopt;
    return std::string(s_deviceTypeNames[value]);
}

// The order is that of the grid's columns: keep, type, device, start.
std::vector<std::string> StartListModel::headings(AppLanguage language) {
    return {upperFirst(viewerText(language, findStringEntry(s_startListTexts, 278))),
            upperFirst(viewerText(language, findStringEntry(s_startListTexts, 211))),
            upperFirst(viewerText(language, findStringEntry(s_startListTexts, 207))),
            upperFirst(viewerText(language, findStringEntry(s_startListTexts, 96)))};
}

std::vector<std::pair<StartListModel::MenuCommand, std::string>>
StartListModel::menuItems(AppLanguage language) {
    // The "..." is added here and is not part of the stored text.
    return {
        {MenuCommand::CheckSelection, viewerText(language, findStringEntry(s_startListTexts, 290))},
        {MenuCommand::UncheckSelection,
         viewerText(language, findStringEntry(s_startListTexts, 291))},
        {MenuCommand::SelectAll, viewerText(language, findStringEntry(s_startListTexts, 292))},
        {MenuCommand::SelectStartNumber,
         viewerText(language, findStringEntry(s_startListTexts, 300)) + "..."}};
}
