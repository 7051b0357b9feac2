#pragma once

#include "platform/h5/CompoundType.h"
#include "projectstore/storage/ParallelDeflate.h"
#include "projectstore/storage/ResultDataGroupFiles.h"

#include <exception>
#include <tuple>
#include <vector>

// A new result's data group made ready to be stored: its contents, and the
// rows of its chunked sub-datasets laid out as their records, with the
// chunks that the sub-datasets' filters make of them.
struct PreparedResultData {
    ResultDataContents contents;
    DeflatedRows polarization;
    DeflatedRows curves;
    DeflatedRows vStack;
    DeflatedRows iStack;
    DeflatedRows stamps;
};

// A result's data group prepared to be stored, or what failed preparing it.
struct PreparedResult {
    PreparedResultData data;
    std::exception_ptr failure;
};

// Prepares the data groups of new results away from the file, on any
// number of threads at once: the records' memory types are built when the
// object is built, and the chunks are made as ResultDataGroupFiles creates
// the sub-datasets (chunks of min(1000, rows) rows, shuffle then deflate
// 9), deflated on the calling thread.
class ResultDataPreparer {
public:
    ResultDataPreparer();

    PreparedResultData prepare(ResultDataContents contents) const;

private:
    template <class Record> DeflatedRows deflated(const std::vector<Record>& rows) const;

    template <class Record> struct MemoryType {
        h5::CompoundType type;
    };
    std::tuple<MemoryType<Project_Curve_t>, MemoryType<Project_Polarization_t>,
               MemoryType<Project_Stack_t>, MemoryType<Project_stack_sample_t>>
        m_types;
};
