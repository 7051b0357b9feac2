#pragma once

#include "platform/h5/Location.h"
#include "projectstore/storage/ChannelDataTable.h"
#include "projectstore/storage/ChannelOverloadTable.h"

#include <cstdint>
#include <string>
#include <vector>

// Creating, opening and copying the two datasets of a start's time series,
// "data" and "overload", in the start's group /timeseries/<status id>
// (which the caller creates). Both have a fixed length of one row per
// sample, chunks of 1000 rows (or of the sample count when smaller),
// shuffle then deflate 9, and are used with the chunk cache off. Their
// channel members are in the order given; a start with no samples gets
// datasets that can grow.

// "data": "pps" then one double per channel, by natural alignment, with an
// empty "OriginalFile".
ChannelDataTable createChannelDataTable(h5::Location& location, const std::string& name,
                                        const std::vector<std::uint64_t>& channels,
                                        std::uint64_t nSample);
// "overload": one boolean per channel, with the hint that it gets no
// attributes.
ChannelOverloadTable createChannelOverloadTable(h5::Location& location, const std::string& name,
                                                const std::vector<std::uint64_t>& channels,
                                                std::uint64_t nSample);

ChannelDataTable openChannelDataTable(const h5::Location& location, const std::string& name);
ChannelOverloadTable openChannelOverloadTable(const h5::Location& location,
                                              const std::string& name);

// An HDF5 object copy of the source's dataset (stored type, chunks, filters
// and attributes kept), opened.
ChannelDataTable copyChannelDataTable(const ChannelDataTable& source, h5::Location& location,
                                      const std::string& name);
ChannelOverloadTable copyChannelOverloadTable(const ChannelOverloadTable& source,
                                              h5::Location& location, const std::string& name);
