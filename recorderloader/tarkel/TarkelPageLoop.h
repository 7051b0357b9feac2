#pragma once

#include "commonkit/ProgressCallback.h"
#include "recorderloader/tarkel/IAB_VMN_FilePage.h"
#include "recorderloader/tarkel/IAB_VMN_RawPage.h"
#include "recorderloader/tarkel/TarkelStart.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

// Reads the pages of a Tarkel recording one at a time, from the stream's
// current position to its end, and groups them into starts:
// - a file-header page opens a start; data pages join the current start
//   while their counters follow on (across the 2^24 wrap too); a gap opens
//   a new start with a copy of the current header;
// - pages before the first file header are logged and skipped, and so are
//   pages of an unknown kind; data pages of another channel count than
//   their header are dropped; an incomplete last page is logged and ignored.
// Progress: an indeterminate bar stepped every 100 pages; a cancellation
// ends the reading with the starts read so far.
//
// Throws std::runtime_error "cannot read file" without one whole page,
// "cannot read file first header" when no file header comes, and
// std::logic_error "corrupted file : ..." for data that do not fit their
// start.
class TarkelPageLoop {
public:
    // `path` names the recording in the log; `now` (seconds since 1970 UTC)
    // serves the date rule of the data pages, applied to V recordings.
    TarkelPageLoop(std::istream& in, ProgressCallback& progress, bool isVmn, std::string path,
                   std::int64_t now);

    std::vector<TarkelStart> run();

private:
    static constexpr int s_pages_per_step = 100;

    // Reads the next page and counts it; false on cancellation.
    bool countPage();
    std::unique_ptr<IAB_VMN_FilePage> buildPage() const;
    // Reads up to the first file header and opens the first start; false on
    // cancellation.
    bool openFirstStart();
    void openStart(const IAB_VMN_FileHeader& header);
    void addPage(std::unique_ptr<IAB_VMN_FilePage> page);
    void addDataPage(IAB_VMN_FileData page);
    // The first data page of a start opened by a file header.
    void beginStart(IAB_VMN_FileData page);
    // A page after others: the next counter (modulo 2^24) continues the
    // start, a later one opens a new start after the gap.
    void continueStart(IAB_VMN_FileData page);
    void logIncompletePage() const;

    std::istream& m_in;
    ProgressCallback& m_progress;
    bool m_is_vmn;
    std::string m_path;
    std::int64_t m_now;
    IAB_VMN_RawPage m_page;
    std::uint64_t m_page_count = 0;
    int m_step_counter = 0;
    std::string m_expected_name;
    std::vector<TarkelStart> m_starts;
};
