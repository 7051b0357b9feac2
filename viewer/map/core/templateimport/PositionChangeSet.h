#pragma once

#include "electrodegeometry/ElectrodeName.h"
#include "electrodegeometry/GeographicPoint.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Electrode;
class ProjectElectrode;
class ProjectFile;

// What an electrode is made of: its number, raw position (x, y, z, depth)
// and the location computed from it.
struct ElectrodeState {
    std::uint32_t number = 0;
    std::array<double, 4> raw{};
    GeographicPoint location;
    bool atInfinity = false;
};

// An electrode that a channel takes: one the project holds, or one that
// the change set makes.
struct ElectrodeChoice {
    enum class Kind { None, Stored, Created };
    Kind kind = Kind::None;
    std::uint64_t value = 0; // the stored id, or the index of the made electrode

    static ElectrodeChoice stored(std::uint64_t id) { return {Kind::Stored, id}; }
    static ElectrodeChoice created(std::size_t index) { return {Kind::Created, index}; }
};

using QuadrupoleChoice = std::array<ElectrodeChoice, 4>; // A, B, M, N

// The changes of one position import, gathered from the project without
// touching it and then written in one go: the electrodes to make, the new
// state of stored electrodes and the new electrodes of channels.
class PositionChangeSet {
public:
    explicit PositionChangeSet(ProjectFile& project) : m_project(project) {}

    // A new electrode of the device; it is made only if a channel takes it.
    ElectrodeChoice create(std::uint64_t deviceId, const ElectrodeState& state);
    // The state of a chosen electrode as the changes leave it; nullopt for
    // no electrode.
    std::optional<ElectrodeState> stateOf(const ElectrodeChoice& choice) const;
    void setState(const ElectrodeChoice& choice, const ElectrodeState& state);
    // The electrodes of the channel as the changes leave them.
    QuadrupoleChoice& quadrupoleOf(std::uint64_t channelId);

    // Writes the changes: the electrodes that a channel takes are made,
    // the changed electrodes and channels saved. A failing write takes the
    // saved electrodes and channels back to what they were and passes the
    // error through; the electrodes made by then are left to the clean-up
    // of electrodes that no channel uses.
    void apply();

private:
    struct Created {
        std::uint64_t deviceId;
        ElectrodeState state;
    };
    struct Original {
        std::map<std::uint64_t, ElectrodeState> electrodes;
        std::map<std::uint64_t, std::array<std::shared_ptr<Electrode>, 4>> channels;
    };

    std::vector<std::shared_ptr<ProjectElectrode>> makeTakenElectrodes() const;
    void writeElectrodes(Original& original);
    void writeChannels(const std::vector<std::shared_ptr<ProjectElectrode>>& made,
                       Original& original);
    void restore(const Original& original) noexcept;

    ProjectFile& m_project;
    std::vector<Created> m_created;
    std::map<std::uint64_t, ElectrodeState> m_updated;
    std::map<std::uint64_t, QuadrupoleChoice> m_channels;
};

// The four roles in the order A, B, M, N.
inline constexpr std::array<ElectrodeName, 4> s_quadrupole_roles{
    ElectrodeName::A, ElectrodeName::B, ElectrodeName::M, ElectrodeName::N};
