#pragma once

#include "platform/h5/Object.h"

#include <cstdint>

namespace h5 {

// The shape of a dataset or attribute: a scalar, or one dimension of rows
// with a maximum (possibly unlimited). A selection of rows says which rows
// a read or write touches.
class DataSpace : public Object {
public:
    using Object::Object;

    static constexpr std::uint64_t s_unlimited = H5S_UNLIMITED;

    static DataSpace scalar();
    // `rows` rows that can grow to `maximumRows` (s_unlimited for no limit).
    static DataSpace rows(std::uint64_t rows, std::uint64_t maximumRows);
    // `rows` rows for good.
    static DataSpace fixedRows(std::uint64_t rows);

    // The current and the maximum number of rows of a one-dimensional space;
    // throws DataSpaceException for any other rank.
    std::uint64_t extent() const;
    std::uint64_t maximumExtent() const;
    // The number of elements: 1 for a scalar, the product of the dimensions otherwise.
    std::uint64_t elementCount() const;

    // Selects rows first .. first + count - 1 alone.
    void selectRows(std::uint64_t first, std::uint64_t count);

private:
    struct Dimension {
        hsize_t current = 0;
        hsize_t maximum = 0;
    };
    Dimension onlyDimension() const;
};

} // namespace h5
