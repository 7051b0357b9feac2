#pragma once

#include "electrodegeometry/ElectrodeName.h"
#include "electrodegeometry/Quadrupole.h"
#include "projectstore/project/objects/MadeOnFirstUse.h"
#include "projectstore/storage/ChannelRecord.h"
#include "projectstore/storage/ChannelTable.h"
#include "projectstore/storage/ElectrodeTable.h"
#include "signalcore/model/BareForwardingChannel.h"
#include "signalcore/model/BareIV_Channel.h"
#include "signalcore/model/IV_Channel.h"

#include <cstdint>
#include <memory>
#include <vector>

class ProjectBareDeviceStatus;
class ProjectDeviceStatus;
class ProjectFile;

// One row of the channel table as a BareIV_Channel: a snapshot of the row
// with its start and its four electrodes, all taken from the project's
// caches. save() writes back the electrodes of the quadrupole; every other
// column is written as it was read.
class ProjectBareIV_Channel : public virtual BareIV_Channel, public Project_Channel_t {
public:
    // The project is used while building only.
    ProjectBareIV_Channel(const std::shared_ptr<ChannelTable>& table, std::uint64_t id,
                          ProjectFile& project);
    ProjectBareIV_Channel(const ProjectBareIV_Channel&) = default;
    ProjectBareIV_Channel& operator=(const ProjectBareIV_Channel&) = default;

    std::uint64_t getChannel() const override { return channelIndex; }
    double getRsCheck() const override { return rsCheck; }
    double getMaxRxV() const override { return maxRx; }
    std::uint8_t getGainIndex() const override { return gainIndex; }
    bool isABused() const override { return ABUsed; }
    bool isMNused() const override { return MNUsed; }
    double getGain() const override { return gain; }
    double getOffset() const override { return offset; }
    bool isGapFiller() const override { return gapFiller; }
    std::shared_ptr<BareDeviceStatus> getBareDeviceStatus() const override;
    const Quadrupole& getQuadrupole() const override { return m_quadrupole; }
    Quadrupole& getQuadrupole() override { return m_quadrupole; }
    bool getIsV() const override { return type == Channel_Data_t::V; }

    std::uint64_t getID() const { return ID; }
    const std::shared_ptr<ProjectBareDeviceStatus>& getProjectBareDeviceStatus() const {
        return m_status;
    }

    // Takes the ids of the quadrupole's electrodes into AID, BID, MID and
    // NID and writes the record to its row. An electrode that is not one of
    // this project's is refused with std::invalid_argument before anything
    // changes; std::runtime_error "could not overwrite channel in file" when
    // the table is gone (the ids then stay in the record).
    void save();

private:
    std::uint64_t electrodeIdOf(ElectrodeName name) const;

    std::weak_ptr<ChannelTable> m_table;
    std::shared_ptr<ProjectBareDeviceStatus> m_status;
    Quadrupole m_quadrupole;
    // The table whose electrodes the quadrupole may hold.
    std::weak_ptr<ElectrodeTable> m_electrode_table;
};

// A channel with all its samples and overload flags, read once when it is
// built, as an IV_Channel. Every BareIV_Channel operation goes to the bare
// channel it stands for, so that both views of a channel always agree.
class ProjectIV_Channel : public BareForwardingChannel<ProjectBareIV_Channel> {
public:
    // Takes the start from the project's status cache and reads the
    // channel's columns of the start's time series; std::runtime_error
    // "incoherent device status" when the bare channel's start is not that
    // status's. The project is used while building only.
    ProjectIV_Channel(std::shared_ptr<ProjectBareIV_Channel> bare, ProjectFile& project);
    // The same with the channel's samples and overload flags taken on first
    // use from `samples` and `overloads`, as ProjectFile::getProjectChannels
    // reads those of a start together and decodes them on first use.
    ProjectIV_Channel(std::shared_ptr<ProjectBareIV_Channel> bare, ProjectFile& project,
                      MadeOnFirstUse<std::vector<double>>::Maker samples,
                      MadeOnFirstUse<std::vector<bool>>::Maker overloads);

    const std::vector<double>& getData() const override { return m_data.get(); }
    const std::vector<bool>& getOverloads() const override { return m_overloads.get(); }
    // Makes the samples, the overload flags and the PPS flags of the start
    // now, on the calling thread, if no use made them yet: whoever reads
    // channels in one place and processes them in another calls it before
    // the processing, where a chunk that does not decode would throw inside
    // what the processing catches.
    void decodeSamples() const;
    std::shared_ptr<DeviceStatus> getDeviceStatus() const override;

    std::uint64_t getID() const { return m_bare->getID(); }
    const std::shared_ptr<ProjectBareDeviceStatus>& getProjectBareDeviceStatus() const {
        return m_bare->getProjectBareDeviceStatus();
    }
    const std::shared_ptr<ProjectDeviceStatus>& getProjectDeviceStatus() const { return m_status; }
    // The bare channel's save().
    void save() { m_bare->save(); }

private:
    std::shared_ptr<ProjectDeviceStatus> m_status;
    MadeOnFirstUse<std::vector<double>> m_data;
    MadeOnFirstUse<std::vector<bool>> m_overloads;
};
