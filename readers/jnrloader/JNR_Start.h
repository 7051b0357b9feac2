#pragma once

#include "readers/jnrloader/JNR_FileData.h"
#include "readers/jnrloader/JNR_FileHeader.h"

#include <optional>
#include <vector>

// One start of a JNR file: its start header, its data records in order and,
// when the unit closed the start normally, its footer.
//
// A start is resumed when the unit's recording broke in its sample
// numbering and this start holds the records after the break: its header is
// a copy of the start before it, its records are numbered on from wherever
// the unit went on, and its time is that of its first record.
struct JNR_Start {
    JNR_FileHeader header;
    std::vector<JNR_FileData> data;
    std::optional<JNR_FileHeader> footer;
    bool resumed = false;

    // The footer when there is one, else the start header.
    const JNR_FileHeader& get_header() const { return footer ? *footer : header; }
    const std::vector<JNR_FileData>& get_data() const { return data; }
    bool has_footer() const { return footer.has_value(); }
};
