#pragma once

#include "viewer/map/core/templates/CompleteEntries.h"
#include "viewer/map/core/templates/PositionTemplate.h"

#include <optional>

namespace Parser::Positions {

// The complete ("advanced") template: a header line, one line per
// electrode of every device (device type value, file number, serial number,
// electrode id, electrode number, x, y, z, depth), then the channel header
// line and one line per channel (device type value, file number, serial
// number, start number and channel number counted from 1, the ids of A, B,
// M and N, or -1 four times for a channel without electrodes).
class CompleteTemplate : public Template {
public:
    explicit CompleteTemplate(AppLanguage language) : Template(language) {}

    std::vector<std::string> getHeader() const override;
    // The names of the channel header line, always joined by ','.
    static std::vector<std::string> getChannelHeader();

    bool writeFile(const std::shared_ptr<ProjectFile>& project,
                   const std::filesystem::path& path) override;
    // readEntries, then CompletePositionImport with what it read.
    bool readFile(const std::shared_ptr<ProjectFile>& project, const std::filesystem::path& path,
                  ProgressCallback& progress) override;

    // The lines of the file; nothing when the progress is cancelled. Blank
    // lines (or lines of separators only) are skipped. Throws
    // std::runtime_error "Failed to open " + path for a file that cannot be
    // read, "Bad header format" for another first line, and
    // std::invalid_argument "Invalid electrode line " (or "Invalid channel
    // line ") + its line number for a line that is neither a record of its
    // section nor, among the electrodes, the channel header.
    std::optional<CompleteEntries> readEntries(const std::filesystem::path& path,
                                               ProgressCallback& progress);
};

} // namespace Parser::Positions
