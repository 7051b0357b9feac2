#pragma once

#include <cstdint>
#include <string>

class BareInjectionResult;
class COmbrel2Doc;
class ValueRowsSink;

// The figures of a result in rows 0 to 12 of the values list: fixed with 3
// decimals (the resistance with 5), chargeabilities in mV/V, relative errors
// and the asymmetry in %, an error as the tooltip "+/- " and the error. The
// resistance and its errors count as 0 for a current of exactly 0; the
// apparent resistivity R x K (its absolute value with absRho) stays empty
// for a factor K of 0. Rows are written in the order 0, 3, 1, 2, 4 to 9, 12,
// 10, 11; an exception of the result ends the writing there.
void writeResultFigures(const BareInjectionResult& result, double factorK, bool absRho,
                        ValueRowsSink& sink);

// The geometric factor of the result's electrodes: the result's own
// quadrupole when the configuration takes A and B from the I channel,
// otherwise that of the document's current V channel. 0, with a warning
// logged, when it cannot be computed.
double geometricFactor(const COmbrel2Doc& document, const BareInjectionResult& result);

// The stack row: the stack count less the first and last stacks; 0 for a
// result of fewer than two stacks.
std::string stackCountText(std::uint64_t stacks);
