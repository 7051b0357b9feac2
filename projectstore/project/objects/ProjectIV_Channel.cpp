/*
 * Turns rows of the channel table into channel objects and writes their electrodes back. The bare
 * channel copies its row and looks up the row's status and electrodes through the project. The
 * full channel wraps a bare one and adds samples and overload flags, read at construction or made
 * on first use. Saving runs the other way, from electrode objects to ids to the row.
 */
#include "projectstore/project/objects/ProjectIV_Channel.h"

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectElectrode.h"

#include <stdexcept>
#include <utility>

ProjectBareIV_Channel::ProjectBareIV_Channel(const std::shared_ptr<ChannelTable>& table,
                                             std::uint64_t id, ProjectFile& project)
    : Project_Channel_t(table->getChannel(id)), m_table(table),
      m_status(project.getProjectBareStatus(statusID)) {
    const std::shared_ptr<ProjectElectrode> a = project.getProjectElectrode(AID);
    m_quadrupole = Quadrupole(a, project.getProjectElectrode(BID), project.getProjectElectrode(MID),
                              project.getProjectElectrode(NID));
    // Electrode A's table stands for the whole project: save() checks the four electrodes against
    // it.
    m_electrode_table = a->getTable();
}

std::shared_ptr<BareDeviceStatus> ProjectBareIV_Channel::getBareDeviceStatus() const {
    return m_status;
}

void ProjectBareIV_Channel::save() {
    // All four ids are resolved before the first is assigned, because electrodeIdOf may throw: if
    // N is refused, AID, BID and MID still hold their old values.
    const std::uint64_t a = electrodeIdOf(ElectrodeName::A);
    const std::uint64_t b = electrodeIdOf(ElectrodeName::B);
    const std::uint64_t m = electrodeIdOf(ElectrodeName::M);
    const std::uint64_t n = electrodeIdOf(ElectrodeName::N);
    AID = a;
    BID = b;
    MID = m;
    NID = n;
    const std::shared_ptr<ChannelTable> table = m_table.lock();
    if (!table)
        throw std::runtime_error("could not overwrite channel in file");
    table->writeChannel(*this);
}

std::uint64_t ProjectBareIV_Channel::electrodeIdOf(ElectrodeName name) const {
    const auto electrode =
        std::dynamic_pointer_cast<const ProjectElectrode>(m_quadrupole.get(name));
    // The cast yields null for a missing electrode as well as for one of another class, so both
    // are refused here.
    if (!electrode || !electrode->isStoredIn(m_electrode_table))
        throw std::invalid_argument("channel electrode not of this project");
    return electrode->getID();
}

ProjectIV_Channel::ProjectIV_Channel(std::shared_ptr<ProjectBareIV_Channel> bare,
                                     ProjectFile& project)
    : ProjectIV_Channel(std::move(bare), project, {}, {}) {
    // The delegated constructor has already checked the status, so a mismatch throws before either
    // column is read.
    const std::uint64_t start = m_status->getID();
    project.getDataTable(start)->getChannel(m_bare->getChannel(), m_data.held());
    project.getOverloadTable(start)->getChannel(m_bare->getChannel(), m_overloads.held());
}

ProjectIV_Channel::ProjectIV_Channel(std::shared_ptr<ProjectBareIV_Channel> bare,
                                     ProjectFile& project,
                                     MadeOnFirstUse<std::vector<double>>::Maker samples,
                                     MadeOnFirstUse<std::vector<bool>>::Maker overloads)
    : BareForwardingChannel(std::move(bare)),
      m_status(project.getProjectStatus(m_bare->getProjectBareDeviceStatus()->getID())),
      m_data(std::move(samples)), m_overloads(std::move(overloads)) {
    // Compares addresses, not ids: two separate objects for one status would let a change made
    // through one stay unseen through the other.
    const BareDeviceStatus* held = m_bare->getBareDeviceStatus().get();
    const BareDeviceStatus* cached = m_status->getBare().get();
    if (held != cached)
        throw std::runtime_error("incoherent device status");
}

void ProjectIV_Channel::decodeSamples() const {
    m_data.get();
    m_overloads.get();
    m_status->getPPS();
}

std::shared_ptr<DeviceStatus> ProjectIV_Channel::getDeviceStatus() const {
    return m_status;
}
