/*
 * Changes the list of owned records and keeps the result view in step with it. Records enter and
 * leave as unique_ptr, so ownership is always explicit, and null records and bad positions are
 * rejected before the list changes. Replacing by key ends in replacing by index, which in turn
 * falls back on appending. Merging also has to renumber the name indexes, because they are
 * positions in the header's lists.
 */
#include "commonkit/FileUtilities.h"
#include "recorderloader/binx/BINX_File.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// Adding, taking out, replacing and merging the records of a file.

namespace {

// Passes ownership through, so the check can wrap an argument and throw before the list is
// touched.
std::unique_ptr<BINX_Data> checkedRecord(std::unique_ptr<BINX_Data> record) {
    if (!record)
        throw std::invalid_argument("no BINX record");
    return record;
}

// All six fields must be equal; measured values and name indexes play no part.
bool haveSameKey(const BinxRecord& a, const BinxRecord& b) {
    return a.keyText1 == b.keyText1 && a.keyText2 == b.keyText2 && a.vStartDate == b.vStartDate &&
           a.iStartDate == b.iStartDate && a.vChannel == b.vChannel && a.iChannel == b.iChannel;
}

// A negative index refers to no name and stays as it is. With a shift of 5, index 2 becomes 7 and
// -1 remains -1.
void shiftNameIndex(std::int32_t& index, std::size_t shift) {
    if (index >= 0)
        index = static_cast<std::int32_t>(static_cast<std::size_t>(index) + shift);
}

// Duplicates are kept on purpose: dropping one would move the later names and break the shifted
// indexes.
void append(std::vector<std::string>& names, const std::vector<std::string>& others) {
    names.insert(names.end(), others.begin(), others.end());
}

} // namespace

BINX_Data& BINX_File::recordAt(std::size_t position) {
    // Positions start at 0, so with 3 records position 3 already fails, with the text "3 > size
    // m_tab_measure (=3)".
    if (position >= m_tab_measure.size())
        throw std::out_of_range(std::to_string(position) + " > size m_tab_measure (=" +
                                std::to_string(m_tab_measure.size()) + ")");
    return *m_tab_measure[position];
}

void BINX_File::setIabPathIndex(std::size_t position, std::int32_t index) {
    recordAt(position).record.iNameIndex = index;
}

void BINX_File::setVmnPathIndex(std::size_t position, std::int32_t index) {
    recordAt(position).record.vNameIndex = index;
}

void BINX_File::setProjectPathIndex(std::size_t position, std::int32_t index) {
    recordAt(position).record.projectNameIndex = index;
}

void BINX_File::addData(std::unique_ptr<BINX_Data> record) {
    m_tab_measure.push_back(checkedRecord(std::move(record)));
    refreshResults();
}

std::unique_ptr<BINX_Data> BINX_File::removeData(std::size_t index) {
    // Called for its range check alone, which must come before the element is accessed.
    recordAt(index);
    // Moved out before the erase, which would otherwise destroy the record.
    std::unique_ptr<BINX_Data> removed = std::move(m_tab_measure[index]);
    m_tab_measure.erase(m_tab_measure.begin() + static_cast<std::ptrdiff_t>(index));
    refreshResults();
    return removed;
}

std::unique_ptr<BINX_Data> BINX_File::replaceData(std::size_t index,
                                                  std::unique_ptr<BINX_Data> record) {
    record = checkedRecord(std::move(record));
    if (index >= m_tab_measure.size()) {
        addData(std::move(record));
        return nullptr;
    }
    // After the swap the parameter owns the former record, which is handed back to the caller.
    std::swap(m_tab_measure[index], record);
    refreshResults();
    return record;
}

std::unique_ptr<BINX_Data> BINX_File::replaceData(std::unique_ptr<BINX_Data> record) {
    // The null check comes first because the search below dereferences the record.
    record = checkedRecord(std::move(record));
    const auto found = std::find_if(m_tab_measure.begin(), m_tab_measure.end(),
                                    [&](const std::unique_ptr<BINX_Data>& held) {
                                        return haveSameKey(held->record, record->record);
                                    });
    // When no key matches, the distance equals the record count, so the overload above appends the
    // record and answers null.
    return replaceData(static_cast<std::size_t>(found - m_tab_measure.begin()), std::move(record));
}

void BINX_File::addBinxFile(BINX_File* other) {
    if (!other)
        return;
    if (other == this)
        throw std::invalid_argument("cannot merge a BINX file into itself");
    // The folder is settled before names are appended, because hasNames must judge this file's own
    // names. If neither file has names, the folder stays unchanged.
    if (hasNames())
        setFolderPath(CommonKit::getCommonPath(other->m_folder_path, m_folder_path));
    else if (other->hasNames())
        setFolderPath(other->m_folder_path);
    // Both sizes are taken before appending. With 3 recorder names here, the other file's name 1
    // ends up at position 4.
    const std::size_t recorderShift = m_header.recorderNames.size();
    const std::size_t projectShift = m_header.projectNames.size();
    append(m_header.recorderNames, other->m_header.recorderNames);
    append(m_header.projectNames, other->m_header.projectNames);
    for (std::unique_ptr<BINX_Data>& moved : other->m_tab_measure) {
        shiftNameIndex(moved->record.iNameIndex, recorderShift);
        shiftNameIndex(moved->record.vNameIndex, recorderShift);
        shiftNameIndex(moved->record.projectNameIndex, projectShift);
        m_tab_measure.push_back(std::move(moved));
    }
    // Moving left null pointers behind, so they are cleared and the other file's view is rebuilt.
    // Its header names and folder remain.
    other->m_tab_measure.clear();
    other->refreshResults();
    refreshResults();
}
