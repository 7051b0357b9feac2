#pragma once

#include "electrodegeometry/Electrode.h"
#include "electrodegeometry/GeographicPoint.h"

#include <array>
#include <memory>
#include <optional>

class COmbrel2Doc;

// The four electrodes of the current measurement and the recorder position
// their offsets are measured from. A and B come from the current I channel
// when there is one and either the configuration takes them from I or there
// is no current V channel; otherwise from V. M and N come from V when there
// is one, otherwise from I. The origin is the GPS position of the V
// channel's start, or of the I channel's without V.
struct PositionElectrodes {
    // A, B, M, N; an empty pointer where the quadrupole has no electrode.
    std::array<std::shared_ptr<const Electrode>, 4> electrodes;
    GeographicPoint origin;
};

// None when the document has neither a current I nor a current V channel;
// the document's errors (a current channel missing from its map) are thrown.
std::optional<PositionElectrodes> positionElectrodes(const COmbrel2Doc& document);
