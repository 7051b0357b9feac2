/*
 * Defines H5Dread and H5Dread_chunk anew: each call works out how many rows it asks for, adds them
 * to the total of the dataset's path, and then goes on to the HDF5 library's function of the same
 * name. Readers on different threads share one table of totals behind a mutex.
 */
#include "DataSetReadCounter.h"

#include <algorithm>
#include <array>
#include <dlfcn.h>
#include <hdf5.h>
#include <mutex>
#include <stdexcept>

namespace datasetreads {
namespace {

std::mutex s_mutex;
std::map<std::string, std::uint64_t> s_rows;

// The library's own function of that name, past this program's.
template <class Function> Function library(const char* name) {
    // RTLD_NEXT skips the definitions below; a plain lookup could return them, and the forwarding
    // would call itself without end.
    void* found = dlsym(RTLD_NEXT, name);
    if (found == nullptr)
        throw std::logic_error(std::string("no ") + name + " in the HDF5 library");
    return reinterpret_cast<Function>(found);
}

std::string pathOf(hid_t dataSet) {
    std::array<char, 512> name{};
    if (H5Iget_name(dataSet, name.data(), name.size()) < 0)
        return "?";
    return name.data();
}

hsize_t rowsOf(hid_t dataSet) {
    const hid_t space = H5Dget_space(dataSet);
    const hssize_t points = H5Sget_simple_extent_npoints(space);
    H5Sclose(space);
    return points < 0 ? 0 : static_cast<hsize_t>(points);
}

hsize_t chunkRowsOf(hid_t dataSet) {
    const hid_t creation = H5Dget_create_plist(dataSet);
    hsize_t rows = 0;
    // Asks for the first dimension only; a dataset that is not chunked fails here and gives zero.
    if (H5Pget_chunk(creation, 1, &rows) < 0)
        rows = 0;
    H5Pclose(creation);
    return rows;
}

void count(hid_t dataSet, std::uint64_t rows) {
    const std::string path = pathOf(dataSet);
    const std::lock_guard lock(s_mutex);
    s_rows[path] += rows;
}

} // namespace

std::map<std::string, std::uint64_t> rowsRead() {
    const std::lock_guard lock(s_mutex);
    return s_rows;
}

void reset() {
    const std::lock_guard lock(s_mutex);
    s_rows.clear();
}

} // namespace datasetreads

extern "C" herr_t H5Dread(hid_t dataSet, hid_t memoryType, hid_t memorySpace, hid_t fileSpace,
                          hid_t transfer, void* buffer) {
    using Read = herr_t (*)(hid_t, hid_t, hid_t, hid_t, hid_t, void*);
    static const Read read = datasetreads::library<Read>("H5Dread");
    // H5S_ALL is a marker and not a dataspace, so the dataset's own extent is counted in its
    // place.
    const hssize_t selected = fileSpace == H5S_ALL
                                  ? static_cast<hssize_t>(datasetreads::rowsOf(dataSet))
                                  : H5Sget_select_npoints(fileSpace);
    // Counted before the read, so a read that fails counts too.
    datasetreads::count(dataSet, selected < 0 ? 0 : static_cast<std::uint64_t>(selected));
    return read(dataSet, memoryType, memorySpace, fileSpace, transfer, buffer);
}

extern "C" herr_t H5Dread_chunk(hid_t dataSet, hid_t transfer, const hsize_t* offset,
                                uint32_t* filters, void* buffer) {
    using ReadChunk = herr_t (*)(hid_t, hid_t, const hsize_t*, uint32_t*, void*);
    static const ReadChunk read = datasetreads::library<ReadChunk>("H5Dread_chunk");
    const hsize_t rows = datasetreads::rowsOf(dataSet);
    const hsize_t chunkRows = datasetreads::chunkRowsOf(dataSet);
    // The last chunk may reach past the end: with 100 rows in chunks of 64, the chunk at 64 counts
    // 36. An offset at or past the end counts zero, which also keeps the unsigned subtraction from
    // wrapping.
    datasetreads::count(dataSet, offset[0] < rows ? std::min(chunkRows, rows - offset[0]) : 0);
    return read(dataSet, transfer, offset, filters, buffer);
}
