#include "batch/core/inputtree/ReadOnlyProjectFile.h"

#include "projectstore/project/file/ProjectFileKind.h"
#include "projectstore/storage/DecimalName.h"

#include <memory>
#include <stdexcept>

namespace {

// Throws unless the path holds a project of the current layout.
void requireCurrentProject(const std::string& path) {
    const ProjectFileKind kind = inspectProjectFile(path);
    switch (kind.state) {
    case ProjectFileKind::State::Absent:
        throw std::runtime_error("no such file");
    case ProjectFileKind::State::Empty:
    case ProjectFileKind::State::Foreign:
        throw std::runtime_error("not a project file");
    case ProjectFileKind::State::Partial:
        throw std::runtime_error("corrupted file");
    case ProjectFileKind::State::Project:
        break;
    }
    if (!kind.hasFileVersion || kind.fileVersion != ProjectFile::s_current_version) {
        throw std::runtime_error("file version " +
                                 (kind.hasFileVersion ? std::to_string(kind.fileVersion) : "old") +
                                 " is not read without upgrading the project");
    }
}

} // namespace

ReadOnlyProjectFile::ReadOnlyProjectFile(const std::string& path) {
    requireCurrentProject(path);
    m_file = h5::File::open(path, h5::File::Access::ReadOnly);
    openTablesReadOnly();
    checkIntegrity();
}

// The groups and tables that ProjectFile's queries read, as a project of
// the current layout holds them.
void ReadOnlyProjectFile::openTablesReadOnly() {
    m_global = m_file.group("global");
    m_devices = std::make_shared<DeviceTable>(openDeviceTable(m_file, "devices"));
    m_electrodes = std::make_shared<ElectrodeTable>(openElectrodeTable(m_file, "electrodes"));
    m_statuses = std::make_shared<StatusTable>(openStatusTable(m_file, "status"));
    m_channels = std::make_shared<ChannelTable>(openChannelTable(m_file, "channels"));
    m_timeseries = m_file.group("timeseries");
    for (const std::string& name : m_timeseries.memberNames()) {
        m_timeseries_ids.insert(leadingDecimal(name));
    }
    m_results_group = m_file.group("results");
    m_results = std::make_shared<ResultTable>(openResultTable(m_results_group, "results"));
    m_vector_data = std::make_shared<h5::Group>(m_results_group.group("vectorData"));
}
