/*
 * Moves raw electrode positions between a project and a delimited text. On the way in, the
 * readFile that takes only a path settles the separator, checks the header and puts each parsed
 * row under the latest data range; the readFile that takes a project then passes that map to
 * LightPositionImport. On the way out, writeFile keeps the electrodes that channels use, sorts
 * them as PositionRows and hands one finished text to writeText. Parse errors leave readFile as
 * exceptions, while writeFile turns a failure to collect the rows into a logged false.
 */
#include "viewer/map/core/templates/LightTemplate.h"

#include "commonkit/ProgressCallback.h"
#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "viewer/map/core/templateimport/LightPositionImport.h"
#include "viewer/map/core/templates/DelimitedNumbers.h"
#include "viewer/map/core/templates/DeviceChannels.h"
#include "viewer/map/core/templates/TemplateTexts.h"

#include <exception>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace Parser::Positions {

namespace {

// getDataRangeLine writes this text and the two placeholders below, and parseDataRange compares
// fields with them exactly, case included. Changing one would stop files already written from
// being recognised.
constexpr const char* s_data_range = "Data range from";
constexpr const char* s_date_placeholder = "dd/MM/yyyy";
constexpr const char* s_time_placeholder = "hh:mm:ss";
constexpr const char* s_line_end = "\r\n";
constexpr const char* s_write_context = "Parser::Positions::LightTemplate::writeFile";

// Any single character may stand between the numbers, since DelimitedNumbers takes it without
// looking at it. "05/03/2024" is stored as day 5, month 2 and year 124, the tm convention of
// DataRangeTime.
void readDate(const std::string& text, DataRangeTime& time) {
    DelimitedNumbers numbers(text);
    const std::optional<int> day = numbers.nextInt();
    const std::optional<int> month = numbers.nextInt();
    const std::optional<int> year = numbers.nextInt();
    if (!day || !month || !year)
        throw std::invalid_argument("Invalid format for date " + text +
                                    ". Expected format dd/MM/yyyy.");
    // A day or a month of 0 would name the day before the first, or the
    // month before January.
    if (*day < 1 || *day > 31 || *month < 1 || *month > 12 || *year < 0)
        throw std::invalid_argument("Invalid format for date " + text + ".");
    // The day is at least 1 here, so a date that was read can never equal the placeholder value,
    // whose day is 0. Even 01/01/1900 at midnight stays a range of its own.
    time.day = *day;
    time.month = *month - 1;
    time.year = *year - 1900;
}

void readTime(const std::string& text, DataRangeTime& time) {
    DelimitedNumbers numbers(text);
    const std::optional<int> hour = numbers.nextInt();
    const std::optional<int> minute = numbers.nextInt();
    const std::optional<int> second = numbers.nextInt();
    if (!hour || !minute || !second)
        throw std::invalid_argument("Invalid format for time " + text +
                                    ". Expected format hh:mm:ss.");
    // Seconds stop at 59, so a leap second written as 60 is refused.
    if (*hour < 0 || *minute < 0 || *second < 0 || *hour > 23 || *minute > 59 || *second > 59)
        throw std::invalid_argument("Invalid format for time " + text + ".");
    time.hour = *hour;
    time.minute = *minute;
    time.second = *second;
}

// The text is read as an int and checked before the cast, because a direct conversion to 16 bits
// would wrap: 65536 would become 0 and select another device. The message lets the caller name the
// column at fault.
std::uint16_t readSerial(const std::string& text, const char* message) {
    int number = 0;
    if (!CommonKit::isNumber(text, number) || number < 0 ||
        number > std::numeric_limits<std::uint16_t>::max())
        throw std::invalid_argument(message);
    return static_cast<std::uint16_t>(number);
}

double readPosition(const std::string& text, const char* message) {
    double value = 0.0;
    if (!CommonKit::isNumber(text, value))
        throw std::invalid_argument(message);
    return value;
}

// The roles whose electrodes the light template lists for a device.
std::vector<ElectrodeName> listedRoles(DeviceType_t type) {
    if (type == DeviceType_t::VTarkel)
        return {ElectrodeName::M, ElectrodeName::N};
    if (type == DeviceType_t::ITarkel)
        return {ElectrodeName::A, ElectrodeName::B};
    return {ElectrodeName::A, ElectrodeName::B, ElectrodeName::M, ElectrodeName::N};
}

// Collects the electrode ids behind the device's channels, limited to the roles its type lists.
// Electrodes shared by several channels appear once, and writeFile uses the set only to test
// membership.
std::set<std::uint64_t>
listedElectrodes(const ProjectDevice& device, const ChannelsByKindByDevice& channels,
                 const std::map<std::uint64_t, ProjectFile::ElectrodeIds>& channelElectrodes) {
    std::set<std::uint64_t> listed;
    for (const DeviceChannel& channel : channelsOfDevice(channels, device.getId())) {
        const auto electrodes = channelElectrodes.find(channel.channelId);
        // A channel without an entry in the electrode map contributes nothing and does not stop
        // the export.
        if (electrodes == channelElectrodes.end())
            continue;
        for (const ElectrodeName role : listedRoles(device.getType()))
            listed.insert(electrodes->second[electrodeIndex(role)]);
    }
    return listed;
}

// The values follow the declaration order of PositionRow, as aggregate initialisation requires:
// the user serial number becomes the file number and comes before the serial number. Both have the
// same type in the row, so a swap would go unnoticed by the compiler.
PositionRow rowOf(const ProjectDevice& device, const ProjectElectrode& electrode) {
    const std::array<double, 4>& raw = electrode.getRawPosition();
    return {device.getType(),
            device.getUserSerialNumber(),
            device.getSerialNumber(),
            electrode.getID(),
            electrode.getNum(),
            raw[0],
            raw[1],
            raw[2],
            raw[3]};
}

// The column order must stay that of getHeader, because parseRow reads the fields by index.
std::string dataLine(const PositionRow& row) {
    std::string line = toString(row.deviceType) + ',' + std::to_string(row.fileNumber) + ',' +
                       std::to_string(row.serialNumber) + ',' + row.electrodeText();
    for (const double value : {row.x, row.y, row.z, row.depth})
        line += ',' + CommonKit::fixedText(value, 8);
    return line + s_line_end;
}

} // namespace

std::vector<std::string> LightTemplate::getHeader() const {
    return {"device type", "file number", "serial number", "electrode number", "x",
            "y",           "z",           "depth"};
}

std::string LightTemplate::getDataRangeLine() const {
    std::string line(s_data_range);
    line += getSeparator();
    line += s_date_placeholder;
    line += getSeparator();
    line += s_time_placeholder;
    return line;
}

DataRangeTime LightTemplate::parseDataRange(const std::vector<std::string>& fields) {
    // countFields ignores trailing empty fields, so this guards the indexing below and also
    // refuses a line whose time is empty.
    if (countFields(fields) < 3)
        throw std::invalid_argument("List not contains 3 elements");
    if (fields[0] != s_data_range)
        throw std::invalid_argument(std::string("Argument not start with ") + s_data_range);
    DataRangeTime time;
    // Both fields must be placeholders for the all-zero time. A real date with the time
    // placeholder means midnight of that day, while a placeholder date with a real time goes on to
    // readDate and throws.
    if (fields[1] == s_date_placeholder && fields[2] == s_time_placeholder)
        return time;
    readDate(fields[1], time);
    if (fields[2] != s_time_placeholder)
        readTime(fields[2], time);
    return time;
}

PositionRow LightTemplate::parseRow(const std::vector<std::string>& fields) {
    // Passing this check means fields 0 to 7 exist and that the eighth or a later one has text. A
    // row that ends with an empty depth counts 7 and is refused; extra columns after the depth are
    // ignored.
    if (countFields(fields) < 8)
        throw std::invalid_argument("List not contains 8 elements");
    PositionRow row;
    row.deviceType = fromString(fields[0]);
    row.fileNumber = readSerial(fields[1], "Invalid file number");
    row.serialNumber = readSerial(fields[2], "Invalid serial number");
    row.setElectrode(fields[3]);
    row.x = readPosition(fields[4], "Invalid X position");
    row.y = readPosition(fields[5], "Invalid Y position");
    row.z = readPosition(fields[6], "Invalid Z position");
    row.depth = readPosition(fields[7], "Invalid Depth position");
    return row;
}

RowsByRange LightTemplate::readFile(const std::filesystem::path& path, ProgressCallback& progress) {
    TimerChrono timer;
    timer.start();
    RowsByRange rows;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return rows;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    if (!file || !readLine(file, line))
        return rows;
    // The separator found in the header line stays in force for the rest of the file, so it has to
    // be set before the first split.
    detectSeparator(line);
    if (!checkHeader(split(line)))
        return rows;
    progress.SetBarText(readingFileText(language()));
    progress.SetMarquee(true);
    progress.SetPos(0);
    DataRangeTime range;
    while (readLine(file, line)) {
        if (progress.IsCancelled())
            return rows;
        const std::vector<std::string> fields = split(line);
        // Lines that are empty or hold only separators are passed over, which also guarantees that
        // fields[0] exists below.
        if (countFields(fields) == 0)
            continue;
        // A data-range line changes only the key for the rows after it. Repeating an earlier date
        // and time continues that block, and because the rows are a set, a second line for the
        // same device and electrode in one block is dropped and the first one kept.
        if (fields[0] == s_data_range)
            range = parseDataRange(fields);
        else
            rows[range].insert(parseRow(fields));
        if (!progress.IsCancelled())
            progress.Step();
    }
    Journal::timer() << "Parser::Positions::LightTemplate::readFile"
                     << " : " << timer.toString() << std::endl;
    return rows;
}

bool LightTemplate::readFile(const std::shared_ptr<ProjectFile>& project,
                             const std::filesystem::path& path, ProgressCallback& progress) {
    if (!project)
        return false;
    const RowsByRange rows = readFile(path, progress);
    // A cancelled read returns the rows gathered so far, so the progress has to be checked before
    // the import or a partial file would be applied.
    if (rows.empty() || progress.IsCancelled())
        return false;
    importPositions(project, rows, progress);
    // The import takes the same progress, so a cancellation during it is reported as false too.
    return !progress.IsCancelled();
}

void LightTemplate::importPositions(const std::shared_ptr<ProjectFile>& project,
                                    const RowsByRange& rows, ProgressCallback& progress) {
    if (project)
        LightPositionImport(*project, language()).run(rows, progress);
}

bool LightTemplate::writeFile(const std::shared_ptr<ProjectFile>& project,
                              const std::filesystem::path& path) {
    if (!project) {
        Journal::error() << s_write_context << " : no project" << std::endl;
        return false;
    }
    // The text is completed in memory first, so an exception while the project is being listed
    // returns before the path is touched.
    std::string text;
    try {
        const auto channelElectrodes = project->listChannelElectrodes();
        const ChannelsByKindByDevice channels = project->listChansByStatusByDevice(false);
        PositionRows rows;
        for (const auto& [deviceId, byNumber] : project->listElectrodesByNumByDevice()) {
            const std::shared_ptr<ProjectDevice> device = project->getProjectDevice(deviceId);
            const std::set<std::uint64_t> listed =
                listedElectrodes(*device, channels, channelElectrodes);
            for (const auto& [number, electrodeId] : byNumber) {
                // Electrodes that no channel of this device uses in a listed role are left out of
                // the file.
                if (listed.contains(electrodeId))
                    rows.insert(rowOf(*device, *project->getProjectElectrode(electrodeId)));
            }
        }
        text = getHeaderLine() + s_line_end + getDataRangeLine() + s_line_end;
        // The rows come out in PositionRowOrder, by type, serial number, file number and electrode
        // number, not in the order the project lists its devices.
        for (const PositionRow& row : rows)
            text += dataLine(row);
    } catch (const std::exception& failure) {
        Journal::error() << s_write_context << " : " << failure.what() << std::endl;
        return false;
    }
    return writeText(path, text, s_write_context);
}

} // namespace Parser::Positions
