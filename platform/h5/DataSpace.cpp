/*
 * Creates the dataspaces that shape datasets and attributes, reads their extents back and selects
 * rows in them. Both extent getters go through onlyDimension(), which enforces the single
 * dimension, while elementCount() works for scalars too.
 */
#include "platform/h5/DataSpace.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"

namespace h5 {

DataSpace DataSpace::scalar() {
    return DataSpace(checked<DataSpaceException>("cannot create a scalar dataspace",
                                                 [] { return H5Screate(H5S_SCALAR); }));
}

DataSpace DataSpace::rows(std::uint64_t rows, std::uint64_t maximumRows) {
    const hsize_t current = rows;
    const hsize_t maximum = maximumRows;
    return DataSpace(checked<DataSpaceException>("cannot create a dataspace of rows", [&] {
        return H5Screate_simple(1, &current, &maximum);
    }));
}

DataSpace DataSpace::fixedRows(std::uint64_t rows) {
    return DataSpace::rows(rows, rows);
}

DataSpace::Dimension DataSpace::onlyDimension() const {
    const auto lock = lockLibrary();
    // A scalar has 0 dimensions and a failure gives a negative number, so both are refused. The
    // test must come first: the next call writes one value per dimension, and `dimension` has room
    // for one.
    if (H5Sget_simple_extent_ndims(id()) != 1)
        throw DataSpaceException(failureText("the dataspace is not one-dimensional"));
    Dimension dimension;
    if (H5Sget_simple_extent_dims(id(), &dimension.current, &dimension.maximum) < 0)
        throw DataSpaceException(failureText("cannot read the dimension of a dataspace"));
    return dimension;
}

std::uint64_t DataSpace::extent() const {
    return onlyDimension().current;
}

std::uint64_t DataSpace::maximumExtent() const {
    return onlyDimension().maximum;
}

std::uint64_t DataSpace::elementCount() const {
    return static_cast<std::uint64_t>(
        checked<DataSpaceException>("cannot count the elements of a dataspace",
                                    [&] { return H5Sget_simple_extent_npoints(id()); }));
}

// Replaces any earlier selection. The null stride and block both mean 1, so first 10 and count 3
// select rows 10, 11 and 12.
void DataSpace::selectRows(std::uint64_t first, std::uint64_t count) {
    const hsize_t start = first;
    const hsize_t rows = count;
    checked<DataSpaceException>("cannot select rows", [&] {
        return H5Sselect_hyperslab(id(), H5S_SELECT_SET, &start, nullptr, &rows, nullptr);
    });
}

} // namespace h5
