#pragma once

#include <utility>

// A table with its row lookup and its cache in view, for the tests.
template <class Table> class TableProbe : public Table {
public:
    explicit TableProbe(Table table) : Table(std::move(table)) {}

    using Table::cacheEntries;
    using Table::getIdIndex;
};
