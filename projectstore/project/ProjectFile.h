#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ChannelTable.h"
#include "projectstore/storage/DeviceTable.h"
#include "projectstore/storage/ElectrodeTable.h"
#include "projectstore/storage/ResultTable.h"
#include "projectstore/storage/StatusTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

class ProgressCallback;

// One open project file: the HDF5 file with its tables and groups. Made
// with std::make_shared<ProjectFile>(path, repair); it can be moved, not
// copied.
//
// Opening a file of an older layout, or with repair on, never changes the
// file in place: the work runs on a copy beside it, which then replaces the
// file in one rename, so that an interrupted upgrade or repair leaves the
// file as it was. A file that is not a project, or of a layout newer than
// this library's, is refused and left untouched.
class ProjectFile {
public:
    static constexpr std::uint64_t s_current_version = 4;

    // Opens the project at `path`, or creates it when no file is there.
    // With `repair`, whatever breaks a link between the tables is removed;
    // without it, a broken link makes the opening fail.
    ProjectFile(const std::string& path, bool repair);
    ProjectFile(ProjectFile&& other) noexcept;
    ProjectFile& operator=(ProjectFile&& other) noexcept;
    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;
    // Writes the file to disk; a failure is logged, never thrown. Callers
    // that must know call writeToDisk first.
    ~ProjectFile();

    // Writes every open object of the file to disk; throws when that fails.
    void writeToDisk(ProgressCallback& callback);
    void writeToDisk();

protected:
    // An empty object: no file, no tables.
    ProjectFile();

    // Throws at the first broken link between the tables.
    void checkIntegrity() const;
    // Removes whatever breaks a link, and rebuilds the time series whose
    // channel columns disagree with their channels; the file then passes
    // checkIntegrity.
    void checkIntegrityAndRepair();

    // Remove the records that nothing needs any more.
    void deleteOrphanedChannels();
    void deleteOrphanedElectrodes();
    void deleteOrphanedStatus();
    void deleteOrphanedDevices();

    h5::File m_file;
    std::shared_ptr<DeviceTable> m_devices;
    std::shared_ptr<ElectrodeTable> m_electrodes;
    std::shared_ptr<StatusTable> m_statuses;
    std::shared_ptr<ChannelTable> m_channels;
    h5::Group m_timeseries;
    // The ids of the statuses that have a group under /timeseries.
    std::set<std::uint64_t> m_timeseries_ids;
    h5::Group m_results_group;
    std::shared_ptr<ResultTable> m_results;
    std::shared_ptr<h5::Group> m_vector_data;
    h5::Group m_global;
    bool m_has_global = false;
    GeographicPoint m_global_origin;
    double m_global_orientation = 0.0;

private:
    // What opening does about the links between the tables.
    enum class Links { Check, Repair, Trust };

    // Makes a new project at `path` (no file there, or an HDF5 file without
    // any object); a file that it made itself goes again when that fails.
    void createAt(const std::string& path, bool repair, bool newFile);
    // Checks a project of the current layout on a read-only opening, so
    // that a file that fails the check keeps its bytes.
    static void checkReadOnly(const std::string& path);
    // Brings the project at `path` to the current layout, repaired when
    // asked, on a copy that then replaces it.
    static void maintainOnCopy(const std::string& path, bool repair);
    // Opens the file at `path` read-write, a project in the current layout
    // whose links were checked, and switches the row caches on.
    void openChecked(const std::string& path);
    // The steps of opening an existing project on m_file: the upgrade
    // chain, the tables and groups, then the check or the repair.
    void openProject(Links links);
    void createProject();
    void upgradeFromVersion1();
    void openTables();
    void readTimeseriesIds();
    void openResults();
    void readGlobalGrid();
    void switchCachingOn();

    // The integrity check and repair.
    // The data groups under /results/vectorData: name -> the result id it reads as.
    std::map<std::string, std::uint64_t> dataGroupIdsByName() const;
    // Repairs the time series of every start, then of one start that has
    // channels (their index -> channel id).
    void repairTimeSeries();
    void repairStartSeries(std::uint64_t statusId, std::uint64_t nSample,
                           const std::map<std::uint64_t, std::uint64_t>& channels);
    // Removes the time series of a start, and its id from m_timeseries_ids.
    void removeTimeSeries(std::uint64_t statusId);

    // The steps that bring an older layout to the current one, each ending
    // by writing the next "fileVersion".
    void convertOldToVersion0();
    void convertV0toV1();
    void convertV1toV2();
    void convertV2toV3();
    void convertV3toV4();
};
