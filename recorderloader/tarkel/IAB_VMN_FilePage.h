#pragma once

#include "recorderloader/tarkel/IAB_VMN_PageHeader.h"
#include "recorderloader/tarkel/IAB_VMN_RawPage.h"

#include <cstdint>
#include <memory>

// A decoded page of a Tarkel recording: its page header and whether it was
// read whole. The kinds derive from it: IAB_VMN_FileHeader ('C'),
// IAB_VMN_FileData ('R') and IAB_VMN_FileDummy (any other ctrl).
class IAB_VMN_FilePage {
public:
    IAB_VMN_FilePage(const IAB_VMN_PageHeader& header, bool complete);
    IAB_VMN_FilePage(const IAB_VMN_FilePage&) = default;
    IAB_VMN_FilePage(IAB_VMN_FilePage&&) = default;
    IAB_VMN_FilePage& operator=(const IAB_VMN_FilePage&) = default;
    IAB_VMN_FilePage& operator=(IAB_VMN_FilePage&&) = default;
    virtual ~IAB_VMN_FilePage() = default;

    const IAB_VMN_PageHeader& get_header() const { return m_header; }
    bool get_complete() const { return m_complete; }

    // Decodes the page header (the date rule as IAB_VMN_PageHeader says,
    // with `now` in whole seconds since 1970 UTC) and builds the page of its
    // kind. An unknown ctrl is logged as a warning and gives a dummy page.
    static std::unique_ptr<IAB_VMN_FilePage> buildPage(const IAB_VMN_RawPage& page, bool complete,
                                                       bool applyDateRule, std::int64_t now);

private:
    IAB_VMN_PageHeader m_header;
    bool m_complete;
};
