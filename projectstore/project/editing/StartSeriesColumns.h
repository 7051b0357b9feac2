#pragma once

#include "platform/h5/Group.h"
#include "projectstore/storage/ChannelDataTable.h"
#include "projectstore/storage/ChannelOverloadTable.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// Some channels of a start's stored time series: its two datasets, and the
// channel indices taken from them.
struct SeriesColumns {
    const ChannelDataTable& data;
    const ChannelOverloadTable& overload;
    std::set<std::uint64_t> channels;
};

// Creates in `start` a "data" of dataRows rows and an "overload" of
// overloadRows rows, under the names given, for the channels of every part
// (at least one) in ascending index, and fills them one column at a time:
// the "OriginalFile" and the PPS flags of the first part's data, then the
// samples and the overload flags of each channel from its part. A column of
// another length than its new dataset fails with the dataset's
// std::length_error.
void copySeriesColumns(h5::Group& start, const std::string& dataName,
                       const std::string& overloadName, const std::vector<SeriesColumns>& parts,
                       std::uint64_t dataRows, std::uint64_t overloadRows);
