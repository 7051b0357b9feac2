/*
 * Builds the column names of curve values and errors, and moves filter chains between a list of
 * pairs and the two columns of the table.
 */
#include "projectstore/storage/ResultSubTables.h"

std::string curveValueColumn(bool positive, bool ascending) {
    // The std::string makes the + a concatenation; two character pointers can't be added.
    return std::string(positive ? "pos" : "neg") + (ascending ? "_asc" : "_desc");
}

std::string curveErrorColumn(bool positive, bool ascending) {
    return "stderr_" + curveValueColumn(positive, ascending);
}

void FilterTable::getFilters(FilterList& filters) const {
    const std::vector<std::string> names = dataSet().readStrings(0, rowCount(), "name");
    const std::vector<std::uint64_t> scales =
        readColumn<std::uint64_t>("scale", h5::DataType::uint64());
    FilterList read;
    read.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        read.emplace_back(names[i], scales[i]);
    // Replaced only once complete, so a failed read leaves the caller's list unchanged.
    filters = std::move(read);
}

void FilterTable::setFilters(const FilterList& filters) {
    checkLength(filters.size(), s_length_message);
    std::vector<std::string> names;
    std::vector<std::uint64_t> scales;
    for (const auto& [name, scale] : filters) {
        names.push_back(name);
        scales.push_back(scale);
    }
    // Names go first: a refused name throws before the scales are touched.
    writableDataSet().writeStrings(0, names, "name");
    writeColumn<std::uint64_t>("scale", h5::DataType::uint64(), scales);
}
