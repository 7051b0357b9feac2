#pragma once

#include "electrodegeometry/ElectrodeName.h"
#include "electrodegeometry/GeographicPoint.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "platform/h5/MetadataCacheReserve.h"
#include "projectstore/project/file/ProjectLock.h"
#include "projectstore/project/objects/ObjectCache.h"
#include "projectstore/storage/ChannelDataTable.h"
#include "projectstore/storage/ChannelOverloadTable.h"
#include "projectstore/storage/ChannelTable.h"
#include "projectstore/storage/DeviceTable.h"
#include "projectstore/storage/ElectrodeTable.h"
#include "projectstore/storage/ResultTable.h"
#include "projectstore/storage/StatusTable.h"
#include "signalcore/model/MErrorUnit.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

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
class ResultDataPreparer;
class ResultDataWriter;
struct PreparedResult;
struct PreparedResultData;
// Writing imported records.
struct ImportedRecords;
struct StartSamples;
// Import of result files.
class Result_Reader;
struct StoredResultContents;
// Import of recordings and roll-along import.
class IV_File_Reader;
class RollAlong;

// One open project file: the HDF5 file with its tables and groups. Made
// with std::make_shared<ProjectFile>(path, repair); it can be moved, not
// copied.
//
// Opening a file of an older layout, one that persists its free space, or
// with repair on, never changes the file in place: the work runs on a copy
// beside it, which then replaces the file in one rename, so that an
// interrupted upgrade or repair leaves the file as it was. A file that is
// not a project, or of a layout newer than this library's, is refused and
// left untouched.
//
// An open project holds a ProjectLock on its file, exclusive when it is open
// for writing, shared when read-only, from before the opening looks at the
// file (the upgrade, the repair and the repack that replace the file
// included) until it is closed. A project that another process has open in a
// way that the lock excludes (any HDF5 program that locks, as the library
// does by default) is refused with ProjectInUseError, before anything is
// read or written; one that cannot be opened for writing is refused with
// ProjectReadOnlyError, and may be opened with Access::ReadOnly.
//
// A write that ends a change to the project (an import, an erase, a merge,
// a repack) writes the file to disk, so that a process killed later, also
// in the middle of the close, leaves the project as that change left it.
class ProjectFile {
public:
    static constexpr std::uint64_t s_current_version = 4;

    enum class Access { ReadWrite, ReadOnly };

    // Opens the project at `path`, or creates it when no file is there (or
    // an empty one, which a creation cut short leaves). With `repair`,
    // whatever breaks a link between the tables is removed; without it, a
    // broken link makes the opening fail.
    ProjectFile(const std::string& path, bool repair);
    // With Access::ReadWrite the same as (path, false). With
    // Access::ReadOnly a project to be looked at, whose file is never
    // written: only a project of the current layout whose tables link up
    // opens (std::runtime_error "no such file" for no file at the path,
    // "not a project file", "corrupted file", "file version N is not read
    // without upgrading the project" for an older layout, or the HDF5
    // layer's exception for a file that is no HDF5 file); its queries then
    // answer from the file, and its changes fail.
    ProjectFile(const std::string& path, Access access);
    ProjectFile(ProjectFile&& other) noexcept;
    ProjectFile& operator=(ProjectFile&& other) noexcept;
    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;
    // Writes the file to disk; a failure is logged, never thrown. Callers
    // that must know call writeToDisk first.
    ~ProjectFile();

    // Writes every open object of the file to disk; throws when that fails.
    // Nothing for a project opened read-only.
    void writeToDisk(ProgressCallback& callback);
    void writeToDisk();

    // Whether the project was opened with Access::ReadOnly.
    bool isReadOnly() const { return m_read_only; }

protected:
    // An empty object: no file, no tables.
    ProjectFile();

    // Writes the file to disk at the end of a change (the class comment):
    // after it, a kill leaves the change in the file. Nothing for a project
    // opened read-only.
    void commitChange();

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

    // Declared first, so that it goes last: after every handle of the file.
    ProjectLock m_lock;
    bool m_read_only = false;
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

    // The openings of the constructors, read-write (created when no file
    // is there) and read-only.
    void openReadWrite(const std::string& path, bool repair);
    void openReadOnly(const std::string& path);
    // Makes a new project at `path`: in the empty file that ProjectLock
    // made (`newFile`), or in an HDF5 file without any object; a file that
    // it made itself goes again when that fails.
    void createAt(const std::string& path, bool repair, bool newFile);
    // Checks a project of the current layout on a read-only opening, so
    // that a file that fails the check keeps its bytes.
    static void checkReadOnly(const std::string& path);
    // Brings the project at `path` to the current layout, its free space
    // no longer persisted, repaired when asked, on a copy that then
    // replaces it. `lock`, which must be the only holder of the project's
    // lock in this process (else ProjectInUseError), becomes the lock of the
    // copy, taken before the rename.
    static void maintainOnCopy(const std::string& path, bool repair, ProjectLock& lock);
    // Opens the file at `path` read-write, a project in the current layout
    // whose links were checked, and switches the row caches on.
    void openChecked(const std::string& path);
    // The steps of opening an existing project on m_file: the upgrade
    // chain, the tables and groups, then the check or the repair.
    void openProject(Links links);
    // The tables, groups and committed types of a new project on m_file;
    // /results/vectorData is made with `vectorDataProperties`.
    void createProject(const h5::GroupCreationProperties& vectorDataProperties);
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
    // The start and stop times of a start, as its status object gives them:
    // that of a holder, whose start time may have moved since it was saved,
    // or, with no status object held, the times of its row in the status
    // table's cache, without building one. The table's std::out_of_range
    // for an id it does not hold.
    std::pair<HighPrecisionTime, HighPrecisionTime> getStartSpan(std::uint64_t id);
    std::shared_ptr<ProjectElectrode> getProjectElectrode(std::uint64_t id);
    std::shared_ptr<ProjectBareIV_Channel> getProjectBareChannel(std::uint64_t id);
    std::shared_ptr<ProjectIV_Channel> getProjectChannel(std::uint64_t id);
    // When getProjectChannels decodes what it read of a start: at once, so
    // that a start whose stored chunks do not decode throws there, or on
    // first use, on whichever thread uses the samples first (see
    // ProjectIV_Channel::decodeSamples): what the processing's input stage
    // asks for, so that its workers decode past HDF5's lock.
    enum class SampleDecoding { Now, OnFirstUse };
    // The channels of the ids, as getProjectChannel gives them; the samples
    // and overload flags of those not held already are read with one pass
    // over each start's "data" and "overload", not one per channel, and the
    // start's PPS flags, unless its status is held, with that same pass.
    std::map<std::uint64_t, std::shared_ptr<ProjectIV_Channel>>
    getProjectChannels(const std::set<std::uint64_t>& ids,
                       SampleDecoding decoding = SampleDecoding::Now);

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
    // Builds the channels of one start, and its status when it is not held,
    // from one read of each of its datasets.
    void readStartChannels(
        std::uint64_t statusId,
        const std::map<std::uint64_t, std::shared_ptr<ProjectBareIV_Channel>>& byIndex,
        SampleDecoding decoding,
        std::map<std::uint64_t, std::shared_ptr<ProjectIV_Channel>>& channels);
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
    // The writer of new results' data groups, to be kept for a series of
    // addResults, as a run's write stage keeps it.
    ResultDataWriter openResultDataWriter() const;
    // Holds the file's metadata cache as large as a result data writer holds
    // it, for as long as it lives, across writers: a run that stores its
    // results, writes the file to disk and then looks over the file (the
    // repack's check) finds what it made still in memory, instead of the
    // cache writing it out as the writer goes and reading it in again.
    h5::MetadataCacheReserve holdMetadataCache() const;
    // Stores the results as addResult stores each, in their order, and
    // returns their objects in that order: the rows in one append to the
    // result table, the data groups in one write through `writer`, opened
    // on this file. All or nothing: the channels and the stacks of every
    // result are checked before anything is written, and a failure after
    // the append (data of lengths that do not go together, say) removes the
    // rows and data groups of all the new ids again.
    std::vector<std::shared_ptr<ProjectInjectionResult>>
    addResults(std::span<const std::shared_ptr<const InjectionResult>> results,
               ResultDataWriter& writer);
    // Stores the results as addResults does and returns their new ids in
    // their order, without building their objects: for a writer that does
    // not use them, such as the write stage of a processing run.
    std::vector<std::uint64_t>
    storeResults(std::span<const std::shared_ptr<const InjectionResult>> results,
                 ResultDataWriter& writer);
    // The same with the data of results[k] prepared[k], as prepareResult
    // made it, moved from; a result that failed to prepare fails the store
    // with its failure where its preparation fails the store above.
    // Results and prepared data of different counts are refused with
    // std::invalid_argument before anything is written.
    std::vector<std::uint64_t>
    storeResults(std::span<const std::shared_ptr<const InjectionResult>> results,
                 std::span<PreparedResult> prepared, ResultDataWriter& writer);
    // The data group of the result, prepared to be stored away from any
    // file, on any thread (see ResultDataPreparer); std::length_error, with
    // the message of the group's setter, for vectors of lengths that do not
    // go together.
    static PreparedResultData prepareResult(const InjectionResult& result,
                                            const ResultDataPreparer& preparer);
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
    // The new ids of stored results and their data groups, in the results'
    // order (see addResults).
    struct StoredResults {
        std::vector<std::uint64_t> ids;
        std::vector<std::shared_ptr<ResultDataGroup>> groups;
    };
    // Writes the results, their data groups as `prepare` gives them once
    // their rows are appended.
    StoredResults writeResults(std::span<const std::shared_ptr<const InjectionResult>> results,
                               const std::function<std::vector<PreparedResultData>()>& prepare,
                               ResultDataWriter& writer);

    // Project queries: ids by their natural keys, the sets and maps of ids
    // that selectors, grids and the I/V association ask for, and summaries
    // of what the project stores. None changes the file; every answer is a
    // container of the caller's own.
public:
    // Electrode ids in the order A, B, M, N.
    using ElectrodeIds = std::array<std::uint64_t, 4>;
    // Status id -> its channel ids.
    using ChannelsByStatus = std::map<std::uint64_t, std::set<std::uint64_t>>;

    // The status of the device with that start index; std::out_of_range
    // "invalid map<K, T> key" when the device has none.
    std::uint64_t getStatusId(std::uint64_t deviceId, std::uint64_t startIndex) const;
    // The channel of the status with that channel index; 0, which names no
    // channel, when there is none.
    std::uint64_t getChannelId(std::uint64_t statusId, std::uint64_t channelIndex) const;
    // The same for the status that getStatusId finds.
    std::uint64_t getChannelId(std::uint64_t deviceId, std::uint64_t startIndex,
                               std::uint64_t channelIndex) const;
    // The devices, of any type, whose user serial and serial the name
    // ("UUUUU-SSSSS", Device::generateName) gives; the errors of
    // Device::serialFromName pass through.
    std::set<std::uint64_t> getDeviceId(const std::string& deviceName) const;
    // The device and the start index of a status, the user serial of a
    // device; the table's std::out_of_range for an unknown id.
    std::uint64_t getDeviceId(std::uint64_t statusId) const;
    std::uint64_t getStartIndex(std::uint64_t statusId) const;
    std::uint16_t getDeviceUserSerial(std::uint64_t deviceId) const;

    // The stored ids of each table.
    std::set<std::uint64_t> listDevices() const;
    std::set<std::uint64_t> listElectrodes() const;
    std::set<std::uint64_t> listStatus() const;
    std::set<std::uint64_t> listResults() const;
    // Every stored channel; with `withSamples` only those that have a
    // column in their start's time series. The same choice is offered by
    // listChansByStatus and listChansByStatusByDevice.
    std::set<std::uint64_t> listChannels(bool withSamples) const;
    std::set<std::uint64_t> listChannelsByStatus(std::uint64_t statusId) const;
    std::set<std::uint64_t> listStatusByDevice(std::uint64_t deviceId) const;
    std::map<DeviceType_t, std::map<DeviceTable::SerialPair, std::uint64_t>>
    listDeviceByTypeBySerial() const;
    // Device id -> raw number -> electrode ids.
    std::map<std::uint64_t, std::multimap<std::uint64_t, std::uint64_t>>
    listElectrodesByNumByDevice() const;
    std::map<std::uint64_t, ElectrodeIds> listChannelElectrodes() const;
    // Channel id -> (status id, channel index).
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> listChannelStatusNum() const;
    std::map<std::uint64_t, Channel_Data_t> channelTypes() const;
    // Electrode id -> (channel id, the electrode's role there) for every
    // stored electrode, one without channels included.
    std::map<std::uint64_t, std::multimap<std::uint64_t, ElectrodeName>>
    listChansByElectrode() const;
    // The channels with samples of every start that has a time series.
    ChannelsByStatus listSignalCoreChannelByStatus() const;
    // Kind -> status id -> channel ids; the second form is one kind's
    // entry, empty when there is none.
    std::map<Channel_Data_t, ChannelsByStatus> listChansByStatus(bool withSamples) const;
    ChannelsByStatus listChansByStatus(Channel_Data_t type, bool withSamples) const;
    // Kind -> device id -> status id -> channel ids, and one kind's entry.
    std::map<Channel_Data_t, std::map<std::uint64_t, ChannelsByStatus>>
    listChansByStatusByDevice(bool withSamples) const;
    std::map<std::uint64_t, ChannelsByStatus> listChansByStatusByDevice(Channel_Data_t type,
                                                                        bool withSamples) const;
    // The results whose V or I channel it is; those of exactly that pair.
    std::set<std::uint64_t> listResultByChan(std::uint64_t channelId) const;
    std::set<std::uint64_t> listResultByIVChan(std::uint64_t vChannelId,
                                               std::uint64_t iChannelId) const;
    // I channel id -> V channel id -> result ids; a result without I
    // channel under ResultTable::s_no_i_channel.
    std::map<std::uint64_t, std::map<std::uint64_t, std::set<std::uint64_t>>>
    getChansIdToResultId() const;
    // Result id -> (V channel id, I channel id).
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> getResultIdToChansId() const;
    // The stored results grouped by the electrodes of their quadrupoles, in
    // ascending order of the electrode ids (A first), each group's results
    // in ascending id. A result that someone holds is grouped by its
    // object's quadrupole; a result whose row was erased is left out. An
    // electrode that is not one of this project's is refused with
    // std::invalid_argument.
    std::vector<std::pair<ElectrodeIds, std::vector<std::uint64_t>>> listResultByQuadrupole();
    // The results whose V channel, or I channel, has no samples.
    std::set<std::uint64_t> listResultsWithoutData() const;

    // The path of the open file as the HDF5 library gives it.
    std::string getName() const;
    // The global grid: whether there is one, its origin and orientation.
    bool hasGlobal() const;
    const GeographicPoint& getGlobalOrigin() const;
    double getGlobalOrientation() const;
    // The unit of the results' chargeability errors, read from the file.
    MErrorUnit getMErrorUnit() const;

    // Whether every device is a samrel quosh whose starts all used their
    // transmitter with a receiver firmware that detects the fronts itself.
    bool canSkipFrontDetection() const;
    // Whether the electrode A (B, M, N) stayed at one raw position (x, y, z)
    // in every stored result; all false with fewer than two results.
    void getRemote(bool& a, bool& b, bool& m, bool& n);
    // Deletes the electrodes that no channel uses.
    void cleanupElectrodes();

private:
    void cleanupMemBareResults();
    // The channels that have a column in their start's time series, for
    // every start that has one; std::out_of_range "invalid map<K, T> key"
    // for a start or a column without its channel row.
    ChannelsByStatus channelsWithSamples() const;
    // Those, or every channel of every start that has channels.
    ChannelsByStatus channelsOfStarts(bool withSamples) const;

    // Writing imported records: the time series of a start, and taking back
    // what a failed import appended.
protected:
    // Makes the datasets of a start's time series: called with the start's
    // group and the names under which to create the new "data" and
    // "overload".
    using StartSeriesWrite = std::function<void(h5::Group& start, const std::string& dataName,
                                                const std::string& overloadName)>;
    // Writes the time series of a start through `write`, in the group
    // /timeseries/<id>, made when missing. Datasets already there are
    // replaced only once both new ones are whole: when `write` throws, the
    // start keeps what it had (a group made for it goes again) and the
    // exception passes through. The start then counts among those with a
    // time series.
    void writeStartSeries(std::uint64_t statusId, const StartSeriesWrite& write);
    // The same from samples in memory: one column per channel of
    // samples.samples, nSample rows, and `origFile` as "OriginalFile". A
    // start without channels gets no time series.
    void writeStartSeries(std::uint64_t statusId, std::uint64_t nSample,
                          const StartSamples& samples, const std::string& origFile);
    // Removes what an import appended: its results with their data groups,
    // the time series it made, then its channels, statuses, electrodes and
    // devices. A part that cannot be removed is logged and the rest still
    // goes.
    void removeImported(const ImportedRecords& records) noexcept;

    // Steps shared by the imports of recordings and of result files.
protected:
    // The device of an imported unit, and whether and from which index its
    // new starts are numbered.
    struct ImportedDevice {
        std::uint64_t id = 0;
        bool hasStarts = false;
        std::uint64_t nextStartIndex = 0;
    };
    // The stored device of these serials and type, or a new one appended
    // (and noted in `records`).
    ImportedDevice importDevice(std::uint16_t serial, std::uint16_t userSerial, DeviceType_t type,
                                ImportedRecords& records);
    // The stored electrode equivalent to `candidate` (within 0.001 m, raw
    // numbers compared when `compareRawNumbers`), or the candidate appended
    // (and noted in `records`).
    std::uint64_t importElectrode(const Project_Electrode_t& candidate, bool compareRawNumbers,
                                  ImportedRecords& records);
    // The injection number of a new start whose unit gave a negative one:
    // that of the first stored start it overlaps (when not negative), else
    // one more than the largest stored so far.
    std::int32_t injectionNumberFor(const HighPrecisionTime& start,
                                    const HighPrecisionTime& sampleTime,
                                    std::uint64_t nSample) const;
    // The origin and the angle (degrees) from which a start's new electrodes
    // are located: the global grid when the project has one, else the
    // start's GPS point and rotation.
    std::pair<GeographicPoint, double> electrodeFrame(const GeographicPoint& startPoint,
                                                      double startAngle) const;

    // Global grid and electrode relocation: the grid that places the
    // recorders' local coordinates on the Earth, the unit of the M errors,
    // and the electrodes of a continuous survey laid along its track.
public:
    // Sets the global grid in memory and in /global, creating or
    // overwriting its attributes "origin" and "orientation". The origin is
    // kept as the file holds it: latitude, longitude and altitude, depth 0.
    // Stored electrodes keep their locations until updateFromGlobal.
    void updateGlobal(const GeographicPoint& origin, double orientation);
    // Writes the attribute "MErrorUnit" of /global.
    void setMErrorUnit(MErrorUnit unit);
    // Without a global grid nothing. Otherwise recomputes the locations of
    // the electrodes from their raw positions, read as offsets from the
    // global origin and turned about it by the global orientation; then,
    // device by device, an electrode that coincides with one of lower id is
    // deleted and its channels take the lower one. An id that the table
    // does not hold throws its std::out_of_range before anything changes.
    void updateFromGlobal(std::set<std::uint64_t> electrodeIds);
    // updateFromGlobal of every stored electrode.
    void updateAllFromGlobal();
    // Lays the electrodes of the continuous-survey starts of `statusIds`
    // along the track of those starts' GPS positions: the electrodes of a
    // start, in ascending raw x, back along the path travelled before the
    // start, each at the straight-line distance of its raw x step from the
    // one before, the first from the recorder at the start. An electrode of
    // several starts goes with the earliest. The ids of starts that are not
    // part of a continuous survey leave the set, with a warning. Every
    // position is found before any is written, so that a failure moves no
    // electrode: std::logic_error "Divided by 0" for a track without speed,
    // std::runtime_error for an electrode that the track never reaches,
    // std::out_of_range "invalid map<K, T> key" for a start without
    // channels or a channel without its electrodes.
    void ContinuousSurveyElectrodeRelocation(std::set<std::uint64_t>& statusIds);
    void ContinuousSurveyElectrodeRelocation();

private:
    // Deletes, device by device, every electrode whose location coincides
    // with that of an electrode of lower id, whose channels then take it.
    void mergeCoincidentElectrodes();

    // Import of result files: one record of a result file becomes, for each
    // side it has (I, then V), a device, a start and a channel without
    // samples, and then one stored result with its data group.
public:
    // Stores the record. It is read and checked whole before anything is
    // written, and a failure takes back exactly what the record appended; a
    // std::exception then comes out as std::runtime_error "error while
    // copying result (" + its text + "), file cleaned.". A cancelled
    // callback only misses its steps: the record is stored whole.
    void copy(Result_Reader& record);
    void copy(Result_Reader& record, ProgressCallback& callback);

protected:
    // The same with the offsets added to every electrode's x, y and z.
    void copy(Result_Reader& record, double xOffset, double yOffset, double zOffset,
              ProgressCallback& callback);

private:
    // The start of one side of a record: its id, the point and the angle
    // (degrees) its new electrodes are located from, and its stored
    // channels, channel index -> channel id.
    struct ResultSideStart {
        std::uint64_t id = 0;
        GeographicPoint gps;
        double angle = 0.0;
        std::map<std::uint64_t, std::uint64_t> channels;
    };
    void importResultRecord(const Result_Reader& record, const std::array<double, 3>& offsets,
                            ProgressCallback& callback, ImportedRecords& records);
    // The channel of one side, with its device and its start, stored or
    // appended (and noted in `records`).
    std::uint64_t importResultSide(const Result_Reader& record, bool isV,
                                   const std::array<double, 3>& offsets, ProgressCallback& callback,
                                   ImportedRecords& records);
    ResultSideStart importResultStart(const Result_Reader& record, bool isV,
                                      const ImportedDevice& device, ImportedRecords& records);
    std::uint64_t importResultChannel(const Result_Reader& record, bool isV, std::uint64_t deviceId,
                                      const ResultSideStart& start,
                                      const std::array<double, 3>& offsets,
                                      ImportedRecords& records);
    // The electrode of a new channel: one of the side's unit located from
    // the start, or the placeholder of the device for one of the other unit.
    std::uint64_t importResultElectrode(const Result_Reader& record, bool isV, ElectrodeName name,
                                        std::uint64_t deviceId, const ResultSideStart& start,
                                        const std::array<double, 3>& offsets,
                                        ImportedRecords& records);
    // The device's placeholder of lowest id, or a new one appended.
    std::uint64_t devicePlaceholder(std::uint64_t deviceId, ImportedRecords& records);
    // Appends the result row and writes its data group.
    void storeImportedResult(const StoredResultContents& data, ImportedRecords& records);

    // Virtual channels: the longer dipoles that two units recording at the
    // same time form where a dipole of one shares an electrode position
    // with a dipole of the other.
public:
    // Stores every virtual channel of the project not stored yet, with its
    // virtual device, start, electrodes and time series, then removes the
    // records that nothing needs. Starts of virtual devices take no part. A
    // failure takes back what the call appended, also the columns it added
    // to the time series of virtual starts stored before, and passes the
    // exception through.
    void addVirtualChannels();

private:
    // Finds or appends the virtual device and start of one pair of starts
    // and stores the virtual channels of the pair.
    class VirtualPairWriter;
    // The channel columns that a call added to the time series of starts
    // stored before it: status id -> channel indices.
    using AddedColumns = std::map<std::uint64_t, std::set<std::uint64_t>>;
    // The virtual channels of every pair of a candidate set of starts.
    void addVirtualChannels(const std::set<std::uint64_t>& starts,
                            const ChannelsByStatus& vChannels, ImportedRecords& records,
                            AddedColumns& added);
    // The starts that can form virtual channels: those with a time series
    // whose device is not itself virtual.
    std::set<std::uint64_t> startsOfRecordedDevices() const;
    void takeBackVirtualChannels(const ImportedRecords& records,
                                 const AddedColumns& added) noexcept;
    // Rewrites the time series of a start without these columns.
    void dropColumns(std::uint64_t statusId, const std::set<std::uint64_t>& columns);

    // Splitting, erasing starts and merging projects: a start cut into new
    // starts, starts erased with what they recorded, and the channels and
    // results of another project copied into this one.
public:
    // Cuts the start into new starts at the instants of `cuts`: each instant
    // begins a piece, which becomes a new start (numbered after every start
    // of its device) when its value is true and ends where the next
    // instant's piece begins, or at the end of the start. An instant belongs
    // to the first sample at or after it, so that pieces neither share nor
    // skip samples; a new start begins at its first sample. The start is
    // then erased with eraseByStart, and the answer is true. False, with
    // nothing changed, when a channel of the start has a result. Refused
    // before anything is written: no instant or a start without sample time
    // (std::invalid_argument), an instant after the end of the start (std::out_of_range "cannot
    // split past the end of the file"), a kept instant before its start (std::out_of_range "cannot
    // split before the start of the file"). A failure while the pieces are written takes them back
    // again, leaving the start as it was.
    bool splitStart(std::uint64_t statusId, std::map<HighPrecisionTime, bool> cuts);
    // Status id -> device id.
    std::map<std::uint64_t, std::uint64_t> statusToDevice() const;

    // Erases the results that use a channel of the starts, the starts' time
    // series, then the records left without use (deleteOrphanedChannels).
    // An empty set does nothing. A result channel that the channel table
    // lacks is refused with std::out_of_range before anything is erased.
    void eraseByStart(const std::set<std::uint64_t>& statusIds);
    void eraseByStart(std::uint64_t statusId);

    // Copies every result of `source` and every channel of it that has
    // samples into this project.
    void copy(const ProjectFile& source, ProgressCallback& callback);
    // Copies the channels and the results of `source` (ids that it does not
    // hold are ignored for results, refused with std::out_of_range for
    // channels) with the devices, electrodes, starts and samples they use,
    // reusing the records that this project holds already (an electrode: one
    // of the same device, raw number and at-infinity flag within 1 mm;
    // electrodes of different raw numbers stay apart wherever they lie);
    // results are always stored anew. The global grid of the source is taken when this
    // project has none. Both projects are checked first (checkIntegrity).
    // The copy is not stopped by a cancellation, and what it wrote before a
    // failure stays; a start's samples are always whole, and a result is
    // stored with its whole data group or not at all.
    void copy(const ProjectFile& source, const std::set<std::uint64_t>& channelIds,
              const std::set<std::uint64_t>& resultIds, ProgressCallback& callback);

protected:
    // Erases the results, rows and data groups: all or nothing, an id that
    // the result table does not hold refused (std::out_of_range "unknown
    // result id") before anything changes.
    void eraseResultRaw(const std::set<std::uint64_t>& resultIds);
    // Removes the time series of the starts that have one.
    void eraseTimeSeriesByStartRaw(const std::set<std::uint64_t>& statusIds);

private:
    // The run of one copy from another project, with its id maps.
    class Merge;
    // Writes the new starts of a split, noting every record in `written`.
    void writeSplitPieces(std::uint64_t statusId, const std::map<HighPrecisionTime, bool>& cuts,
                          ImportedRecords& written);

    // Import of recordings and roll-along import: a recorder file becomes
    // its device, one start per recorded start, the electrodes and channels
    // of each and its samples; a roll-along list imports each of its files
    // with its shift.
public:
    // Imports the recording, reusing the device, starts, electrodes and
    // channels that the project holds already; a start whose samples are
    // all stored is skipped (logged at debug level), one recorded with other
    // channels gets them added to its time series. Starts are imported whole
    // or not at all: a std::exception takes back what the failing start
    // appended (and the device, when the call added it and no start of it
    // is left) and comes out as std::runtime_error "error while copying data
    // (" + its text + "), file cleaned."; the starts imported before it
    // stay. A cancellation stops the import between two starts.
    void copy(IV_File_Reader& reader);
    void copy(IV_File_Reader& reader, ProgressCallback& callback);
    // Imports the files of the list in order, each as a recording or as a
    // result file with its shift; a file that no reader takes is logged
    // ("cannot copy: " + path) and skipped. A project without a global grid
    // gets the default one first. A failing import ends the list with its
    // exception; a cancellation stops it between two files, and between two
    // records of a result file.
    void copy(const std::vector<RollAlong>& files, ProgressCallback& callback);
    void copy(const std::vector<RollAlong>& files);

protected:
    // The same with the offsets added to every electrode's x, y and z.
    void copy(IV_File_Reader& reader, double xOffset, double yOffset, double zOffset,
              ProgressCallback& callback);

private:
    // The run of one recording import, with its device and its progress.
    class RecordingImport;
    // The import of one entry of a roll-along list as a recording, or as a
    // result file; false when no reader of that kind takes its extension.
    bool copyRecordingFile(const RollAlong& file, ProgressCallback& callback);
    bool copyResultFile(const RollAlong& file, ProgressCallback& callback);

    // Erasing and repacking: channels, devices, results and samples erased
    // with what depends on them, the global grid removed, and the file
    // rewritten without its free space.
public:
    // Erase the results that use the channels (of the devices' starts),
    // then the samples of the channels (of every start of the devices),
    // then the records left without use. An empty set does nothing.
    void eraseByChannel(const std::set<std::uint64_t>& channelIds);
    void eraseByChannel(std::uint64_t channelId);
    void eraseByDevice(const std::set<std::uint64_t>& deviceIds);
    void eraseByDevice(std::uint64_t deviceId);
    // Erases the results (an id that the table does not hold is refused
    // with std::out_of_range before anything changes), then the records
    // left without use; these go even for an empty set.
    void eraseResult(const std::set<std::uint64_t>& resultIds);
    void eraseResult(std::uint64_t resultId);
    // Erase the samples only, then the records left without use; a channel
    // that a result uses stays as a row without samples. Channel ids that
    // the table does not hold and starts without time series are skipped.
    void eraseTimeSeriesByChannel(const std::set<std::uint64_t>& channelIds);
    void eraseTimeSeriesByChannel(std::uint64_t channelId);
    void eraseTimeSeriesByStart(const std::set<std::uint64_t>& statusIds);
    void eraseTimeSeriesByStart(std::uint64_t statusId);
    void eraseTimeSeriesByDevice(const std::set<std::uint64_t>& deviceIds);
    void eraseTimeSeriesByDevice(std::uint64_t deviceId);
    // Removes the global grid, when there is one; "MErrorUnit" stays.
    void eraseGlobal();

    // First removes the copies "<path>_repack<N>" that repacks cut short
    // left beside the project (regular files that no process holds locked).
    // Then, when more than a tenth of the file is free space (the bytes that
    // no object takes, h5::File::bytesInUse), copies the project into a new
    // file beside it, "<path>_repack<N>" of the first free N, which then
    // replaces the file in one rename, and reopens the object on it. Ids are
    // given anew: ids and objects taken before do not outlive the repack.
    // The file at the path is whole at every moment: the old project or the
    // repacked one, and locked throughout (ProjectLock). A failure before
    // the rename leaves the object open on the old file; a project object
    // still held (its file still open) makes the repack fail with
    // std::runtime_error before the file is replaced. A project opened
    // read-only is refused with ProjectReadOnlyError.
    void repackFile(ProgressCallback& callback);
    void repackFile();
    // The same, calling `beforeRepacking` once the file is found worth
    // repacking, before anything of it changes, with the ids still the old
    // ones; whether the file was repacked, which is the only case where the
    // ids change.
    bool repackFile(ProgressCallback& callback, const std::function<void()>& beforeRepacking);
    // Writes a copy of the project to a new file at `path` (an existing
    // file is refused and left as it is), made with HDF5's default file
    // properties; this project is only read.
    void repackFileForMatlab(const std::string& path, ProgressCallback& callback);
    void repackFileForMatlab(const std::string& path);

protected:
    // Erase the samples of the channels, or of every start of the devices.
    void eraseTimeSeriesByChannelRaw(const std::set<std::uint64_t>& channelIds);
    void eraseTimeSeriesByDeviceRaw(const std::set<std::uint64_t>& deviceIds);

private:
    // The starts of the devices.
    std::set<std::uint64_t> startsOfDevices(const std::set<std::uint64_t>& deviceIds) const;
    // Rewrites the time series of a start with the channels `kept` only.
    void keepColumns(std::uint64_t statusId, const std::set<std::uint64_t>& kept);
    // A new empty project at `path`, in a file of default properties.
    static std::unique_ptr<ProjectFile> create_old_format(const std::string& path);
    // Copies every channel with samples and every result into `target`.
    void copyInto(ProjectFile& target, ProgressCallback& callback) const;
    // The repacked copy of the project, written to disk under a free name
    // beside it; its path. `lock` takes the copy's lock.
    std::string writeRepackedCopy(ProgressCallback& callback, ProjectLock& lock);
    // Closes the file with every object of it; std::runtime_error, with the
    // object open again, when a handle of the file is still held elsewhere.
    void closeForReplacement(const std::string& path);

    // Rising-IP turnover: next to results imported from TMQ files, a
    // companion result recomputed from their stored stacks.
public:
    // Adds a companion (computation type 16) to the newest result of
    // computation type 0 of every pair of channels that holds no companion
    // yet, among the results imported from a ".tmq" file (any case) of the
    // injection type `filter` (InjectionType::Undefined: of any type). The
    // companion is recomputed from the result's V stack with the average of
    // the mid-quantile band and the exponential-fit polarisation (the
    // standard one for injections too short for the fit); with
    // `swapPolarity`, a result of negative polarisation voltage gets its
    // positive and negative Vp exchanged. Every companion is computed and
    // checked before any is written, and a write that fails takes back the
    // companions of the call: the failure then leaves the project as it was
    // and passes through. A result without data group or "origFile" fails
    // with the HDF5 wrapper's exception, before anything is written.
    void turnOverTMQRisingIP(InjectionType filter, bool swapPolarity);

private:
    // The results to turn over, in ascending id.
    std::vector<std::uint64_t> risingIPSelection(InjectionType filter) const;
    // Appends the companion's row and writes its data group; a failure
    // removes both again. Returns the companion's id.
    std::uint64_t storeRisingIPCompanion(const StoredResultContents& companion);
};
