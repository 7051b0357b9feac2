#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/DataSet.h"

#include <cstdint>
#include <span>

// Reads rows `first` .. first + rows.size() / row size - 1 of a dataset of
// the project file into `rows`, laid out as `rowType`, as
// h5::DataSet::readRowBlock reads them. When the dataset's filters are
// shuffle then deflate, as every chunked dataset of the project file has
// them, and its members are stored as `rowType` has them, only the stored
// chunks are read under HDF5's lock: they are inflated, unshuffled and
// converted past it by the chunk team, each chunk into rows of its own, so
// that the rows are the same bytes whatever the number of threads. Other rows HDF5 reads itself.
void readRowBlock(const h5::DataSet& dataSet, std::uint64_t first, std::span<std::uint8_t> rows,
                  const h5::CompoundType& rowType);
