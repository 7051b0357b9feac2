#pragma once

#include <vector>

// The value and the error member that one polarity (positive or negative)
// and phase (ascending or descending) of a result has in the rows of its
// curves and of its polarization windows.
template <class Row> struct PhaseColumns {
    double Row::*value;
    double Row::*error;

    static PhaseColumns of(bool positive, bool ascending) {
        if (positive)
            return ascending ? PhaseColumns{&Row::pos_asc, &Row::stderr_pos_asc}
                             : PhaseColumns{&Row::pos_desc, &Row::stderr_pos_desc};
        return ascending ? PhaseColumns{&Row::neg_asc, &Row::stderr_neg_asc}
                         : PhaseColumns{&Row::neg_desc, &Row::stderr_neg_desc};
    }
};

// One member of every row, in row order.
template <class Row>
std::vector<double> columnOf(const std::vector<Row>& rows, double Row::*member) {
    std::vector<double> column;
    column.reserve(rows.size());
    for (const Row& row : rows)
        column.push_back(row.*member);
    return column;
}
