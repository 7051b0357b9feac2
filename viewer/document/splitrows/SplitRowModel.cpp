/*
 * Keeps the chain of split rows in step with a split list reached through callbacks. The list is
 * keyed by row starts, so changing a start means removing the old entry, rewriting the cells and
 * adding the new one, in that order, because the old key can only be read from the old cells. Ends
 * are not reported by themselves; an edited end reaches the list as the start of the next row. The
 * derived class supplies the conversion between times and cell texts.
 */
#include "viewer/document/splitrows/SplitRowModel.h"

#include <exception>
#include <utility>

namespace {

// An unset callback does nothing.
SplitRowCallbacks withDefaults(SplitRowCallbacks callbacks) {
    // Filling the gaps once lets the other methods call without a check; an empty std::function
    // would throw.
    if (!callbacks.add)
        callbacks.add = [](const HighPrecisionTime&, bool, bool) {};
    if (!callbacks.removeAll)
        callbacks.removeAll = [] {};
    if (!callbacks.keep)
        callbacks.keep = [](const HighPrecisionTime&, bool, bool) {};
    if (!callbacks.remove)
        callbacks.remove = [](const HighPrecisionTime&, bool) {};
    return callbacks;
}

} // namespace

SplitRowModel::SplitRowModel(SplitRowCallbacks callbacks)
    : m_callbacks(withDefaults(std::move(callbacks))) {}

std::size_t SplitRowModel::addRow() {
    m_rows.emplace_back();
    const std::size_t index = m_rows.size() - 1;
    // With bounds 10:00 and 12:00 the first row spans both. If its end is then set to 11:00, the
    // next row runs from 11:00 to 12:00.
    const HighPrecisionTime start = index == 0 ? m_lower : getRowEnd(index - 1);
    setRow(index, start, m_upper, false);
    setKeep(index, true, false);
    // setRow and setKeep have reported this start quietly; this call repeats it with the tick set
    // and asks for the notification.
    m_callbacks.add(start, true, true);
    return m_rows.size();
}

void SplitRowModel::deleteRow(std::size_t index) {
    if (index >= m_rows.size())
        return;
    const bool last = index + 1 == m_rows.size();
    if (index == 0 && !last) {
        // Row 1 takes over the lower bound, which is also row 0's start. Row 0's entry must go
        // first, or its removal would take the new entry with it.
        removeRowSplit(1, false);
        removeRowSplit(0, false);
        setRowStart(1, m_lower, true);
    } else if (index == 0) {
        removeRowSplit(0, true);
    } else if (last) {
        // The row before now reaches the upper bound; its start, and so its entry, stays the same.
        setRowEnd(index - 1, m_upper);
        removeRowSplit(index, true);
    } else {
        removeRowSplit(index + 1, false);
        removeRowSplit(index, false);
        // The next row takes the deleted row's start, so with rows 10-11, 11-12 and 12-13,
        // deleting the middle one leaves 10-11 and 11-13.
        setRowStart(index + 1, getRowEnd(index - 1), true);
    }
    // Erased last, since the steps above use the old positions.
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
}

void SplitRowModel::deleteAllRow() {
    m_callbacks.removeAll();
    m_rows.clear();
}

void SplitRowModel::setKeep(std::size_t index, bool keep, bool notify) {
    if (index >= m_rows.size())
        return;
    m_rows[index].keep = keep;
    m_callbacks.keep(getRowStart(index), keep, notify);
}

void SplitRowModel::setRowStart(std::size_t index, const HighPrecisionTime& time, bool notify) {
    SplitRow& row = m_rows.at(index);
    // A row just appended has no cells yet, and so no entry to remove.
    if (!row.start.empty() && !row.start.front().empty()) {
        try {
            m_callbacks.remove(getRowStart(index), false);
        } catch (const std::exception&) {
            // A start that cannot be read has no entry to remove.
        }
    }
    // Must follow the removal, which reads the old start from these cells.
    row.start = cellsOf(time);
    m_callbacks.add(time, row.keep, notify);
}

void SplitRowModel::setRowEnd(std::size_t index, const HighPrecisionTime& time) {
    m_rows.at(index).end = cellsOf(time);
}

void SplitRowModel::setRow(std::size_t index, const HighPrecisionTime& start,
                           const HighPrecisionTime& end, bool notify) {
    setRowStart(index, start, notify);
    setRowEnd(index, end);
}

void SplitRowModel::setBounds(const HighPrecisionTime& lower, const HighPrecisionTime& upper,
                              int gmtOffset, bool notify) {
    m_lower = lower;
    m_upper = upper;
    m_gmtOffset = gmtOffset;
    resetRows(notify);
}

void SplitRowModel::resetRows(bool notify) {
    if (m_rows.empty()) {
        // addRow reads both bounds, so setBounds stores them before it comes here.
        addRow();
        return;
    }
    setRowEnd(m_rows.size() - 1, m_upper);
    setRowStart(0, m_lower, notify);
}

std::map<HighPrecisionTime, bool> SplitRowModel::getSplitList() const {
    std::map<HighPrecisionTime, bool> list;
    for (std::size_t index = 0; index < m_rows.size(); ++index)
        list[getRowStart(index)] = isKeep(index);
    return list;
}

bool SplitRowModel::isChronological() const {
    // A single row counts as not chronological, as there is no split to order.
    if (m_rows.size() < 2)
        return false;
    for (std::size_t index = 1; index < m_rows.size(); ++index) {
        // Equal starts pass; only a step back in time fails.
        if (getRowStart(index) < getRowStart(index - 1))
            return false;
    }
    return true;
}

bool SplitRowModel::finishEndEdit(std::size_t index, std::size_t endCell, const std::string& text) {
    // The check comes before any write, so a refused text leaves both rows and the split list
    // alone.
    if (!isValidEndText(endCell, text))
        return false;
    setChainedEnd(index, endCell, text);
    return true;
}

void SplitRowModel::setChainedEnd(std::size_t index, std::size_t endCell, const std::string& text) {
    m_rows.at(index).end.at(endCell) = text;
    const std::size_t next = index + 1;
    if (next >= m_rows.size())
        return;
    // The old start must be removed before its cell changes. If the hours go from 10 to 11, the
    // entry at 10 is removed, the cell is written and an entry at 11 is added with the row's own
    // tick.
    removeRowSplit(next, true);
    m_rows[next].start.at(endCell) = text;
    addRowSplit(next);
}

void SplitRowModel::removeRowSplit(std::size_t index, bool notify) {
    if (index < m_rows.size())
        m_callbacks.remove(getRowStart(index), notify);
}

void SplitRowModel::addRowSplit(std::size_t index) {
    if (index < m_rows.size())
        m_callbacks.add(getRowStart(index), isKeep(index), true);
}
