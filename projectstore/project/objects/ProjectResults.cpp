/*
 * Extends a shared bare result with the stacks and decay curves of its data group, and saves them
 * again. Loading reads the stacks first, then the curves, which are computed from the V stack when
 * none are stored. The same curve rows are handed down through polarity and phase, and each phase
 * keeps only its own value and error columns. Saving follows the same path after the bare result
 * has been written, and leaves out computed curves and unchanged stack data.
 */
#include "projectstore/project/objects/ProjectResults.h"

#include "projectstore/project/objects/PhaseColumns.h"
#include "projectstore/project/objects/StackCurves.h"
#include "projectstore/storage/ResultDataGroupFiles.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

using CurvePhaseColumns = PhaseColumns<Project_Curve_t>;

using ReadColumn = void (ResultDataGroup::*)(bool, std::vector<double>&) const;
using WriteColumn = void (ResultDataGroup::*)(bool, const std::vector<double>&);

// Writes one stack column unless the stored one holds the same values (a
// NaN equals nothing, so a column holding one is always written).
void writeChangedColumn(ResultDataGroup& group, bool V, const std::vector<double>& held,
                        ReadColumn read, WriteColumn write) {
    std::vector<double> stored;
    (group.*read)(V, stored);
    // Lengths are compared too, so a column that grew or shrank is written even if the common part
    // agrees.
    if (!std::ranges::equal(stored, held))
        (group.*write)(V, held);
}

} // namespace

ProjectIPPartialResult::ProjectIPPartialResult(ProjectBareIPPartialResult& bare) : m_bare(bare) {}

void ProjectIPPartialResult::setIp(double ip, double ipError, std::vector<double> windowIp,
                                   std::vector<double> windowIpError) {
    m_bare.setIp(ip, ipError, std::move(windowIp), std::move(windowIpError));
}

void ProjectIPPartialResult::setCurves(const std::vector<Project_Curve_t>& rows, bool recomputed) {
    // Polarity and phase together select one value column and one error column out of the four
    // pairs in a row.
    const auto columns = CurvePhaseColumns::of(m_bare.isPositive(), m_bare.isAscending());
    m_curve = columnOf(rows, columns.value);
    m_curve_error = columnOf(rows, columns.error);
    m_recomputed_curve = recomputed;
}

// Leaving computed curves out keeps the group without curve rows, so the next load computes them
// again from the stack and voltages stored by then.
void ProjectIPPartialResult::save(ResultDataGroup& group) const {
    if (m_recomputed_curve)
        return;
    group.setCurveValue(m_bare.isPositive(), m_bare.isAscending(), m_curve);
    group.setCurveError(m_bare.isPositive(), m_bare.isAscending(), m_curve_error);
}

ProjectIPResult::ProjectIPResult(ProjectBareIPResult& bare)
    : m_bare(bare), m_asc(bare.getAsc()), m_desc(bare.getDesc()) {}

void ProjectIPResult::setCurves(const std::vector<Project_Curve_t>& rows, bool recomputed) {
    m_asc.setCurves(rows, recomputed);
    m_desc.setCurves(rows, recomputed);
}

void ProjectIPResult::save(ResultDataGroup& group) const {
    m_asc.save(group);
    m_desc.save(group);
}

// The polarity members hold references into the bare result, so m_bare has to be initialised
// before them and keeps their targets alive. Copies of this object share the same bare result,
// which keeps those references valid in them as well.
ProjectInjectionResult::ProjectInjectionResult(std::shared_ptr<ProjectBareInjectionResult> bare,
                                               const std::shared_ptr<ResultDataGroup>& group)
    : m_bare(std::move(bare)), m_positive(m_bare->getPosResult()),
      m_negative(m_bare->getNegResult()) {
    const std::shared_ptr<ResultDataGroup> opened = dataGroupOf(*m_bare, group);
    // The stacks must come first: readCurves may need the V stack values and errors.
    readStacks(*opened);
    readCurves(*opened);
}

std::shared_ptr<ResultDataGroup>
ProjectInjectionResult::dataGroupOf(const ProjectBareInjectionResult& bare,
                                    const std::shared_ptr<ResultDataGroup>& group) {
    if (group)
        return group;
    const std::shared_ptr<h5::Group> vectorData = bare.m_vector_data.lock();
    if (!vectorData)
        throw std::runtime_error("cannot extend bare result to a full result from an expired file");
    return std::make_shared<ResultDataGroup>(openResultDataGroup(*vectorData, bare.getId()));
}

void ProjectInjectionResult::readStacks(const ResultDataGroup& group) {
    std::vector<Project_stack_sample_t> stamps;
    group.getStackSamples(stamps);
    for (const Project_stack_sample_t& stamp : stamps) {
        m_v_stack_samples.emplace_back(stamp.Vstack, stamp.phase);
        m_i_stack_samples.emplace_back(stamp.Istack, stamp.phase);
    }
    std::vector<Project_Stack_t> samples;
    group.getStack(true, samples);
    m_v_stack_data = columnOf(samples, &Project_Stack_t::value);
    m_v_stack_error = columnOf(samples, &Project_Stack_t::error);
    group.getStack(false, samples);
    m_i_stack_data = columnOf(samples, &Project_Stack_t::value);
    m_i_stack_error = columnOf(samples, &Project_Stack_t::error);
}

void ProjectInjectionResult::readCurves(const ResultDataGroup& group) {
    std::vector<Project_Curve_t> rows;
    group.getCurves(rows);
    // The flag is taken before the rows are replaced and stays true even if the computation yields
    // no rows, so nothing is written for them later.
    const bool recomputed = rows.empty();
    if (recomputed)
        rows = curvesFromVStack();
    m_positive.setCurves(rows, recomputed);
    m_negative.setCurves(rows, recomputed);
}

std::vector<Project_Curve_t> ProjectInjectionResult::curvesFromVStack() const {
    const ProjectBareIPResult& positive = m_bare->getPosResult();
    const ProjectBareIPResult& negative = m_bare->getNegResult();
    // With factor-4 injection, a period of 4000 and boundaries 100, 200 and 400, this gives 300
    // rows. The first reads sample 100 for positive ascending, 2100 for negative ascending, 1100
    // for positive descending and 3100 for negative descending. A stack value of 2 at a voltage of
    // 10 gives 0.2 in a descending column and 1 - 0.2 = 0.8 in an ascending one.
    return curvesFromStack(
        {.values = m_v_stack_data,
         .errors = m_v_stack_error,
         .period = m_bare->getPeriodV(),
         .injectionType = m_bare->getInjectionType(),
         .tm = m_bare->getTM(),
         .positive = {positive.getPolarizationVoltage(), positive.getPolarizationVoltageError()},
         .negative = {negative.getPolarizationVoltage(), negative.getPolarizationVoltageError()}});
}

void ProjectInjectionResult::save() {
    ProjectBareInjectionResult::SaveTarget target = m_bare->saveTarget();
    // The bare part goes first; if it throws, the curves and stacks in the group have not been
    // touched.
    m_bare->saveInto(target);
    m_positive.save(target.group);
    m_negative.save(target.group);
    saveStacks(target.group);
}

void ProjectInjectionResult::saveStacks(ResultDataGroup& group) const {
    std::vector<Project_stack_sample_t> stamps;
    for (std::size_t k = 0; k < m_v_stack_samples.size(); ++k)
        stamps.push_back(
            {m_v_stack_samples[k].first, m_i_stack_samples[k].first, m_v_stack_samples[k].second});
    std::vector<Project_stack_sample_t> stored;
    group.getStackSamples(stored);
    if (stored != stamps)
        group.setStackSamples(stamps);
    // Values and errors are compared column by column, so a change in one does not rewrite the
    // other three.
    writeChangedColumn(group, true, m_v_stack_data, &ResultDataGroup::getStackValue,
                       &ResultDataGroup::setStackValue);
    writeChangedColumn(group, true, m_v_stack_error, &ResultDataGroup::getStackError,
                       &ResultDataGroup::setStackError);
    writeChangedColumn(group, false, m_i_stack_data, &ResultDataGroup::getStackValue,
                       &ResultDataGroup::setStackValue);
    writeChangedColumn(group, false, m_i_stack_error, &ResultDataGroup::getStackError,
                       &ResultDataGroup::setStackError);
}
