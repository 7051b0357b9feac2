/*
 * Builds in memory what a companion result stores, without writing to the project. The summary
 * values, windows and curves come from the recomputed result, while the stacks, filters, stamps
 * and file names come from the stored data group. risingIPCompanion fills the parts first and
 * calls setupOf last, because the setup takes its row counts from them.
 */
#include "projectstore/project/editing/RisingIPCompanion.h"

#include "projectstore/project/objects/PhaseColumns.h"
#include "signalcore/model/BareInjectionResult.h"
#include "signalcore/model/ComputedInjectionResult.h"

#include <cstddef>
#include <stdexcept>

namespace {

const ComputedIPPartialResult& phaseOf(const ComputedInjectionResult& computed, bool positive,
                                       bool ascending) {
    const ComputedIPResult& polarity = positive ? computed.getPosResult() : computed.getNegResult();
    return ascending ? polarity.getAsc() : polarity.getDesc();
}

// Writes the value member of one polarity and phase of every row; the
// error members stay 0.
template <class Row>
void fillValues(std::vector<Row>& rows, bool positive, bool ascending,
                const std::vector<double>& values) {
    // The rows are sized from one source and filled from four phases; a phase of another length
    // throws here instead of leaving zeros or running past the end.
    if (values.size() != rows.size())
        throw std::length_error("incorrect curve data length");
    const auto member = PhaseColumns<Row>::of(positive, ascending).value;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].*member = values[i];
}

// The voltage and the chargeability come from separate arguments so that companionRecord can
// exchange the first between the polarities and leave the second in place.
void setPolarity(Project_Result_Polarity_t& stored, const ComputedIPResult& polarization,
                 const ComputedIPResult& chargeability) {
    stored.Vp = polarization.getPolarizationVoltage();
    stored.stderr_Vp = polarization.getPolarizationVoltageError();
    stored.asc.M = chargeability.getAsc().getIp();
    stored.asc.stderr_M = chargeability.getAsc().getIpError();
    stored.desc.M = chargeability.getDesc().getIp();
    stored.desc.stderr_M = chargeability.getDesc().getIpError();
}

// The row of R with the recomputed values; the Vp of the two polarities
// exchanged when `exchange`.
Project_Result_t companionRecord(const Project_Result_t& record,
                                 const ComputedInjectionResult& computed, bool exchange) {
    // Starts from a copy, so that fields not set below, such as the injection type, stay those of
    // the source.
    Project_Result_t companion = record;
    companion.ID = 0;
    companion.computationType = s_rising_ip_computation;
    // Must name the same function that `recomputed` in ProjectFileTurnover.cpp passes to
    // processSquareStack, or the row would misstate how its values were made.
    companion.statFunction = StatisticFunctionType::AverageMidQuantile;
    companion.polarizationType = computed.getPolarizationComputeType();
    const ComputedIPResult& positive = computed.getPosResult();
    const ComputedIPResult& negative = computed.getNegResult();
    // With recomputed voltages of 5 (positive) and 7 (negative), an exchange stores 7 in `pos` and
    // 5 in `neg`; the M values and their errors stay with their own polarity.
    setPolarity(companion.pos, exchange ? negative : positive, positive);
    setPolarity(companion.neg, exchange ? positive : negative, negative);
    // A source already marked to be ignored stays so, whatever the recomputation says.
    companion.ignoreM = record.ignoreM || computed.getIgnoreM();
    return companion;
}

// Negating changes the sign of the values alone; the number of rows stays, which lets setupOf take
// the stack sizes from the source group.
std::vector<Project_Stack_t> stackOf(const ResultDataGroup& group, bool V, bool negate) {
    std::vector<Project_Stack_t> rows;
    group.getStack(V, rows);
    if (negate)
        for (Project_Stack_t& row : rows)
            row.value = -row.value;
    return rows;
}

// One row per recomputed window, at the stored boundary that ends it.
std::vector<Project_Polarization_t> windowsOf(const std::vector<std::uint64_t>& storedTM,
                                              const ComputedInjectionResult& computed) {
    // n boundaries enclose n - 1 windows. The test for empty keeps the unsigned subtraction from
    // wrapping around.
    const std::size_t count = computed.getTM().empty() ? 0 : computed.getTM().size() - 1;
    if (storedTM.size() < count + 1)
        throw std::length_error("incorrect curve data length");
    std::vector<Project_Polarization_t> rows(count);
    for (const bool positive : {true, false})
        for (const bool ascending : {true, false}) {
            fillValues(rows, positive, ascending, phaseOf(computed, positive, ascending).getMIp());
        }
    // Boundary 0 opens the first window and ends none, hence the shift by one. With 21 boundaries
    // there are 20 rows, timed from storedTM[1] to storedTM[20]; further stored boundaries are
    // left unused.
    for (std::size_t i = 0; i < count; ++i)
        rows[i].time = storedTM[i + 1];
    return rows;
}

std::vector<Project_Curve_t> curvesOf(const ComputedInjectionResult& computed) {
    // The positive ascending curve sets the length, and fillValues throws if one of the other
    // three differs.
    const std::size_t count = computed.getPosResult().getAsc().getCurve().size();
    std::vector<Project_Curve_t> rows(count);
    for (const bool positive : {true, false})
        for (const bool ascending : {true, false}) {
            fillValues(rows, positive, ascending,
                       phaseOf(computed, positive, ascending).getCurve());
        }
    return rows;
}

// The filter, window and curve counts are read from `companion`, so those vectors must be filled
// before the call.
ResultDataGroupSetup setupOf(const ResultDataGroup& group, const RisingIPCompanion& companion) {
    return {.filters = companion.filters.size(),
            .stackSamplesV = group.getStackNsample(true),
            .stackSamplesI = group.getStackNsample(false),
            .polarizationRows = companion.polarization.size(),
            .curveRows = companion.curves.size(),
            .psExtractor = group.getPSExtractor(),
            .frontDetector = group.getFrontDetector(),
            .positiveStacks = group.getNStackPhase(1),
            .negativeStacks = group.getNStackPhase(2),
            .postFilters = companion.postFilters.size(),
            .origFile = group.getOrigFile(),
            .seqFile = group.getSeqFile()};
}

} // namespace

RisingIPCompanion risingIPCompanion(const Project_Result_t& record, const ResultDataGroup& group,
                                    const BareInjectionResult& result,
                                    const ComputedInjectionResult& computed, bool swapPolarity) {
    // The sign is that of the stored result, not of the recomputed one. A negative voltage turns
    // the V stack over in either case, but exchanges the two Vp values only if `swapPolarity` is
    // set as well.
    const bool negativeVp = result.getPolarizationVoltage() < 0.0;
    RisingIPCompanion companion;
    companion.row = companionRecord(record, computed, swapPolarity && negativeVp);
    group.getFilters(companion.filters);
    group.getPostFilters(companion.postFilters);
    companion.vStack = stackOf(group, true, negativeVp);
    companion.iStack = stackOf(group, false, result.getInjectedCurrent() < 0.0);
    companion.polarization = windowsOf(result.getTM(), computed);
    companion.curves = curvesOf(computed);
    group.getStackSamples(companion.stamps);
    companion.setup = setupOf(group, companion);
    return companion;
}
