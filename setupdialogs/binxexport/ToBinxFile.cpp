/*
 * Turns a project's injection results into a BINX file. Both entry points build a ProjectExporter,
 * feed it results in ascending id order and take the finished file at the end. The exporter reads
 * the project-wide values once, in its constructor; for each result it gathers the channel count,
 * the device names and the associated ids, and appends the record that toBinxData makes of them.
 * The progress callback is shared by the records and restarted for each exported one.
 */
#include "setupdialogs/binxexport/ToBinxFile.h"

#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "setupdialogs/binxexport/BinxDataExport.h"
#include "setupdialogs/binxexport/ToBinxData.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace om_utils {

namespace {

constexpr std::uint64_t s_no_channel = std::numeric_limits<std::uint64_t>::max();
constexpr double s_grid_orientation_shift = 90.0;
// The progress steps of one record: the values, the windows and the fields.
constexpr int s_value_steps_with_i = 7;
constexpr int s_value_steps_without_i = 6;
constexpr int s_window_steps = 21;
constexpr int s_field_steps = 8;

using ChannelResults = std::map<std::uint64_t, std::map<std::uint64_t, std::set<std::uint64_t>>>;

std::uint64_t idOf(const std::shared_ptr<ProjectBareIV_Channel>& channel) {
    return channel ? channel->getID() : s_no_channel;
}

// The V channel as a project channel: itself, the bare channel under a
// channel with samples, or null for any other channel.
std::shared_ptr<ProjectBareIV_Channel> projectChannelOf(const std::shared_ptr<BareIV_Channel>& v) {
    // A null v fails both casts and gives null, so add skips a result without a V channel.
    if (auto bare = std::dynamic_pointer_cast<ProjectBareIV_Channel>(v))
        return bare;
    if (const auto withSamples = std::dynamic_pointer_cast<ProjectIV_Channel>(v))
        return withSamples->getBare();
    return nullptr;
}

std::string deviceNameOf(const std::shared_ptr<BareDeviceStatus>& start) {
    return start ? start->getDevice()->getName() : std::string();
}

// The project's side of the export, shared by every record of one file.
class ProjectExporter {
public:
    // Members are initialised in the order of their declarations, not of this list. The project
    // must not be null, as its origin, orientation and name are read here.
    ProjectExporter(std::shared_ptr<ProjectFile> project, bool absoluteRho,
                    BINX_File::Software software, short major, short minor, short release,
                    ProgressCallback& progress)
        : m_project(std::move(project)), m_absolute_rho(absoluteRho), m_progress(progress),
          m_origin(m_project->getGlobalOrigin()),
          m_orientation(m_project->getGlobalOrientation() + s_grid_orientation_shift),
          m_project_index(static_cast<int>(m_file.addFileNameProject(m_project->getName()))),
          m_channel_results(m_project->getChansIdToResultId()) {
        m_file.setSoftware(software);
        m_file.setSoftwareVersion(major, minor, release);
    }

    // Lends the project to the overload that takes ids, whose own pointer has been moved into the
    // exporter.
    ProjectFile& project() { return *m_project; }

    // The checks come before startProgress, so a skipped result leaves the progress bar as it was.
    void add(const std::shared_ptr<ProjectInjectionResult>& result) {
        if (!result)
            return;
        const auto vChannel = projectChannelOf(result->getVChan());
        if (!vChannel)
            return;
        // Counts the channels that share the V channel's start, not those of the whole project.
        const int channelCount = static_cast<int>(
            m_project->listChannelsByStatus(vChannel->getProjectBareDeviceStatus()->getID())
                .size());
        const auto vStart = result->getVDevice();
        if (!vStart)
            return;
        const auto iStart = result->getIDevice();
        startProgress(iStart != nullptr);
        // associatedIdsOf may throw while the arguments are built, before a record is added; the
        // exception then ends the whole export.
        const BinxDataExport exported(m_project, result, m_origin, m_orientation, channelCount,
                                      m_absolute_rho, deviceNameOf(iStart), deviceNameOf(vStart),
                                      m_project_index, m_progress, m_project->hasGlobal(),
                                      associatedIdsOf(*result));
        m_file.addData(toBinxData(exported));
    }

    // Empties m_file, so it must be the last call on the exporter.
    BINX_File takeFile() { return std::move(m_file); }

private:
    void startProgress(bool withI) {
        const int valueSteps = withI ? s_value_steps_with_i : s_value_steps_without_i;
        m_progress.SetBarText("Values");
        m_progress.SetRange(0, valueSteps + s_window_steps + s_field_steps, 1);
        m_progress.SetPos(0);
    }

    // The results of the same I and V channels; the I channel must have
    // results in the project.
    std::set<std::uint64_t> associatedIdsOf(const ProjectInjectionResult& result) const {
        const auto byI = m_channel_results.find(idOf(result.getProjectIChan()));
        if (byI == m_channel_results.end())
            throw std::out_of_range("invalid map<K, T> key");
        const auto byV = byI->second.find(idOf(result.getProjectVChan()));
        return byV == byI->second.end() ? std::set<std::uint64_t>() : byV->second;
    }

    std::shared_ptr<ProjectFile> m_project;
    bool m_absolute_rho;
    ProgressCallback& m_progress;
    // Must stay declared before m_project_index, whose initialiser registers the project's name in
    // this file.
    BINX_File m_file;
    GeographicPoint m_origin;
    // Global orientation plus 90, not wrapped: 30 gives 120 and 300 gives 390.
    double m_orientation;
    int m_project_index;
    ChannelResults m_channel_results;
};

} // namespace

BINX_File
toBinxFile(std::shared_ptr<ProjectFile> project,
           const std::map<std::uint64_t, std::shared_ptr<ProjectInjectionResult>>& results,
           bool absoluteRho, BINX_File::Software software, short major, short minor, short release,
           ProgressCallback& progress) {
    ProjectExporter exporter(std::move(project), absoluteRho, software, major, minor, release,
                             progress);
    for (const auto& [id, result] : results)
        exporter.add(result);
    return exporter.takeFile();
}

BINX_File toBinxFile(std::shared_ptr<ProjectFile> project, const std::set<std::uint64_t>& ids,
                     bool absoluteRho, BINX_File::Software software, short major, short minor,
                     short release, ProgressCallback& progress) {
    ProjectExporter exporter(std::move(project), absoluteRho, software, major, minor, release,
                             progress);
    // An id for which the project returns null is skipped by add.
    for (const std::uint64_t id : ids)
        exporter.add(exporter.project().getProjectResult(id));
    return exporter.takeFile();
}

} // namespace om_utils
