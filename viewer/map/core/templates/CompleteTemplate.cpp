/*
 * Writes and reads the complete template, a text file with an electrode section followed by a
 * channel section under its own header. Writing walks the project's devices, gathers both sections
 * in memory and hands the finished text over in one go. Reading turns the file into entries,
 * switching from one section to the other when the channel header appears, and only then passes
 * them to CompletePositionImport. Line builders and line parsers share a fixed column order with
 * the two headers, so a column change has to be made in all of them.
 */
#include "viewer/map/core/templates/CompleteTemplate.h"

#include "commonkit/ProgressCallback.h"
#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/map/core/templateimport/CompletePositionImport.h"
#include "viewer/map/core/templates/DelimitedNumbers.h"
#include "viewer/map/core/templates/DeviceChannels.h"
#include "viewer/map/core/templates/TemplateTexts.h"

#include <exception>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace Parser::Positions {

namespace {

constexpr const char* s_line_end = "\r\n";
constexpr const char* s_write_context = "Parser::Positions::CompleteTemplate::writeFile";

// An absent value does not fit either, so callers may dereference after this test. For a 16-bit
// field 65535 passes and 65536 is refused instead of being cut to 0 by the later cast.
template <class Narrow> bool fits(const std::optional<std::uint64_t>& value) {
    return value && *value <= std::numeric_limits<Narrow>::max();
}

// Each call consumes the next field, so the order of the reads is the column order. Of the four
// reals only depth is tested, and x, y and z are dereferenced on the strength of it: this needs
// DelimitedNumbers to keep returning nothing once a field has failed. The same holds for the first
// three ids in channelEntryOf.
std::optional<CompleteElectrodeEntry> electrodeEntryOf(const std::string& line) {
    DelimitedNumbers numbers(line);
    const auto type = numbers.nextUnsigned();
    const auto fileNumber = numbers.nextUnsigned();
    const auto serialNumber = numbers.nextUnsigned();
    const auto id = numbers.nextUnsigned();
    const auto number = numbers.nextUnsigned();
    const auto x = numbers.nextReal();
    const auto y = numbers.nextReal();
    const auto z = numbers.nextReal();
    const auto depth = numbers.nextReal();
    if (!fits<std::uint16_t>(type) || !fits<std::uint16_t>(fileNumber) ||
        !fits<std::uint16_t>(serialNumber) || !id || !fits<std::uint32_t>(number) || !depth)
        return std::nullopt;
    return CompleteElectrodeEntry{static_cast<std::uint16_t>(*type),
                                  static_cast<std::uint16_t>(*fileNumber),
                                  static_cast<std::uint16_t>(*serialNumber),
                                  *id,
                                  static_cast<std::uint32_t>(*number),
                                  *x,
                                  *y,
                                  *z,
                                  *depth};
}

std::optional<CompleteChannelEntry> channelEntryOf(const std::string& line) {
    DelimitedNumbers numbers(line);
    const auto type = numbers.nextUnsigned();
    const auto fileNumber = numbers.nextUnsigned();
    const auto serialNumber = numbers.nextUnsigned();
    const auto start = numbers.nextUnsigned();
    const auto channel = numbers.nextUnsigned();
    std::array<std::optional<std::uint64_t>, 4> ids;
    for (std::optional<std::uint64_t>& id : ids)
        id = numbers.nextIdOrNone();
    // Zero is refused for start and channel because the file counts from 1; subtracting 1 from an
    // unsigned 0 would wrap to the largest value.
    if (!fits<std::uint16_t>(type) || !fits<std::uint16_t>(fileNumber) ||
        !fits<std::uint16_t>(serialNumber) || !start || *start == 0 || !channel || *channel == 0 ||
        !ids[3])
        return std::nullopt;
    return CompleteChannelEntry{static_cast<std::uint16_t>(*type),
                                static_cast<std::uint16_t>(*fileNumber),
                                static_cast<std::uint16_t>(*serialNumber),
                                *start - 1,
                                *channel - 1,
                                {*ids[0], *ids[1], *ids[2], *ids[3]}};
}

bool isChannelHeader(const std::string& line) {
    // A local helper detects the separator, so testing a line leaves the template's own separator
    // as the first header set it.
    CsvHelper helper;
    helper.detectSeparator(line);
    return matchesNames(helper.split(line), CompleteTemplate::getChannelHeader());
}

// A line of blanks and separators only.
bool isBlank(const std::string& line, char separator) {
    // With ';' as separator a line such as ";;;" counts as blank, and so does one holding just a
    // carriage return.
    return line.find_first_not_of(std::string(" \t\r\v\f") + separator) == std::string::npos;
}

std::string joined(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields)
        line += (line.empty() ? "" : ",") + field;
    return line;
}

// The sentinel is the largest 64-bit value, so without this case it would be printed as a 20-digit
// number instead of -1.
std::string idText(std::uint64_t id) {
    return id == s_no_electrode_id ? "-1" : std::to_string(id);
}

std::string electrodeLine(const ProjectDevice& device, const ProjectElectrode& electrode) {
    std::string line = std::to_string(static_cast<unsigned>(device.getType())) + ',' +
                       std::to_string(device.getUserSerialNumber()) + ',' +
                       std::to_string(device.getSerialNumber()) + ',' +
                       std::to_string(electrode.getID()) + ',' + std::to_string(electrode.getNum());
    // The raw position's four values follow in the order x, y, z, depth, each with 8 decimals, so
    // 123.4 becomes 123.40000000.
    for (const double value : electrode.getRawPosition())
        line += ',' + CommonKit::fixedText(value, 8);
    return line + s_line_end;
}

std::string channelLine(ProjectFile& project, const ProjectDevice& device,
                        const DeviceChannel& channel,
                        const std::map<std::uint64_t, ProjectFile::ElectrodeIds>& electrodes) {
    // The project counts starts and channels from 0 and the file from 1, hence the + 1 on both
    // below; channelEntryOf takes it off again.
    const std::uint64_t start = project.getProjectBareStatus(channel.statusId)->getStart();
    const std::uint64_t number = project.getProjectBareChannel(channel.channelId)->getChannel();
    std::string line = std::to_string(static_cast<unsigned>(device.getType())) + ',' +
                       std::to_string(device.getUserSerialNumber()) + ',' +
                       std::to_string(device.getSerialNumber()) + ',' + std::to_string(start + 1) +
                       ',' + std::to_string(number + 1);
    const auto ids = electrodes.find(channel.channelId);
    // A channel missing from the electrode map still gets its line, with -1 in all four id
    // columns.
    for (std::size_t role = 0; role < 4; ++role)
        line += ',' + idText(ids == electrodes.end() ? s_no_electrode_id : ids->second[role]);
    return line + s_line_end;
}

} // namespace

std::vector<std::string> CompleteTemplate::getHeader() const {
    return {"device type", "file number", "serial number", "electrode id", "electrode number", "x",
            "y",           "z",           "depth"};
}

// Serves both directions: writeFile prints it between the sections, and isChannelHeader recognises
// the end of the electrode section by it.
std::vector<std::string> CompleteTemplate::getChannelHeader() {
    return {"device type", "file number", "serial number", "start number", "channel number",
            "id a",        "id b",        "id m",          "id n"};
}

bool CompleteTemplate::writeFile(const std::shared_ptr<ProjectFile>& project,
                                 const std::filesystem::path& path) {
    if (!project) {
        Journal::error() << s_write_context << " : no project" << std::endl;
        return false;
    }
    // Two buffers let a single pass over the devices fill both sections, although the file needs
    // all electrode lines before the first channel line. As nothing is written until the pass is
    // over, an exception from the project leaves an existing file at the path untouched.
    std::string electrodeLines;
    std::string channelLines;
    try {
        const auto channelElectrodes = project->listChannelElectrodes();
        const ChannelsByKindByDevice channels = project->listChansByStatusByDevice(false);
        // The devices come from the electrode listing, so one that is absent there gets no channel
        // lines either.
        for (const auto& [deviceId, byNumber] : project->listElectrodesByNumByDevice()) {
            const std::shared_ptr<ProjectDevice> device = project->getProjectDevice(deviceId);
            for (const auto& [number, electrodeId] : byNumber)
                electrodeLines +=
                    electrodeLine(*device, *project->getProjectElectrode(electrodeId));
            for (const DeviceChannel& channel : channelsOfDevice(channels, deviceId))
                channelLines += channelLine(*project, *device, channel, channelElectrodes);
        }
    } catch (const std::exception& failure) {
        Journal::error() << s_write_context << " : " << failure.what() << std::endl;
        return false;
    }
    return writeText(path,
                     getHeaderLine() + s_line_end + electrodeLines + joined(getChannelHeader()) +
                         s_line_end + channelLines,
                     s_write_context);
}

// Has three outcomes: the entries, nothing when the user cancels, and an exception when the file
// cannot be read or a line is malformed. A file without a channel section is accepted and gives an
// empty channel list.
std::optional<CompleteEntries> CompleteTemplate::readEntries(const std::filesystem::path& path,
                                                             ProgressCallback& progress) {
    progress.SetMarquee(true);
    progress.SetBarText(readingFileText(language()));
    std::ifstream file(path, std::ios::binary);
    std::string line;
    // An empty file ends here too, with the same message as one that cannot be opened.
    if (!file || !readLine(file, line))
        throw std::runtime_error("Failed to open " + path.string());
    // Has to come before the split, and the blank-line test in the loop uses the same separator.
    detectSeparator(line);
    if (!checkHeader(split(line)))
        throw std::runtime_error("Bad header format");
    CompleteEntries entries;
    bool inChannels = false;
    for (std::size_t lineNumber = 2; readLine(file, line); ++lineNumber) {
        if (progress.IsCancelled())
            return std::nullopt;
        if (isBlank(line, getSeparator()))
            continue;
        // A line is tried as an electrode first; the channel header fails that because its first
        // field is not a number. The switch happens once, so a second channel header further down
        // is reported as an invalid channel line.
        if (!inChannels) {
            if (const auto electrode = electrodeEntryOf(line))
                entries.electrodes.push_back(*electrode);
            else if (isChannelHeader(line))
                inChannels = true;
            else
                throw std::invalid_argument("Invalid electrode line " + std::to_string(lineNumber));
        } else if (const auto channel = channelEntryOf(line)) {
            entries.channels.push_back(*channel);
        } else {
            throw std::invalid_argument("Invalid channel line " + std::to_string(lineNumber));
        }
        if (!progress.IsCancelled())
            progress.Step();
    }
    return entries;
}

// The whole file is parsed before the import starts, so a malformed last line throws while the
// project is still unchanged by this call. Exceptions from readEntries pass on to the caller;
// false stands for no project, a cancelled read or an import that returned false.
bool CompleteTemplate::readFile(const std::shared_ptr<ProjectFile>& project,
                                const std::filesystem::path& path, ProgressCallback& progress) {
    if (!project)
        return false;
    TimerChrono timer;
    timer.start();
    const std::optional<CompleteEntries> entries = readEntries(path, progress);
    if (!entries)
        return false;
    if (!CompletePositionImport(*project, language()).run(*entries, progress))
        return false;
    Journal::timer() << "Parser::Positions::CompleteTemplate::readFile"
                     << " : " << timer.toString() << std::endl;
    return true;
}

} // namespace Parser::Positions
