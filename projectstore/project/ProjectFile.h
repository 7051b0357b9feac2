#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "projectstore/project/ObjectCache.h"
#include "projectstore/storage/ChannelDataTable.h"
#include "projectstore/storage/ChannelOverloadTable.h"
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
// Project objects: devices, electrodes, statuses and channels.
class ProjectBareDeviceStatus;
class ProjectBareIV_Channel;
class ProjectDevice;
class ProjectDeviceStatus;
class ProjectElectrode;
class ProjectIV_Channel;
// Project results: stored results and storing them.
class BareIV_Channel;
class InjectionResult;
class ProjectBareInjectionResult;
class ProjectInjectionResult;
class ResultDataGroup;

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

    // Project objects: devices, electrodes, statuses and channels, handed
    // out through per-id caches, and the time series of a start.
public:
    // The object of the id: the one a holder still keeps, or a new one read
    // from its row. An id that the table does not hold throws the table's
    // std::out_of_range; a start without time series has no full status or
    // channel (std::range_error "unknown data table id").
    std::shared_ptr<ProjectDevice> getProjectDevice(std::uint64_t id);
    std::shared_ptr<ProjectBareDeviceStatus> getProjectBareStatus(std::uint64_t id);
    std::shared_ptr<ProjectDeviceStatus> getProjectStatus(std::uint64_t id);
    std::shared_ptr<ProjectElectrode> getProjectElectrode(std::uint64_t id);
    std::shared_ptr<ProjectBareIV_Channel> getProjectBareChannel(std::uint64_t id);
    std::shared_ptr<ProjectIV_Channel> getProjectChannel(std::uint64_t id);

    // The datasets "data" and "overload" of a start, opened anew on every
    // call; std::range_error "unknown data table id" for a start without
    // time series.
    std::shared_ptr<const ChannelDataTable> getDataTable(std::uint64_t statusId) const;
    std::shared_ptr<const ChannelOverloadTable> getOverloadTable(std::uint64_t statusId) const;
    // The recording a start's samples came from, or "no timeseries".
    std::string getOrigFile(std::uint64_t statusId) const;

protected:
    // The caches prune their expired entries from these sizes on; the
    // channel caches are never pruned.
    static constexpr std::size_t s_cache_prune_size = 100;
    static constexpr std::size_t s_electrode_cache_prune_size = 400;

    ObjectCache<ProjectDevice> m_device_cache;
    ObjectCache<ProjectBareDeviceStatus> m_bare_status_cache;
    ObjectCache<ProjectDeviceStatus> m_status_cache;
    ObjectCache<ProjectElectrode> m_electrode_cache;
    ObjectCache<ProjectBareIV_Channel> m_bare_channel_cache;
    ObjectCache<ProjectIV_Channel> m_channel_cache;

private:
    void cleanupMemDevices();
    void cleanupMemBareStatus();
    void cleanupMemStatus();
    void cleanupMemElectrodes();
    // The group of a start's time series; std::range_error "unknown data
    // table id" when it has none.
    h5::Group startGroup(std::uint64_t statusId) const;

    // Project results: stored results handed out through per-id caches, and
    // storing a computed result or a new electrode.
public:
    // The result of the id: the one a holder still keeps, or a new one read
    // from its row and its data group. An id that the table does not hold
    // throws the table's std::out_of_range.
    std::shared_ptr<ProjectBareInjectionResult> getProjectBareResult(std::uint64_t id);
    std::shared_ptr<ProjectInjectionResult> getProjectResult(std::uint64_t id);
    // Every stored result by id: the objects that holders keep, the others
    // read with one read of the result table. Results whose rows were erased
    // are not among them, even while someone still holds their objects.
    std::map<std::uint64_t, std::shared_ptr<ProjectBareInjectionResult>> getAllProjectBareResults();
    std::map<std::uint64_t, std::shared_ptr<ProjectInjectionResult>> getAllProjectResults();
    // The file a stored result was imported from, or "no result".
    std::string getOrigFileResult(std::uint64_t resultId) const;

    // Stores the result, whose channels must be this project's, under a new
    // id, and returns the project's object of it. A result that is refused
    // leaves the file as it was: the channels and the stacks are checked
    // before anything is written, and a write that fails removes the row and
    // the data group of the new id again. An empty pointer is refused with
    // std::invalid_argument "cannot store an empty result".
    std::shared_ptr<ProjectInjectionResult>
    addResult(const std::shared_ptr<const InjectionResult>& result);
    // A new electrode of the device, numbered after the device's highest
    // number, with every position 0; std::runtime_error "cannot add
    // electrode to unknown device".
    std::shared_ptr<ProjectElectrode> addElectrode(std::uint64_t deviceId);

protected:
    // The same with the result's data group, opened by the caller already;
    // an empty one is opened when the object is built.
    std::shared_ptr<ProjectBareInjectionResult>
    getProjectBareResult(std::uint64_t id, std::shared_ptr<ResultDataGroup> group);
    std::shared_ptr<ProjectInjectionResult>
    getProjectResult(std::uint64_t id, std::shared_ptr<ResultDataGroup> group);

    ObjectCache<ProjectBareInjectionResult> m_bare_result_cache;
    ObjectCache<ProjectInjectionResult> m_result_cache;

private:
    std::shared_ptr<ResultDataGroup> openResultGroup(std::uint64_t resultId) const;
    // The cached bare result of an id, or of a row already read. `group` is
    // the result's data group or empty; a data group opened to build the
    // object is left in it.
    std::shared_ptr<ProjectBareInjectionResult>
    bareResultOf(std::uint64_t id, std::shared_ptr<ResultDataGroup>& group);
    std::shared_ptr<ProjectBareInjectionResult>
    bareResultOfRow(const Project_Result_t& row, std::shared_ptr<ResultDataGroup>& group);
    std::shared_ptr<ProjectBareInjectionResult>
    newBareResult(const Project_Result_t& row, std::shared_ptr<ResultDataGroup>& group);
    // The project's own bare channel that a result's channel stands for;
    // std::runtime_error when it is none of this project's.
    std::shared_ptr<ProjectBareIV_Channel>
    storedChannelOf(const std::shared_ptr<BareIV_Channel>& channel);
    // Removes the row and the data group of a result whose storing failed;
    // what cannot be removed is logged.
    void removeUnfinishedResult(std::uint64_t id) noexcept;
};
