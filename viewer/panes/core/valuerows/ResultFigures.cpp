/*
 * Writes the figures of a result into the sink, one row at a time, scaling ratios to mV/V or
 * percent on the way. Small helpers pair a value with its error tooltip so that both get the same
 * number of decimals. The geometric factor is passed in rather than looked up, and a factor of 0
 * serves as the mark for unknown between geometricFactor and writeResultFigures.
 */
#include "viewer/panes/core/valuerows/ResultFigures.h"

#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "signalcore/model/BareInjectionResult.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/valuerows/ValueRows.h"
#include "viewer/panes/core/valuerows/ValueRowsSink.h"

#include <cmath>
#include <exception>

namespace {

std::string figure(double value) {
    return CommonKit::fixedText(value, 3);
}
std::string errorTooltip(double error) {
    return "+/- " + figure(error);
}

void writeFigure(ValueRowsSink& sink, unsigned row, double value) {
    sink.setText(row, figure(value));
}

// Builds on the overload without an error, so a row written through that one gets no tooltip call
// and keeps whatever tooltip the sink holds.
void writeFigure(ValueRowsSink& sink, unsigned row, double value, double error) {
    writeFigure(sink, row, value);
    sink.setTooltip(row, errorTooltip(error));
}

struct Resistance {
    double value = 0.0;
    double relativeError = 0.0;
    double error = 0.0;
};

// With a current of exactly 0 the resistance getters are not called at all, and the defaults of 0
// are returned for the value and both errors.
Resistance resistanceOf(const BareInjectionResult& result) {
    if (result.getInjectedCurrent() == 0.0) {
        return {};
    }
    return {result.getResistance(), result.getResistanceRelativeError(),
            result.getResistanceError()};
}

// Ascending selects the rising part, false the decay. The factor 1000 turns a ratio into mV/V and
// 100 turns a relative error into percent, so 0.015 with a relative error of 0.02 reads "15.000"
// and "2.000".
void writeChargeability(ValueRowsSink& sink, const BareInjectionResult& result, bool ascending,
                        unsigned row, unsigned deviationRow) {
    writeFigure(sink, row, result.getIp(ascending) * 1000.0, result.getIpError(ascending) * 1000.0);
    writeFigure(sink, deviationRow, result.getIpRelativeError(ascending) * 100.0);
}

} // namespace

void writeResultFigures(const BareInjectionResult& result, double factorK, bool absRho,
                        ValueRowsSink& sink) {
    writeFigure(sink, valuerow::polarizationVoltage, result.getPolarizationVoltage(),
                result.getPolarizationVoltageError());
    const Resistance resistance = resistanceOf(result);
    sink.setText(valuerow::resistance, CommonKit::fixedText(resistance.value, 5));
    // With an unknown factor the row's text is not written, rather than shown as a misleading 0.
    // Electrode layouts can give a negative factor: a resistance of 2.5 and a factor of -10 give
    // "-25.000", or "25.000" with absRho.
    if (factorK != 0.0) {
        const double resistivity = resistance.value * factorK;
        writeFigure(sink, valuerow::resistivity, absRho ? std::fabs(resistivity) : resistivity);
    }
    sink.setTooltip(valuerow::resistivity, errorTooltip(resistance.error));
    writeFigure(sink, valuerow::resistivityDeviation, resistance.relativeError * 100.0);
    writeChargeability(sink, result, false, valuerow::chargeabilityDecay,
                       valuerow::chargeabilityDecayDeviation);
    writeChargeability(sink, result, true, valuerow::chargeabilityRising,
                       valuerow::chargeabilityRisingDeviation);
    writeFigure(sink, valuerow::selfPotential, result.getSpontaneousPotential(),
                result.getSpontaneousPotentialError());
    writeFigure(sink, valuerow::asymmetry, result.getAssymetry() * 100.0,
                result.getAssymetryError() * 100.0);
    writeFigure(sink, valuerow::current, result.getInjectedCurrent(),
                result.getInjectedCurrentError());
    sink.setText(valuerow::stack, stackCountText(result.getNStack()));
    writeFigure(sink, valuerow::rsCheck, result.getRsCheck());
}

// Both quadrupole lookups stand inside the try block, so a standard exception from the document,
// the channel or the factor itself ends as a logged warning and 0, and the other figures can still
// be written.
double geometricFactor(const COmbrel2Doc& document, const BareInjectionResult& result) {
    try {
        if (document.isApplyCaCbFromI()) {
            return result.getQuadrupole().factorK();
        }
        return document.getCurrentBareVChannel()->getQuadrupole().factorK();
    } catch (const std::exception& error) {
        Journal::warning() << "geometric factor : " << error.what() << std::endl;
        return 0.0;
    }
}

// The count is unsigned, so subtracting 2 from 0 or 1 would wrap to a huge number; the test comes
// first for that reason. 12 stacks give "10", and 2 give "0".
std::string stackCountText(std::uint64_t stacks) {
    return std::to_string(stacks < 2 ? 0 : stacks - 2);
}
