/*
 * Keeps four shared electrode pointers in one array, ordered A, B, M, N, and feeds them to the
 * geometric factor formulas and to the KML placemarks. Access by name goes through slotIndex, and
 * the one-letter getters and setters are short forms of get and set. Getters hand out an empty
 * pointer for an unset slot, while the private electrode() throws for it. The factors and
 * placemarks read through electrode(), so an unset slot stops them with an error.
 */
#include "electrodegeometry/Quadrupole.h"

#include "electrodegeometry/GeophysicsFormulas.h"
#include "electrodegeometry/KmlWriter.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr std::array<ElectrodeName, 4> s_slots{ElectrodeName::A, ElectrodeName::B, ElectrodeName::M,
                                               ElectrodeName::N};

// The degree sign in UTF-8.
constexpr const char* s_degree_sign = "\xC2\xB0";

// Turns a name into an array position. The constructors fill the array by position, so
// electrodeIndex has to give 0 to 3 for A, B, M and N in that order. An index of 4 or more throws
// before the array is touched.
std::size_t slotIndex(ElectrodeName name) {
    const std::size_t index = electrodeIndex(name);
    if (index >= s_slots.size()) {
        throw std::out_of_range("invalid ElectrodeName");
    }
    return index;
}

} // namespace

Quadrupole::Quadrupole(ElectrodePtr a, ElectrodePtr b, ElectrodePtr m, ElectrodePtr n)
    : m_electrodes{std::move(a), std::move(b), std::move(m), std::move(n)} {}

// Empty slots are taken over as they are, so an electrode missing from either source is noticed
// only when a factor or a placemark needs it.
Quadrupole::Quadrupole(const Quadrupole& current, const Quadrupole& potential)
    : Quadrupole(current.m_electrodes[0], current.m_electrodes[1], potential.m_electrodes[2],
                 potential.m_electrodes[3]) {}

Quadrupole::ElectrodePtr Quadrupole::get(ElectrodeName name) {
    return m_electrodes[slotIndex(name)];
}

// Hands out a pointer to const, so a const quadrupole does not let its caller alter the shared
// electrode.
Quadrupole::ConstElectrodePtr Quadrupole::get(ElectrodeName name) const {
    return m_electrodes[slotIndex(name)];
}

Quadrupole::ElectrodePtr Quadrupole::getA() {
    return get(ElectrodeName::A);
}

Quadrupole::ElectrodePtr Quadrupole::getB() {
    return get(ElectrodeName::B);
}

Quadrupole::ElectrodePtr Quadrupole::getM() {
    return get(ElectrodeName::M);
}

Quadrupole::ElectrodePtr Quadrupole::getN() {
    return get(ElectrodeName::N);
}

Quadrupole::ConstElectrodePtr Quadrupole::getA() const {
    return get(ElectrodeName::A);
}

Quadrupole::ConstElectrodePtr Quadrupole::getB() const {
    return get(ElectrodeName::B);
}

Quadrupole::ConstElectrodePtr Quadrupole::getM() const {
    return get(ElectrodeName::M);
}

Quadrupole::ConstElectrodePtr Quadrupole::getN() const {
    return get(ElectrodeName::N);
}

void Quadrupole::set(ElectrodeName name, ElectrodePtr electrode) {
    m_electrodes[slotIndex(name)] = std::move(electrode);
}

void Quadrupole::setA(ElectrodePtr electrode) {
    set(ElectrodeName::A, std::move(electrode));
}

void Quadrupole::setB(ElectrodePtr electrode) {
    set(ElectrodeName::B, std::move(electrode));
}

void Quadrupole::setM(ElectrodePtr electrode) {
    set(ElectrodeName::M, std::move(electrode));
}

void Quadrupole::setN(ElectrodePtr electrode) {
    set(ElectrodeName::N, std::move(electrode));
}

double Quadrupole::factorK() const {
    requireEveryElectrode();
    return CommonKit::geophy::factorK(electrode(ElectrodeName::A), electrode(ElectrodeName::B),
                                      electrode(ElectrodeName::M), electrode(ElectrodeName::N));
}

double Quadrupole::factorKRaw(bool fullSpace) const {
    requireEveryElectrode();
    return CommonKit::geophy::factorKRaw(electrode(ElectrodeName::A), electrode(ElectrodeName::B),
                                         electrode(ElectrodeName::M), electrode(ElectrodeName::N),
                                         fullSpace);
}

void Quadrupole::getPlacemarks(boost::property_tree::ptree& tree, const std::string& folderName,
                               bool showAB, bool showMN) const {
    // add_child returns a reference to the inserted node. It must stay a reference, or the entries
    // below would go into a copy.
    boost::property_tree::ptree& folder = tree.add_child("Folder", boost::property_tree::ptree());
    folder.add("name", folderName);
    for (const ElectrodeName name : s_slots) {
        const Electrode& placed = electrode(name);
        // Picks the flag by role: with showAB true and showMN false, A and B are passed true and M
        // and N false. All four placemarks are requested either way.
        const bool current = name == ElectrodeName::A || name == ElectrodeName::B;
        placed.getLocation().getPlacemark(
            folder, "n" + std::string(s_degree_sign) + std::to_string(placed.getNum()),
            KmlWriter::getStyleName(name), current ? showAB : showMN);
    }
}

const Electrode& Quadrupole::electrode(ElectrodeName name) const {
    // Binding by reference avoids touching the reference count. The electrode returned is valid
    // only while this slot or another owner holds it.
    const ElectrodePtr& slot = m_electrodes[slotIndex(name)];
    if (!slot) {
        throw std::logic_error("quadrupole electrode " + toStringElectrode(name) + " is not set");
    }
    return *slot;
}

void Quadrupole::requireEveryElectrode() const {
    for (const ElectrodeName name : s_slots) {
        // Called only for its exception; the returned reference is dropped.
        electrode(name);
    }
}
