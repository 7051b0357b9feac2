/*
 * Turns one record of a result file into the row, sample lists, stamps and setup stored for it,
 * and throws when the record's own lists disagree. readResultRecord takes the window boundaries
 * first, because the row's M delay, the curve length and the window rows all derive from them.
 * Values kept per phase are walked through s_phases, and PhaseColumns gives the value and error
 * members that a phase writes to. The setup is built from the finished lists, and its stack counts
 * are then checked against the stamps. The helpers share no mutable state, so a throw leaves
 * nothing half stored here.
 */
#include "projectstore/project/imports/ResultRecordData.h"

#include "projectstore/project/objects/PhaseColumns.h"
#include "projectstore/project/objects/StackStamps.h"
#include "signalcore/model/Result_Reader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// (positive, ascending) of every phase, in the order of the row members.
constexpr std::array<std::pair<bool, bool>, 4> s_phases{
    {{true, true}, {true, false}, {false, true}, {false, false}}};

// Every fault text continues the same prefix, so a caller sees for example "result record without
// IP-window boundaries". Being noreturn, it lets the callers go on after the check as if the
// condition held.
[[noreturn]] void refuseRecord(const std::string& fault) {
    throw std::invalid_argument("result record " + fault);
}

// The M delay followed by the IP-window boundaries.
std::vector<std::uint64_t> boundariesOf(const Result_Reader& record) {
    std::vector<std::uint64_t> tm;
    record.fillTM(tm);
    // Later steps rely on at least one boundary: tm.front() is read for the M delay, and tm.size()
    // - 1 would wrap to a huge row count for an empty list.
    if (tm.empty())
        refuseRecord("without IP-window boundaries");
    return tm;
}

// The pair (positive, ascending) goes unchanged to each getter, so all eight values belong to one
// phase; swapping the two flags would still compile and would mix up the phases.
Project_Result_Phase_t phaseRowOf(const Result_Reader& record, bool positive, bool ascending) {
    return {.M = record.getIp(positive, ascending),
            .stderr_M = record.getIpError(positive, ascending),
            .colecole_M = record.getColeColeM(positive, ascending),
            .stderr_colecole_M = record.getColeColeMError(positive, ascending),
            .colecole_c = record.getColeColeC(positive, ascending),
            .stderr_colecole_c = record.getColeColeCError(positive, ascending),
            .colecole_tau = record.getColeColeTau(positive, ascending),
            .stderr_colecole_tau = record.getColeColeTauError(positive, ascending)};
}

// Voltage and current depend on the polarity alone, while the M and Cole-Cole values also depend
// on the ascending flag, hence the two nested phase rows.
Project_Result_Polarity_t polarityRowOf(const Result_Reader& record, bool positive) {
    return {.Vp = record.getPolarizationVoltage(positive),
            .stderr_Vp = record.getPolarizationVoltageError(positive),
            .In = record.getInjectedCurrent(positive),
            .stderr_In = record.getInjectedCurrentError(positive),
            .asc = phaseRowOf(record, positive, true),
            .desc = phaseRowOf(record, positive, false)};
}

// The M delay comes in as an argument because it is the first window boundary, which the caller
// has already read and found present.
Project_Result_t resultRowOf(const Result_Reader& record, std::uint64_t mDelay) {
    Project_Result_t row;
    row.Sp = record.getSpontaneousPotential();
    row.stderr_Sp = record.getSpontaneousPotentialError();
    row.Vdelay = record.getVDelay();
    row.Vend = record.getVEnd();
    row.Mdelay = mDelay;
    row.PPSdesync = record.getPPSOffset();
    row.polarizationType = record.getPolarizationComputeType();
    row.computationType = record.getComputationType();
    row.noisy = record.isNoisy();
    // Without A or B of the V unit, the result takes them from the I channel.
    row.useIpos =
        !record.getElectrodeOfV(ElectrodeName::A) && !record.getElectrodeOfV(ElectrodeName::B);
    row.lostPPS = record.getLostPPS();
    row.ignore = record.getIgnore();
    row.ignoreM = record.getIgnoreM();
    row.RXOnly = record.isRXOnly();
    // The flag selects the side as elsewhere in the record: true for V, false for I.
    row.Voverload = record.getOverloadedSamples(true);
    row.Ioverload = record.getOverloadedSamples(false);
    row.statFunction = record.getStatFunction();
    row.injType = record.getInjectionType();
    row.WaterDepth = record.waterDepth();
    row.WaterResistivity = record.waterResistivity();
    row.SamrelNumber = record.samrelNumber();
    row.TrigSyncChannel = record.trigSyncChannel();
    row.Spacing10cm = record.spacing10cm();
    row.SounderOffset = record.offsetSounderCm();
    row.DelayBeforeAcq = record.delayBeforeAcquisition();
    row.pos = polarityRowOf(record, true);
    row.neg = polarityRowOf(record, false);
    return row;
}

// The stacked period of a side with the error of each sample.
std::vector<Project_Stack_t> stackOf(const Result_Reader& record, bool isV) {
    std::vector<double> values;
    std::vector<double> errors;
    record.fillStackData(isV, values);
    record.fillStackError(isV, errors);
    // Fewer errors than values are accepted and filled up below; extra errors have no sample to
    // belong to, so they are refused.
    if (errors.size() > values.size())
        refuseRecord("with more stack errors than stack values");
    // An empty stack passes whatever the period is. Otherwise the length must match exactly, since
    // the same period goes into the setup as the samples per stack: with a period of 400, a stack
    // of 399 values throws.
    if (!values.empty() && values.size() != record.getPeriod(isV))
        throw std::length_error(StackTable::s_data_length_message);
    std::vector<Project_Stack_t> rows(values.size());
    for (std::size_t k = 0; k < values.size(); ++k)
        rows[k] = {values[k], k < errors.size() ? errors[k] : 0.0};
    return rows;
}

// The curve and the errors of every phase, in the order of s_phases.
using CurveLists = std::array<std::pair<std::vector<double>, std::vector<double>>, 4>;

// In each pair, first holds the curve and second its errors; curveRowCount and curvesOf both rely
// on this and on the index being that of s_phases.
CurveLists curveListsOf(const Result_Reader& record) {
    CurveLists lists;
    for (std::size_t p = 0; p < s_phases.size(); ++p) {
        record.fillCurve(s_phases[p].first, s_phases[p].second, lists[p].first);
        record.fillCurveError(s_phases[p].first, s_phases[p].second, lists[p].second);
    }
    return lists;
}

// The rows of a record with curves: one per sample of the windows' span,
// which every curve and every error list must fill; none without curves.
std::uint64_t curveRowCount(const CurveLists& lists, const std::vector<std::uint64_t>& tm) {
    const auto empty = [](const auto& list) { return list.first.empty() && list.second.empty(); };
    // Only a record with all eight lists empty counts as having no curves. A single filled list
    // makes the length check apply to all of them, so a record that gives only some phases is
    // refused.
    if (std::ranges::all_of(lists, empty))
        return 0;
    const bool ascending = tm.back() >= tm.front();
    // For boundaries 20, 30 and 50 the span is 30, so each of the eight lists must hold 30 values.
    // If the last boundary lies below the first, this unsigned difference wraps, but the loop then
    // refuses the record before the span is used.
    const std::uint64_t span = tm.back() - tm.front();
    for (const auto& [values, errors] : lists)
        if (!ascending || values.size() != span || errors.size() != span)
            refuseRecord("with curves of another length than its windows span");
    return span;
}

// The rows are sized by curveRowCount, which has checked every list against that same count, so
// the indexing by k below stays in range. With no curves there are no rows and the inner loop does
// not run.
std::vector<Project_Curve_t> curvesOf(const Result_Reader& record,
                                      const std::vector<std::uint64_t>& tm) {
    const CurveLists lists = curveListsOf(record);
    std::vector<Project_Curve_t> rows(curveRowCount(lists, tm));
    for (std::size_t p = 0; p < s_phases.size(); ++p) {
        const auto columns =
            PhaseColumns<Project_Curve_t>::of(s_phases[p].first, s_phases[p].second);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            rows[k].*columns.value = lists[p].first[k];
            rows[k].*columns.error = lists[p].second[k];
        }
    }
    return rows;
}

// Fills one column of the window rows; a list longer than the rows is refused.
void fillWindowColumn(std::vector<Project_Polarization_t>& rows,
                      double Project_Polarization_t::*member, const std::vector<double>& values) {
    // A shorter list is allowed: the rows past its end keep the value they were created with.
    if (values.size() > rows.size())
        refuseRecord("with more IP-window values than windows");
    for (std::size_t j = 0; j < values.size(); ++j)
        rows[j].*member = values[j];
}

// One row per IP window, after the M delay.
std::vector<Project_Polarization_t> polarizationOf(const Result_Reader& record,
                                                   const std::vector<std::uint64_t>& tm) {
    // Boundaries 20, 30 and 50 give two rows with the times 30 and 50, each the end of its window;
    // the leading 20 is the M delay and gets no row. A lone M delay gives no rows, and then any
    // window value is refused.
    std::vector<Project_Polarization_t> rows(tm.size() - 1);
    for (std::size_t j = 0; j < rows.size(); ++j)
        rows[j].time = tm[j + 1];
    for (const auto& [positive, ascending] : s_phases) {
        const auto columns = PhaseColumns<Project_Polarization_t>::of(positive, ascending);
        std::vector<double> values;
        record.fillMIp(positive, ascending, values);
        fillWindowColumn(rows, columns.value, values);
        record.fillMIpError(positive, ascending, values);
        fillWindowColumn(rows, columns.error, values);
    }
    return rows;
}

// The boundaries of both sides are read in either case; hasIChannel is only passed on, and
// pairedStackStamps applies it when it joins the two lists.
std::vector<Project_stack_sample_t> stampsOf(const Result_Reader& record, bool hasIChannel) {
    Result_Reader::StackBoundaries v;
    Result_Reader::StackBoundaries i;
    record.fillStackSampleIndexes(true, v);
    record.fillStackSampleIndexes(false, i);
    return pairedStackStamps(v, i, hasIChannel);
}

// Stamps, when the record gives some, must cover every counted stack.
void checkStackCounts(std::uint64_t positive, std::uint64_t negative, std::size_t stamps) {
    // This must come before the sum below, which would otherwise wrap to a small number and let
    // too few stamps pass.
    if (negative > std::numeric_limits<std::uint64_t>::max() - positive)
        refuseRecord("with more stacks than can be counted");
    // With 3 positive and 2 negative stacks, 4 stamps throw while 5 or more pass, and so does a
    // record without stamps.
    if (stamps != 0 && stamps < positive + negative)
        throw std::length_error(StackSampleTable::s_length_message);
}

// The row counts are taken from the lists in data, so this has to run after they are filled;
// called earlier, it would describe them as empty. The other fields come straight from the record.
ResultDataGroupSetup setupOf(const Result_Reader& record, const ResultRecordData& data) {
    return {.filters = data.filters.size(),
            .stackSamplesV = record.getPeriod(true),
            .stackSamplesI = record.getPeriod(false),
            .polarizationRows = data.polarization.size(),
            .curveRows = data.curves.size(),
            .psExtractor = record.getPSExtractor(),
            .frontDetector = record.getFrontDetectorName(),
            .positiveStacks = record.getNStack(true),
            .negativeStacks = record.getNStack(false),
            .postFilters = data.postFilters.size(),
            .origFile = record.getOrigFile(),
            .seqFile = record.getSeqFile()};
}

} // namespace

ResultRecordData readResultRecord(const Result_Reader& record, bool hasIChannel) {
    const std::vector<std::uint64_t> tm = boundariesOf(record);
    ResultRecordData data;
    data.row = resultRowOf(record, tm.front());
    data.filters = record.getDataFilters();
    data.postFilters = record.getPostProcessingFilters();
    data.vStack = stackOf(record, true);
    data.iStack = stackOf(record, false);
    data.curves = curvesOf(record, tm);
    data.polarization = polarizationOf(record, tm);
    data.stamps = stampsOf(record, hasIChannel);
    // Needs the filters, curves and window rows set above, and the check that follows reads its
    // stack counts.
    data.setup = setupOf(record, data);
    checkStackCounts(data.setup.positiveStacks, data.setup.negativeStacks, data.stamps.size());
    return data;
}
