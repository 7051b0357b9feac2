#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Where the split rows report each change of a row's start or Keep tick:
// the document's split list of the window's side.
struct SplitRowCallbacks {
    std::function<void(const HighPrecisionTime& start, bool keep, bool notify)> add;
    std::function<void()> removeAll;
    std::function<void(const HighPrecisionTime& start, bool keep, bool notify)> keep;
    std::function<void(const HighPrecisionTime& start, bool notify)> remove;
};

// One span of the starts being split: its Keep tick and the texts of its
// start and end cells, in the kind's cell order.
struct SplitRow {
    bool keep = false;
    std::vector<std::string> start;
    std::vector<std::string> end;
};

// The rows of the split grid without the grid. The rows are chained: the
// first starts at the lower bound, the last ends at the upper bound, and
// every other row starts where the row before ends. A time lives only in
// the texts of the cells, so a row's start and end are read back from
// them; the two kinds differ in how a time is written to and read from its
// cells and in which end texts they accept.
class SplitRowModel {
public:
    explicit SplitRowModel(SplitRowCallbacks callbacks);
    virtual ~SplitRowModel() = default;
    SplitRowModel(const SplitRowModel&) = delete;
    SplitRowModel& operator=(const SplitRowModel&) = delete;

    std::size_t rowCount() const { return m_rows.size(); }
    const SplitRow& row(std::size_t index) const { return m_rows.at(index); }

    // Appends a row from the end of the row before (the lower bound for the
    // first row) to the upper bound, Keep ticked; the row count.
    std::size_t addRow();
    // Removes the row and hands its span to a neighbour: the next row, or
    // the row before for the last row.
    void deleteRow(std::size_t index);
    // Empties the grid and the document's list.
    void deleteAllRow();

    // Nothing for a row past the end.
    void setKeep(std::size_t index, bool keep, bool notify);
    bool isKeep(std::size_t index) const { return m_rows.at(index).keep; }

    void setRowStart(std::size_t index, const HighPrecisionTime& time, bool notify);
    void setRowEnd(std::size_t index, const HighPrecisionTime& time);
    void setRow(std::size_t index, const HighPrecisionTime& start, const HighPrecisionTime& end,
                bool notify);
    HighPrecisionTime getRowStart(std::size_t index) const {
        return timeOf(m_rows.at(index).start);
    }
    HighPrecisionTime getRowEnd(std::size_t index) const { return timeOf(m_rows.at(index).end); }

    // Stores the bounds and the display offset, then rewrites the first
    // row's start and the last row's end (an empty grid gets one row).
    void setBounds(const HighPrecisionTime& lower, const HighPrecisionTime& upper, int gmtOffset,
                   bool notify);
    const HighPrecisionTime& getLowerBound() const { return m_lower; }
    const HighPrecisionTime& getUpperBound() const { return m_upper; }
    int getGmtOffset() const { return m_gmtOffset; }

    // Row start -> Keep; a later row with the same start overwrites.
    std::map<HighPrecisionTime, bool> getSplitList() const;
    // At least two rows, none starting before the row above it.
    bool isChronological() const;

    // Whether a typed character may enter the end cell.
    virtual bool acceptsCharacter(std::size_t endCell, char character) const = 0;
    // Ends an edit of a row's end cell: false, changing nothing, when the
    // text is refused (the "not valid number" message); else the text goes
    // into the cell and into the next row's start cell.
    bool finishEndEdit(std::size_t index, std::size_t endCell, const std::string& text);

protected:
    virtual std::vector<std::string> cellsOf(const HighPrecisionTime& time) const = 0;
    virtual HighPrecisionTime timeOf(const std::vector<std::string>& cells) const = 0;
    virtual bool isValidEndText(std::size_t endCell, const std::string& text) const = 0;

    // Writes the text into the row's end cell and, between the removal and
    // the new entry of the next row's start in the document's list, into
    // the next row's start cell.
    void setChainedEnd(std::size_t index, std::size_t endCell, const std::string& text);

private:
    void resetRows(bool notify);
    void removeRowSplit(std::size_t index, bool notify);
    void addRowSplit(std::size_t index);

    SplitRowCallbacks m_callbacks;
    std::vector<SplitRow> m_rows;
    HighPrecisionTime m_lower;
    HighPrecisionTime m_upper;
    int m_gmtOffset = 0;
};
