#pragma once

#include "viewer/map/core/templates/DataRangeTime.h"
#include "viewer/map/core/templates/PositionRow.h"
#include "viewer/map/core/templates/PositionTemplate.h"

#include <map>
#include <set>

namespace Parser::Positions {

using PositionRows = std::set<PositionRow, PositionRowOrder>;
// The rows of a light file by the time from which they hold, ascending.
using RowsByRange = std::map<DataRangeTime, PositionRows>;

// The light template: a header line, then blocks that each open with a
// "Data range from" line (date and time from which the block holds) and
// list one line per electrode: device type name, file number, serial
// number, electrode (number or Tarkel connector), x, y, z, depth.
class LightTemplate : public Template {
public:
    explicit LightTemplate(AppLanguage language) : Template(language) {}

    std::vector<std::string> getHeader() const override;
    // The header, the placeholder data-range line, then the raw position of
    // every electrode that a channel of its device uses (M and N on a
    // "v tarkel" unit, A and B on an "i tarkel" unit, all four elsewhere).
    bool writeFile(const std::shared_ptr<ProjectFile>& project,
                   const std::filesystem::path& path) override;
    // readFile (path, progress), then importPositions with what it read.
    bool readFile(const std::shared_ptr<ProjectFile>& project, const std::filesystem::path& path,
                  ProgressCallback& progress) override;

    // "Data range from", "dd/MM/yyyy" and "hh:mm:ss" joined by the
    // separator.
    std::string getDataRangeLine() const;

    // The time of a data-range line; std::invalid_argument for a line that
    // is not one or a date or time that is not valid.
    static DataRangeTime parseDataRange(const std::vector<std::string>& fields);
    // A data line; std::invalid_argument for a field that is not valid, or
    // the device type's std::runtime_error "unknown device type string".
    static PositionRow parseRow(const std::vector<std::string>& fields);

    // The rows of the file by range: empty for a missing or unreadable file
    // or another header; what was read so far when the progress is
    // cancelled. The errors of parseDataRange and parseRow pass through.
    // Data lines before the first data-range line hold for every start,
    // as those under the placeholder line do.
    RowsByRange readFile(const std::filesystem::path& path, ProgressCallback& progress);

    // Applies the rows to the project, all or nothing (LightPositionImport).
    void importPositions(const std::shared_ptr<ProjectFile>& project, const RowsByRange& rows,
                         ProgressCallback& progress);
};

} // namespace Parser::Positions
