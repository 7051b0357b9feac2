/*
 * Collects edits in memory and writes them together, with a way back. quadrupoleOf loads a
 * channel's electrodes on first use, and create and setState record electrode states beside them.
 * apply makes the new electrodes, then writes the stored ones, then the channels, which need the
 * new electrodes to point at. The state before each write goes into an Original, from which
 * restore works when something throws.
 */
#include "viewer/map/core/templateimport/PositionChangeSet.h"

#include "electrodegeometry/Electrode.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"

#include <exception>
#include <set>

namespace {

constexpr const char* s_restore_context = "PositionChangeSet::apply : cannot restore ";

ElectrodeState stateOfElectrode(const Electrode& electrode) {
    return {electrode.getNum(), electrode.getRawPosition(), electrode.getLocation(),
            electrode.isAtInfinity()};
}

// Changes the object in memory only; the caller must call save afterwards.
void assign(Electrode& electrode, const ElectrodeState& state) {
    electrode.setNum(state.number);
    electrode.getRawPosition() = state.raw;
    electrode.getLocation() = state.location;
    electrode.setInfinity(state.atInfinity);
}

} // namespace

ElectrodeChoice PositionChangeSet::create(std::uint64_t deviceId, const ElectrodeState& state) {
    m_created.push_back({deviceId, state});
    // The index stays valid because m_created only grows.
    return ElectrodeChoice::created(m_created.size() - 1);
}

std::optional<ElectrodeState> PositionChangeSet::stateOf(const ElectrodeChoice& choice) const {
    switch (choice.kind) {
    case ElectrodeChoice::Kind::Created:
        return m_created.at(choice.value).state;
    case ElectrodeChoice::Kind::Stored: {
        const auto updated = m_updated.find(choice.value);
        // A planned state hides the one in the project, so callers see the result of earlier
        // edits.
        if (updated != m_updated.end())
            return updated->second;
        return stateOfElectrode(*m_project.getProjectElectrode(choice.value));
    }
    case ElectrodeChoice::Kind::None:
        break;
    }
    return std::nullopt;
}

void PositionChangeSet::setState(const ElectrodeChoice& choice, const ElectrodeState& state) {
    // A choice of kind None is ignored. For a stored electrode the state only waits in m_updated
    // until apply.
    if (choice.kind == ElectrodeChoice::Kind::Created)
        m_created.at(choice.value).state = state;
    else if (choice.kind == ElectrodeChoice::Kind::Stored)
        m_updated[choice.value] = state;
}

QuadrupoleChoice& PositionChangeSet::quadrupoleOf(std::uint64_t channelId) {
    // An entry that exists already is kept with its edits, so each channel is loaded from the
    // project once. The returned reference survives later insertions, as std::map does not move
    // its elements.
    const auto [entry, isNew] = m_channels.try_emplace(channelId);
    if (isNew) {
        const std::shared_ptr<const ProjectBareIV_Channel> channel =
            m_project.getProjectBareChannel(channelId);
        for (const ElectrodeName role : s_quadrupole_roles) {
            const auto electrode = std::dynamic_pointer_cast<const ProjectElectrode>(
                channel->getQuadrupole().get(role));
            // A role without a project electrode keeps the kind None, which writeChannels leaves
            // alone.
            if (electrode)
                entry->second[electrodeIndex(role)] = ElectrodeChoice::stored(electrode->getID());
        }
    }
    return entry->second;
}

void PositionChangeSet::apply() {
    // Declared outside the try block so that the handler can still read it.
    Original original;
    try {
        // If making an electrode fails, nothing has been recorded in original yet, so restore has
        // nothing to undo.
        const std::vector<std::shared_ptr<ProjectElectrode>> made = makeTakenElectrodes();
        writeElectrodes(original);
        writeChannels(made, original);
    } catch (const std::exception&) {
        restore(original);
        // Rethrows the same exception object, so the caller sees its own type and text.
        throw;
    }
}

std::vector<std::shared_ptr<ProjectElectrode>> PositionChangeSet::makeTakenElectrodes() const {
    // A set, because one new electrode can serve several channels and must be made only once.
    std::set<std::uint64_t> taken;
    for (const auto& [channelId, quadrupole] : m_channels) {
        for (const ElectrodeChoice& choice : quadrupole) {
            if (choice.kind == ElectrodeChoice::Kind::Created)
                taken.insert(choice.value);
        }
    }
    // Has a slot for each planned electrode, so a choice's value is directly the index here. With
    // three planned and only index 2 taken, slots 0 and 1 stay null, and no channel refers to
    // them.
    std::vector<std::shared_ptr<ProjectElectrode>> made(m_created.size());
    for (const std::uint64_t index : taken) {
        const Created& created = m_created.at(index);
        made[index] = m_project.addElectrode(created.deviceId);
        assign(*made[index], created.state);
        made[index]->save();
    }
    return made;
}

void PositionChangeSet::writeElectrodes(Original& original) {
    for (const auto& [id, state] : m_updated) {
        const std::shared_ptr<ProjectElectrode> electrode = m_project.getProjectElectrode(id);
        // Recorded before assign overwrites the electrode, so a failing save can still be undone.
        original.electrodes.emplace(id, stateOfElectrode(*electrode));
        assign(*electrode, state);
        electrode->save();
    }
}

void PositionChangeSet::writeChannels(const std::vector<std::shared_ptr<ProjectElectrode>>& made,
                                      Original& original) {
    for (const auto& [id, quadrupoleChoice] : m_channels) {
        const std::shared_ptr<ProjectBareIV_Channel> channel = m_project.getProjectBareChannel(id);
        Quadrupole& quadrupole = channel->getQuadrupole();
        auto& before = original.channels[id];
        for (const ElectrodeName role : s_quadrupole_roles) {
            before[electrodeIndex(role)] = quadrupole.get(role);
            const ElectrodeChoice& choice = quadrupoleChoice[electrodeIndex(role)];
            if (choice.kind == ElectrodeChoice::Kind::Created)
                quadrupole.set(role, made.at(choice.value));
            else if (choice.kind == ElectrodeChoice::Kind::Stored)
                quadrupole.set(role, m_project.getProjectElectrode(choice.value));
        }
        // Saved once, after the four roles are set.
        channel->save();
    }
}

void PositionChangeSet::restore(const Original& original) noexcept {
    for (const auto& [id, state] : original.electrodes) {
        // Each item has its own try block, so one that cannot be restored is logged and the rest
        // are still attempted. The function is noexcept, and the error that led here must reach
        // the caller of apply.
        try {
            const std::shared_ptr<ProjectElectrode> electrode = m_project.getProjectElectrode(id);
            assign(*electrode, state);
            electrode->save();
        } catch (const std::exception& failure) {
            Journal::error() << s_restore_context << "electrode " << id << " : " << failure.what()
                             << std::endl;
        }
    }
    for (const auto& [id, electrodes] : original.channels) {
        try {
            const std::shared_ptr<ProjectBareIV_Channel> channel =
                m_project.getProjectBareChannel(id);
            for (const ElectrodeName role : s_quadrupole_roles)
                channel->getQuadrupole().set(role, electrodes[electrodeIndex(role)]);
            channel->save();
        } catch (const std::exception& failure) {
            Journal::error() << s_restore_context << "channel " << id << " : " << failure.what()
                             << std::endl;
        }
    }
}
