/*
 * Keeps the project's global grid, an origin and an orientation stored as attributes of m_global,
 * and places the electrodes in it. updateGlobal sets the grid and moves no electrode;
 * updateFromGlobal then computes locations from the raw positions, and updateAllFromGlobal does so
 * for the whole project. Locations are saved before mergeCoincidentElectrodes runs, because that
 * step compares what the electrode table holds. It keeps one electrode per place and device,
 * points the channels of the others to it and deletes the others.
 */
#include "electrodegeometry/ElectrodeName.h"
#include "electrodegeometry/GeoSpec.h"
#include "electrodegeometry/Quadrupole.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

// Two electrodes of a device this close (metres) are one.
constexpr double s_coincidence_distance = std::numeric_limits<double>::epsilon();

// A location that is not a number coincides with none.
bool coincide(const GeographicPoint& first, const GeographicPoint& second) {
    return first.distance(second) <= s_coincidence_distance;
}

constexpr std::array<ElectrodeName, 4> s_roles{ElectrodeName::A, ElectrodeName::B, ElectrodeName::M,
                                               ElectrodeName::N};

template <class Value>
void createOrOverwrite(h5::Group& group, const std::string& name, const Value& value) {
    // An attribute name can be created only once, so a second call for the same grid has to write
    // into the existing attribute.
    if (group.hasAttribute(name))
        group.attribute(name).write(value);
    else
        group.createAttribute(name, value);
}

// How the raw position of a stored electrode reads in the global grid: as
// offsets from its origin, in the origin's UTM zone and hemisphere.
GeoSpec globalGridSpec(const Electrode& electrode, const GeographicPoint& origin) {
    // An electrode that is already at infinity has to be declared Remote here, as its raw
    // coordinates are otherwise read like those of the rest.
    const GeoSpec::CoordType type =
        electrode.isAtInfinity() ? GeoSpec::CoordType::Remote : GeoSpec::CoordType::Undefined;
    return GeoSpec(false, electrode.getNum(), type, origin.northHemisphere(),
                   static_cast<unsigned short>(origin.zone()));
}

// The electrode's channels take `kept` wherever they used `merged`.
void redirectChannels(ProjectFile& project, std::uint64_t merged,
                      const std::shared_ptr<ProjectElectrode>& kept,
                      const std::set<std::uint64_t>& channelIds) {
    for (const std::uint64_t channelId : channelIds) {
        // Loaded afresh on each call, so a channel that used two merged electrodes is redirected
        // twice and keeps the first change.
        const std::shared_ptr<ProjectBareIV_Channel> channel =
            project.getProjectBareChannel(channelId);
        Quadrupole& quadrupole = channel->getQuadrupole();
        for (const ElectrodeName role : s_roles) {
            const auto electrode =
                std::dynamic_pointer_cast<ProjectElectrode>(quadrupole.get(role));
            // The cast gives null for a role without a ProjectElectrode, which is left alone. The
            // loop does not stop at the first match, since one electrode may fill several roles.
            if (electrode && electrode->getID() == merged)
                quadrupole.set(role, kept);
        }
        channel->save();
    }
}

} // namespace

void ProjectFile::updateGlobal(const GeographicPoint& origin, double orientation) {
    createOrOverwrite(
        m_global, "origin",
        std::array<double, 3>{origin.latitude(), origin.longitude(), origin.altitude()});
    createOrOverwrite(m_global, "orientation", orientation);
    // The origin as a later opening reads it back, without depth and in its
    // standard zone, so that electrodes are located alike before and after.
    m_global_origin =
        GeographicPoint(origin.latitude(), origin.longitude(), origin.altitude(), 0.0);
    // Must change together with the attributes above: updateFromGlobal reads these members and not
    // the file.
    m_global_orientation = orientation;
    m_has_global = true;
    commitChange();
}

void ProjectFile::setMErrorUnit(MErrorUnit unit) {
    // Unlike the grid attributes, this one must already exist. The number of the enumerator is
    // what gets stored, so renumbering MErrorUnit would change the meaning of existing projects.
    m_global.attribute("MErrorUnit").write(static_cast<std::uint8_t>(unit));
    commitChange();
}

void ProjectFile::updateFromGlobal(std::set<std::uint64_t> electrodeIds) {
    if (!m_has_global)
        return;
    std::vector<std::shared_ptr<ProjectElectrode>> electrodes;
    for (const std::uint64_t id : electrodeIds)
        electrodes.push_back(getProjectElectrode(id));
    for (const std::shared_ptr<ProjectElectrode>& electrode : electrodes) {
        // Starts from the raw position every time, so repeated calls do not add up: after a change
        // of orientation from 30 to 40 the electrode is turned by 40, not by 70.
        const auto [location, atInfinity] =
            Electrode::computeLocationFromRaw(globalGridSpec(*electrode, m_global_origin),
                                              electrode->getRawPosition(), m_global_origin);
        electrode->getLocation() = location;
        electrode->setInfinity(atInfinity);
        electrode->getLocation().rotate(m_global_origin, m_global_orientation);
        electrode->save();
    }
    // Looks at every device, not just at those of the given ids, since a moved electrode may now
    // lie on one that stayed.
    mergeCoincidentElectrodes();
    commitChange();
}

void ProjectFile::updateAllFromGlobal() {
    updateFromGlobal(m_electrodes->getKnownIds());
}

void ProjectFile::mergeCoincidentElectrodes() {
    // Read once: a kept electrode gains channels below but is not itself merged later, so its
    // outdated entry is not looked up.
    const std::map<std::uint64_t, std::set<std::uint64_t>> channelsByElectrode =
        m_channels->getIdByElectrode();
    std::set<std::uint64_t> merged;
    for (const auto& [deviceId, electrodeIds] : m_electrodes->getIdByDevice()) {
        std::map<std::uint64_t, GeographicPoint> remaining;
        for (const std::uint64_t id : electrodeIds)
            remaining.emplace(id, m_electrodes->getLocation(id));
        // Ids ascend, so the lowest id of a place survives. With 3, 5 and 9 at one point, 5 and 9
        // are merged into 3. Erasing from a std::map leaves the iterator `kept` valid.
        for (auto kept = remaining.begin(); kept != remaining.end(); ++kept) {
            for (auto other = std::next(kept); other != remaining.end();) {
                if (!coincide(kept->second, other->second)) {
                    ++other;
                    continue;
                }
                const auto channels = channelsByElectrode.find(other->first);
                if (channels != channelsByElectrode.end())
                    redirectChannels(*this, other->first, getProjectElectrode(kept->first),
                                     channels->second);
                merged.insert(other->first);
                other = remaining.erase(other);
            }
        }
    }
    // Deleted last, once no channel refers to these rows any more.
    m_electrodes->deleteElectrode(merged);
}
