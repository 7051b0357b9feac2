#pragma once

#include "electrodegeometry/Electrode.h"
#include "projectstore/storage/ElectrodeRecord.h"
#include "projectstore/storage/ElectrodeTable.h"

#include <cstdint>
#include <memory>

class Device;
class ProjectDevice;
class ProjectFile;

// One row of the electrode table as an Electrode. The Electrode part is
// filled from the row when it is built and is the working copy that the
// rest of the system reads and edits; save() writes it back to the row.
class ProjectElectrode : public Electrode, public Project_Electrode_t {
public:
    // The device comes from the project's device cache; the project is not
    // kept.
    ProjectElectrode(const std::shared_ptr<ElectrodeTable>& table, std::uint64_t id,
                     ProjectFile& project);

    // Copies the Electrode part into the row (ID and deviceID unchanged).
    // Throws std::runtime_error "could not overwrite electrode in file"
    // when the table is gone, the record then left as it was.
    void save() override;
    virtual std::shared_ptr<const Device> getDevice() const;
    virtual std::shared_ptr<Device> getDevice();

    std::uint64_t getID() const { return ID; }
    std::shared_ptr<const ProjectDevice> getProjectDevice() const { return m_device; }
    std::shared_ptr<ProjectDevice> getProjectDevice() { return m_device; }

    // Whether the row lies in that table (also once the table is gone).
    bool isStoredIn(const std::weak_ptr<ElectrodeTable>& table) const;
    const std::weak_ptr<ElectrodeTable>& getTable() const { return m_table; }

private:
    void copyIntoRecord();

    std::weak_ptr<ElectrodeTable> m_table;
    std::shared_ptr<ProjectDevice> m_device;
};
