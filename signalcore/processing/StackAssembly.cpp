// The pieces of a whole result that the synchronised classes assemble from
// their stacks.

#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/processing/ProgressPump.h"
#include "signalcore/processing/StackValueSets.h"
#include "signalcore/processing/SynchronizedProcessing.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// Hands the whole set to the statistic even when it is empty, so the result for a quantity with no
// values is the statistic's own.
ValueAndError reduce(const StackValues& values, SetStatisticFunction statistic) {
    return statistic(values);
}

// Columns: StackValueRows or PeriodSampleRows.
template <class Columns>
void reduceEach(const Columns& columns, SetStatisticFunction statistic,
                std::vector<double>& values, std::vector<double>& errors) {
    // The shorter of the columns and `values` bounds the loop: with 10 columns and 8 values,
    // columns 8 and 9 are not reduced. Nothing is resized here, so values past the last column
    // keep what they held, and `errors` must be at least as long as `values`.
    for (std::size_t i = 0; i < columns.width() && i < values.size(); ++i)
        std::tie(values[i], errors[i]) = reduce(columns.column(i), statistic);
}

// Exchanges element i with element i + n/2 for every i < n/2.
void swapHalves(std::vector<double>& values) {
    // An odd length leaves its last element in place: five elements give half = 2, so 0 and 1
    // change with 2 and 3, and 4 stays.
    const std::size_t half = values.size() / 2;
    std::swap_ranges(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half),
                     values.begin() + static_cast<std::ptrdiff_t>(half));
}

} // namespace

// The curve, window and period vectors of `result` must have their final sizes before this call,
// since reduceEach fills them but does not grow them.
void SynchronizedProcessing::reduceStackValues(const StackValueSets& sets,
                                               StatisticFunctionType statFunction, bool withI,
                                               ComputedInjectionResult& result) {
    const SetStatisticFunction statistic = makeSetStatisticFunction(statFunction);
    std::tie(result.m_spontaneous_potential, result.m_spontaneous_potential_error) =
        reduce(sets.spontaneousPotential, statistic);
    const std::pair<const PolarityValueSets*, ComputedIPResult*> polarities[] = {
        {&sets.positive, &result.m_pos_result}, {&sets.negative, &result.m_neg_result}};
    for (const auto& [values, polarity] : polarities) {
        std::tie(polarity->m_polarization_voltage, polarity->m_polarization_voltage_error) =
            reduce(values->polarizationVoltage, statistic);
        // Without current the injected current fields are left as they were, not zeroed.
        if (withI)
            std::tie(polarity->m_injected_current, polarity->m_injected_current_error) =
                reduce(values->injectedCurrent, statistic);
        ComputedIPPartialResult& asc = polarity->m_asc;
        ComputedIPPartialResult& desc = polarity->m_desc;
        // Stacks with a polarisation voltage of 0 added nothing to these sets, so they may be
        // reduced from fewer stacks than the voltage above.
        std::tie(asc.m_ip, asc.m_ip_error) = reduce(values->ascendingIp, statistic);
        std::tie(desc.m_ip, desc.m_ip_error) = reduce(values->descendingIp, statistic);
        reduceEach(values->ascendingCurve, statistic, asc.m_curve, asc.m_curve_error);
        reduceEach(values->descendingCurve, statistic, desc.m_curve, desc.m_curve_error);
        reduceEach(values->ascendingWindows, statistic, asc.m_m_ip, asc.m_m_ip_error);
        reduceEach(values->descendingWindows, statistic, desc.m_m_ip, desc.m_m_ip_error);
    }
    reduceEach(sets.vPeriod, statistic, result.m_v_stack_data, result.m_v_stack_error);
}

void SynchronizedProcessing::reduceIPeriod(const StackValueSets& sets,
                                           StatisticFunctionType statFunction,
                                           ComputedInjectionResult& result) {
    reduceEach(sets.iPeriod, makeSetStatisticFunction(statFunction), result.m_i_stack_data,
               result.m_i_stack_error);
}

void SynchronizedProcessing::fitColeColeParts(ComputedInjectionResult& result, bool fit,
                                              double sampleSeconds, std::uint64_t textId,
                                              ProgressCallback& progress) {
    ComputedIPPartialResult* const parts[] = {
        &result.m_pos_result.m_asc, &result.m_neg_result.m_asc, &result.m_pos_result.m_desc,
        &result.m_neg_result.m_desc};
    // Neutral parameters with zero errors overwrite whatever the parts held, so an unfitted result
    // carries no values from an earlier fit.
    if (!fit) {
        for (ComputedIPPartialResult* part : parts) {
            part->m_cole_cole_m = 0.0;
            part->m_cole_cole_tau = 1.0;
            part->m_cole_cole_c = 0.0;
            part->m_cole_cole_m_error = 0.0;
            part->m_cole_cole_tau_error = 0.0;
            part->m_cole_cole_c_error = 0.0;
        }
        return;
    }
    progress.SetRange(100, 0, 1);
    progress.SetBarText(textId);
    // The range and text are set before the pump thread exists, and that thread alone steps the
    // bar during the fits. The pump is joined when the function ends, also when a fit throws.
    const progresspump::ScopedPump pump(progresspump::pumpA, progress);
    for (ComputedIPPartialResult* part : parts)
        fit_data(*part, sampleSeconds);
}

void SynchronizedProcessing::putPositiveCurrentFirst(ComputedInjectionResult& result) {
    // The negated comparison also returns for a NaN current, which therefore never causes an
    // exchange.
    if (!(result.m_pos_result.getInjectedCurrent() < 0.0))
        return;
    // The period vectors hold the positive half period first, so their halves must change places
    // together with the two polarities, and the errors with their data: a, b, c, d becomes c, d,
    // a, b.
    std::swap(result.m_pos_result, result.m_neg_result);
    swapHalves(result.m_v_stack_data);
    swapHalves(result.m_v_stack_error);
    swapHalves(result.m_i_stack_data);
    swapHalves(result.m_i_stack_error);
}

BareInjectionResult::FilterList
SynchronizedProcessing::postProcessingNames(const PostProcessingFilter* filter) {
    if (!filter)
        return {};
    // A chain is recorded as the list of its filters; any other filter gives one entry with its
    // name and scale.
    if (const auto* chain = dynamic_cast<const ChainPostProcessingFilter*>(filter))
        return chain->getNamesAndParams();
    return {{filter->getTypeName(), filter->getScale()}};
}
