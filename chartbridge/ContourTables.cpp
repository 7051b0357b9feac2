/*
 * Lays a sorted list of points out as the rectangular tables a contour chart needs. rowsOf cuts
 * the list into rows, warnOfUnevenRows reports differing lengths, and contourTables copies the
 * rows into tables of one common width, padding the short ones.
 */
#include "chartbridge/ContourTables.h"

#include "journal/Journal.h"

#include <algorithm>
#include <span>

namespace contour {

namespace {

// The spans point into the grid passed in, which must outlive them and keep its size.
std::vector<std::span<const spacial::Coords>> rowsOf(const std::vector<spacial::Coords>& grid) {
    std::vector<std::span<const spacial::Coords>> rows;
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= grid.size(); ++i) {
        // The end test comes first, so grid[i] is not read past the last point; it also closes the
        // last row. For y values 1, 1, 2 the rows hold two points and one.
        if (i == grid.size() || grid[i].y > grid[i - 1].y) {
            rows.emplace_back(grid.data() + begin, i - begin);
            begin = i;
        }
    }
    return rows;
}

void warnOfUnevenRows(const std::vector<std::span<const spacial::Coords>>& rows) {
    std::size_t longest = rows.empty() ? 0 : rows.front().size();
    for (const auto& row : rows) {
        if (row.size() != longest) {
            Journal::warning() << "all line do not contains same point number" << std::endl;
        }
        longest = std::max(longest, row.size());
    }
}

} // namespace

chart::ContourData contourTables(const std::vector<spacial::Coords>& grid) {
    const std::vector<std::span<const spacial::Coords>> rows = rowsOf(grid);
    warnOfUnevenRows(rows);
    chart::ContourData data;
    data.rows = static_cast<unsigned>(rows.size());
    for (const auto& row : rows) {
        data.columns = std::max(data.columns, static_cast<unsigned>(row.size()));
    }
    const std::size_t cells = static_cast<std::size_t>(data.rows) * data.columns;
    const auto null = static_cast<float>(chart::s_null_value);
    data.x.assign(cells, null);
    data.y.assign(cells, null);
    data.value.assign(cells, null);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool lastRow = r + 1 == rows.size();
        const std::size_t filled = lastRow ? rows[r].size() : data.columns;
        for (std::size_t c = 0; c < filled; ++c) {
            // The capped index repeats the last point: a row of 3 in 5 columns reads 0, 1, 2, 2,
            // 2. rowsOf makes no empty row, so size() - 1 cannot wrap.
            const spacial::Coords& point = rows[r][std::min(c, rows[r].size() - 1)];
            const std::size_t cell = r * data.columns + c;
            data.x[cell] = static_cast<float>(point.x);
            data.y[cell] = static_cast<float>(point.y);
            data.value[cell] = static_cast<float>(point.value);
        }
    }
    return data;
}

} // namespace contour
