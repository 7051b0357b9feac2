#pragma once

#include "electrodegeometry/Electrode.h"
#include "electrodegeometry/ElectrodeName.h"

#include <array>
#include <boost/property_tree/ptree_fwd.hpp>
#include <memory>
#include <string>

// The four electrodes of a measurement: current between A and B, potential
// between M and N. Electrodes are shared with every other quadrupole that
// uses them, never copied. A slot may be empty; factorK, factorKRaw and
// getPlacemarks need all four.
class Quadrupole {
public:
    using ElectrodePtr = std::shared_ptr<Electrode>;
    using ConstElectrodePtr = std::shared_ptr<const Electrode>;

    Quadrupole() = default;
    Quadrupole(ElectrodePtr a, ElectrodePtr b, ElectrodePtr m, ElectrodePtr n);
    // A and B of `current`, M and N of `potential`.
    Quadrupole(const Quadrupole& current, const Quadrupole& potential);

    ElectrodePtr get(ElectrodeName name);
    ConstElectrodePtr get(ElectrodeName name) const;
    ElectrodePtr getA();
    ElectrodePtr getB();
    ElectrodePtr getM();
    ElectrodePtr getN();
    ConstElectrodePtr getA() const;
    ConstElectrodePtr getB() const;
    ConstElectrodePtr getM() const;
    ConstElectrodePtr getN() const;

    void set(ElectrodeName name, ElectrodePtr electrode);
    void setA(ElectrodePtr electrode);
    void setB(ElectrodePtr electrode);
    void setM(ElectrodePtr electrode);
    void setN(ElectrodePtr electrode);

    // Geometric factor from the locations (CommonKit::geophy::factorK).
    double factorK() const;
    // Geometric factor from the raw coordinates (CommonKit::geophy::factorKRaw).
    double factorKRaw(bool fullSpace) const;

    // Appends a KML folder holding the placemarks of A, B, M and N.
    void getPlacemarks(boost::property_tree::ptree& tree, const std::string& folderName,
                       bool showAB, bool showMN) const;

private:
    const Electrode& electrode(ElectrodeName name) const;
    // Throws for the first unset electrode in the order A, B, M, N, so that
    // the message does not hang on the compiler's order of arguments.
    void requireEveryElectrode() const;

    std::array<ElectrodePtr, 4> m_electrodes;
};
