/*
 * Opens, creates, upgrades, repairs and closes a project file under a lock. A read-write open
 * creates the project if there is none; otherwise it checks the existing file, or has it upgraded
 * or repaired on a copy that then takes its place, before the file itself is opened for writing. A
 * read-only open takes a shared lock and accepts the current version alone. These paths meet in
 * openProject, which runs the conversions in order, fills the table and group members and checks
 * the links as told. Caching is switched on last, and the lock outlives the file handles.
 */
#include "projectstore/project/file/ProjectFile.h"

#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "projectstore/project/file/DiskFlushTicker.h"
#include "projectstore/project/file/MaintenanceCheckpoint.h"
#include "projectstore/project/file/ProjectFileKind.h"
#include "projectstore/project/file/ReplacingCopy.h"
#include "projectstore/storage/DecimalName.h"
#include "projectstore/storage/ProjectFileLayout.h"

#include <array>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Read from the file at each call, not remembered, because the conversions change it between one
// step of the upgrade and the next.
std::uint64_t fileVersionOf(const h5::Group& global) {
    return global.attribute("fileVersion").read<std::uint64_t>();
}

// Refuses a file that holds no project to open: none at all, a foreign
// HDF5 file or a project cut short. An empty file and a project pass.
void refuseNonProject(ProjectFileKind::State state) {
    switch (state) {
    case ProjectFileKind::State::Absent:
        throw std::runtime_error("no such file");
    case ProjectFileKind::State::Foreign:
        throw std::runtime_error("not a project file");
    case ProjectFileKind::State::Partial:
        throw std::runtime_error("corrupted file");
    case ProjectFileKind::State::Empty:
    case ProjectFileKind::State::Project:
        return;
    }
}

} // namespace

ProjectFile::ProjectFile() = default;

ProjectFile::ProjectFile(const std::string& path, bool repair) {
    openReadWrite(path, repair);
}

ProjectFile::ProjectFile(const std::string& path, Access access) {
    if (access == Access::ReadOnly)
        openReadOnly(path);
    else
        openReadWrite(path, false);
}

void ProjectFile::openReadWrite(const std::string& path, bool repair) {
    // A lock comes back only if this call made the file, which is then filled as a new project.
    // Otherwise the file existed already and is locked below.
    if (std::optional<ProjectLock> made = ProjectLock::create(path)) {
        m_lock = std::move(*made);
        createAt(path, repair, true);
        return;
    }
    m_lock = ProjectLock::lock(path, ProjectLock::Mode::Exclusive);
    // The empty file of a creation cut short (a killed process) is made the
    // new project that it was to be.
    std::error_code sizeError;
    // Asked under the exclusive lock, so the file is not one that another process is still
    // creating. If the size cannot be read, the file goes on to the inspection.
    if (std::filesystem::file_size(path, sizeError) == 0 && !sizeError) {
        createAt(path, repair, true);
        return;
    }
    const ProjectFileKind kind = inspectProjectFile(path);
    refuseNonProject(kind.state);
    if (kind.state == ProjectFileKind::State::Empty) {
        // A file that is Empty but has a size existed before this call. It is filled in place, and
        // createAt does not delete it on failure.
        createAt(path, repair, false);
        return;
    }
    if (kind.hasFileVersion && kind.fileVersion > s_current_version)
        throw std::runtime_error("file version " + std::to_string(kind.fileVersion) +
                                 " is newer than this program knows");
    // Anything that has to change the file goes through a copy. A file that needs no change is
    // checked read-only, so that a damaged one is refused before it is opened for writing.
    if (repair || !kind.hasFileVersion || kind.fileVersion < s_current_version ||
        kind.persistsFreeSpace)
        maintainOnCopy(path, repair, m_lock);
    else
        checkReadOnly(path);
    openChecked(path);
}

void ProjectFile::openReadOnly(const std::string& path) {
    m_lock = ProjectLock::lock(path, ProjectLock::Mode::Shared);
    const ProjectFileKind kind = inspectProjectFile(path);
    // refuseNonProject lets an empty file pass, since a read-write open turns it into a project.
    // Reading cannot do that, so it is refused here.
    if (kind.state == ProjectFileKind::State::Empty)
        throw std::runtime_error("not a project file");
    refuseNonProject(kind.state);
    // Demands exactly the current version, so that openProject below finds nothing to convert and
    // does not write.
    if (!kind.hasFileVersion || kind.fileVersion != s_current_version)
        throw std::runtime_error("file version " +
                                 (kind.hasFileVersion ? std::to_string(kind.fileVersion) : "old") +
                                 " is not read without upgrading the project");
    // Keeps commitChange and writeToDisk, which the destructor calls too, from flushing a file
    // opened for reading.
    m_read_only = true;
    m_file = h5::File::open(path, h5::File::Access::ReadOnly, projectFileAccessProperties());
    openProject(Links::Check);
    switchCachingOn();
}

ProjectFile::ProjectFile(ProjectFile&& other) noexcept {
    *this = std::move(other);
}

// The exchanged handles leave `other` with an invalid file, so its destructor has nothing to
// flush. A member added to the class has to be moved here too, as the move constructor also relies
// on this operator.
ProjectFile& ProjectFile::operator=(ProjectFile&& other) noexcept {
    if (this == &other)
        return *this;
    m_read_only = std::exchange(other.m_read_only, false);
    m_file = std::exchange(other.m_file, h5::File());
    m_devices = std::move(other.m_devices);
    m_electrodes = std::move(other.m_electrodes);
    m_statuses = std::move(other.m_statuses);
    m_channels = std::move(other.m_channels);
    m_timeseries = std::exchange(other.m_timeseries, h5::Group());
    m_timeseries_ids = std::exchange(other.m_timeseries_ids, {});
    m_results_group = std::exchange(other.m_results_group, h5::Group());
    m_results = std::move(other.m_results);
    m_vector_data = std::move(other.m_vector_data);
    m_global = std::exchange(other.m_global, h5::Group());
    m_has_global = std::exchange(other.m_has_global, false);
    m_global_origin = std::exchange(other.m_global_origin, GeographicPoint());
    m_global_orientation = std::exchange(other.m_global_orientation, 0.0);
    m_device_cache = std::move(other.m_device_cache);
    m_bare_status_cache = std::move(other.m_bare_status_cache);
    m_status_cache = std::move(other.m_status_cache);
    m_electrode_cache = std::move(other.m_electrode_cache);
    m_bare_channel_cache = std::move(other.m_bare_channel_cache);
    m_channel_cache = std::move(other.m_channel_cache);
    m_bare_result_cache = std::move(other.m_bare_result_cache);
    m_result_cache = std::move(other.m_result_cache);
    // Last, once the handles of this object's old file went.
    m_lock = std::move(other.m_lock);
    return *this;
}

// An exception that left a destructor would end the program, so a failed write is only journalled
// here. Code that has to know about it calls writeToDisk itself beforehand.
ProjectFile::~ProjectFile() {
    try {
        writeToDisk();
    } catch (const std::exception& failure) {
        Journal::error() << "the project file could not be written to disk: " << failure.what()
                         << std::endl;
    }
}

void ProjectFile::writeToDisk(ProgressCallback& callback) {
    callback.SetBarText(std::string("writing to disk"));
    callback.SetRange(100, 0, 1);
    callback.SetPos(0);
    // Started after the bar is set up, because from here on its thread uses the callback. It lives
    // until the function returns, and its destructor joins the thread, so Step is not called after
    // that.
    const DiskFlushTicker ticker(callback);
    if (m_file.isValid() && !m_read_only)
        m_file.flush();
}

void ProjectFile::commitChange() {
    if (m_file.isValid() && !m_read_only)
        m_file.flush();
}

void ProjectFile::writeToDisk() {
    DummyProgressCallback callback;
    writeToDisk(callback);
}

void ProjectFile::createAt(const std::string& path, bool repair, bool newFile) {
    try {
        m_file = newFile ? h5::File::createOver(path, projectFileCreationProperties(),
                                                projectFileAccessProperties())
                         : h5::File::open(path, h5::File::Access::ReadWrite,
                                          projectFileAccessProperties());
        createProject(vectorDataGroupProperties());
        // A new project passes through the same check as an opened one, before it is flushed and
        // handed out.
        repair ? checkIntegrityAndRepair() : checkIntegrity();
        switchCachingOn();
        m_file.flush();
    } catch (...) {
        // Only a file that this open was creating is removed. Assigning an empty ProjectFile
        // closes the handles and gives up m_lock, which is why the lock is copied first.
        if (newFile) {
            // Removed while still locked, so that nobody opens it meanwhile.
            const ProjectLock lock = m_lock;
            *this = ProjectFile();
            // A failed removal is ignored, so that the caller gets the exception that stopped the
            // creation.
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
        throw;
    }
}

// Uses an object of its own, so that every read-only handle is closed on return, before
// openChecked opens the file for writing. The caller holds the lock meanwhile.
void ProjectFile::checkReadOnly(const std::string& path) {
    ProjectFile project;
    project.m_file =
        h5::File::open(path, h5::File::Access::ReadOnly, projectFileAccessProperties());
    project.openProject(Links::Check);
}

void ProjectFile::maintainOnCopy(const std::string& path, bool repair, ProjectLock& lock) {
    // Another holder of the lock would go on working with the old file after the copy took its
    // name, so the work is refused before anything is copied.
    if (!lock.sole())
        throw ProjectInUseError();
    ReplacingCopy copy(path);
    {
        // The inner scope closes the copy before it is locked and renamed.
        ProjectFile work;
        work.m_file =
            h5::File::open(copy.path(), h5::File::Access::ReadWrite, projectFileAccessProperties());
        if (work.m_file.creationProperties().fileSpaceStrategy().persist) {
            work.m_file.stopPersistingFreeSpace();
            reachMaintenanceCheckpoint("free space not persisted");
        }
        work.openProject(repair ? Links::Repair : Links::Check);
        // Called explicitly although the destructor would flush as well: a failure throws here and
        // prevents the commit, while the destructor would only journal it.
        work.writeToDisk();
    }
    // The copy is locked before it takes the file's name, so that the
    // project is locked at every moment.
    ProjectLock copyLock = ProjectLock::lock(copy.path(), ProjectLock::Mode::Exclusive);
    copy.commit();
    // `lock` is the caller's m_lock. Up to this assignment both the old file and the copy are
    // locked.
    lock = std::move(copyLock);
}

void ProjectFile::openChecked(const std::string& path) {
    m_file = h5::File::open(path, h5::File::Access::ReadWrite, projectFileAccessProperties());
    // Trust leaves out the integrity check, which checkReadOnly or the work on the copy has done
    // already.
    openProject(Links::Trust);
    switchCachingOn();
}

// The order is fixed: the first two conversions run before the tables are opened, the later ones
// once tables and time series ids are there, and the results are opened after the last conversion.
// A file without fileVersion passes through every step, one at version 3 only through the last.
void ProjectFile::openProject(Links links) {
    m_global = m_file.group("global");
    if (!m_global.hasAttribute("fileVersion")) {
        Journal::info() << "this file is in an old version, converting to version 0" << std::endl;
        convertOldToVersion0();
        reachMaintenanceCheckpoint("version 0");
    }
    if (fileVersionOf(m_global) == 0) {
        convertV0toV1();
        reachMaintenanceCheckpoint("version 1");
    }
    openTables();
    readTimeseriesIds();
    upgradeFromVersion1();
    openResults();
    readGlobalGrid();
    if (links == Links::Repair) {
        checkIntegrityAndRepair();
        reachMaintenanceCheckpoint("repaired");
    } else if (links == Links::Check) {
        checkIntegrity();
    }
}

// Each step reads the version that the step before it wrote, so one call takes a file from 1 to 4.
// A conversion that did not raise the number would end the chain there.
void ProjectFile::upgradeFromVersion1() {
    if (fileVersionOf(m_global) == 1) {
        convertV1toV2();
        reachMaintenanceCheckpoint("version 2");
    }
    if (fileVersionOf(m_global) == 2) {
        convertV2toV3();
        reachMaintenanceCheckpoint("version 3");
    }
    if (fileVersionOf(m_global) == 3) {
        convertV3toV4();
        reachMaintenanceCheckpoint("version 4");
    }
}

// Sets the same members that openTables, readTimeseriesIds and openResults set for an existing
// file. The names of tables and groups must agree with those used there.
void ProjectFile::createProject(const h5::GroupCreationProperties& vectorDataProperties) {
    m_devices = std::make_shared<DeviceTable>(createDeviceTable(m_file, "devices"));
    m_electrodes = std::make_shared<ElectrodeTable>(createElectrodeTable(m_file, "electrodes"));
    m_statuses = std::make_shared<StatusTable>(createStatusTable(m_file, "status"));
    m_channels = std::make_shared<ChannelTable>(createChannelTable(m_file, "channels"));
    m_timeseries = m_file.createGroup("timeseries");
    m_results_group = m_file.createGroup("results");
    m_results = std::make_shared<ResultTable>(createResultTable(m_results_group, "results"));
    m_vector_data = std::make_shared<h5::Group>(
        m_results_group.createGroup("vectorData", vectorDataProperties));
    m_global = m_file.createGroup("global");
    commitResultDataTypes(m_global);
    m_global.createAttribute<std::uint8_t>("MErrorUnit", 0);
    m_global.createAttribute<std::uint64_t>("fileVersion", s_current_version);
}

void ProjectFile::openTables() {
    m_devices = std::make_shared<DeviceTable>(openDeviceTable(m_file, "devices"));
    m_electrodes = std::make_shared<ElectrodeTable>(openElectrodeTable(m_file, "electrodes"));
    m_statuses = std::make_shared<StatusTable>(openStatusTable(m_file, "status"));
    m_channels = std::make_shared<ChannelTable>(openChannelTable(m_file, "channels"));
}

void ProjectFile::readTimeseriesIds() {
    m_timeseries = m_file.group("timeseries");
    // Emptied first, so that the set holds the ids of this file alone. Each id is the number at
    // the start of a group's name.
    m_timeseries_ids.clear();
    for (const std::string& name : m_timeseries.memberNames())
        m_timeseries_ids.insert(leadingDecimal(name));
}

void ProjectFile::openResults() {
    m_results_group = m_file.group("results");
    m_results = std::make_shared<ResultTable>(openResultTable(m_results_group, "results"));
    m_vector_data = std::make_shared<h5::Group>(m_results_group.group("vectorData"));
}

void ProjectFile::readGlobalGrid() {
    // Both attributes are needed. If either is missing there is no global grid, and origin and
    // orientation keep the values they had.
    m_has_global = m_global.hasAttribute("origin") && m_global.hasAttribute("orientation");
    if (!m_has_global)
        return;
    const auto origin = m_global.attribute("origin").read<std::array<double, 3>>();
    m_global_origin = GeographicPoint(origin[0], origin[1], origin[2], 0.0);
    m_global_orientation = m_global.attribute("orientation").read<double>();
}

// Called once the project is converted and checked, and only for the object handed to the caller,
// not for the temporary ones of checkReadOnly and maintainOnCopy.
void ProjectFile::switchCachingOn() {
    m_electrodes->initCaching();
    m_channels->initCaching();
    m_statuses->initCaching();
}
