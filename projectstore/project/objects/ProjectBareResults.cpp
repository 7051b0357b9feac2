/*
 * Builds a stored result in memory from its table row and its data group, and writes the editable
 * parts back. The injection result owns the record, and its polarities and their phases hold
 * references into it, so a setter on one of them changes what the next save writes. The window
 * values live outside the record, in the phases, and pass through the data group. A save secures
 * its target first, then writes the group and last the table row.
 */
#include "projectstore/project/objects/ProjectBareResults.h"

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/PhaseColumns.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/storage/ResultDataGroup.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "projectstore/storage/ResultTable.h"

#include <stdexcept>
#include <utility>

namespace {

using WindowPhaseColumns = PhaseColumns<Project_Polarization_t>;

std::vector<std::uint64_t> timesOf(const std::vector<Project_Polarization_t>& windows) {
    std::vector<std::uint64_t> times;
    times.reserve(windows.size());
    for (const Project_Polarization_t& window : windows)
        times.push_back(window.time);
    return times;
}

} // namespace

ProjectBareIPPartialResult::ProjectBareIPPartialResult(Project_Result_Phase_t& phase, bool positive,
                                                       bool ascending)
    : m_phase(phase), m_positive(positive), m_ascending(ascending) {}

// The reference goes to the new record's phase while the window values are copied, so edits of the
// copy leave the source alone.
ProjectBareIPPartialResult::ProjectBareIPPartialResult(const ProjectBareIPPartialResult& source,
                                                       Project_Result_Phase_t& phase)
    : m_phase(phase), m_positive(source.m_positive), m_ascending(source.m_ascending),
      m_window_ip(source.m_window_ip), m_window_ip_error(source.m_window_ip_error) {}

void ProjectBareIPPartialResult::setIp(double ip, double ipError, std::vector<double> windowIp,
                                       std::vector<double> windowIpError) {
    // The window count is fixed by setPolarization(): with three windows both vectors must hold
    // three values, or the columns would no longer match the window times that are saved beside
    // them. Before setPolarization() only empty vectors pass.
    if (windowIp.size() != m_window_ip.size() || windowIpError.size() != m_window_ip_error.size())
        throw std::length_error("windows ip number does not match");
    m_phase.M = ip;
    m_phase.stderr_M = ipError;
    m_window_ip = std::move(windowIp);
    m_window_ip_error = std::move(windowIpError);
}

void ProjectBareIPPartialResult::setPolarization(
    const std::vector<Project_Polarization_t>& windows) {
    // The columns follow the flags: a negative, ascending phase takes neg_asc and stderr_neg_asc.
    // Values stay in row order, so the same index means the same window in all four phases.
    const auto columns = WindowPhaseColumns::of(m_positive, m_ascending);
    m_window_ip = columnOf(windows, columns.value);
    m_window_ip_error = columnOf(windows, columns.error);
}

void ProjectBareIPPartialResult::save(ResultDataGroup& group) const {
    group.setPolarizationValue(m_positive, m_ascending, m_window_ip);
    group.setPolarizationError(m_positive, m_ascending, m_window_ip_error);
}

ProjectBareIPResult::ProjectBareIPResult(Project_Result_Polarity_t& polarity, bool positive)
    : m_polarity(polarity), m_asc(polarity.asc, positive, true),
      m_desc(polarity.desc, positive, false) {}

ProjectBareIPResult::ProjectBareIPResult(const ProjectBareIPResult& source,
                                         Project_Result_Polarity_t& polarity)
    : m_polarity(polarity), m_asc(source.m_asc, polarity.asc),
      m_desc(source.m_desc, polarity.desc) {}

void ProjectBareIPResult::setPolarization(const std::vector<Project_Polarization_t>& windows) {
    m_asc.setPolarization(windows);
    m_desc.setPolarization(windows);
}

void ProjectBareIPResult::save(ResultDataGroup& group) const {
    m_asc.save(group);
    m_desc.save(group);
}

// The record is declared before the polarities and the channels, so it is already filled when the
// polarities bind to its parts and when VchanID is read from it. Moving the members in the class
// would break this.
ProjectBareInjectionResult::ProjectBareInjectionResult(const Project_Result_t& record,
                                                       std::weak_ptr<ResultTable> table,
                                                       std::weak_ptr<h5::Group> vectorData,
                                                       ProjectFile& project,
                                                       const ResultDataGroup& group)
    : m_record(record), m_positive(m_record.pos, true), m_negative(m_record.neg, false),
      m_table(std::move(table)), m_vector_data(std::move(vectorData)),
      m_positive_stacks(group.getNStackPhase(static_cast<std::uint8_t>(StackPhase::Positive))),
      m_negative_stacks(group.getNStackPhase(static_cast<std::uint8_t>(StackPhase::Negative))),
      m_samples_per_v_stack(group.getStackNsample(true)),
      m_v_channel(project.getProjectBareChannel(m_record.VchanID)) {
    std::vector<Project_Polarization_t> windows;
    group.getPolarization(windows);
    m_positive.setPolarization(windows);
    m_negative.setPolarization(windows);
    if (m_record.IchanID != ResultTable::s_no_i_channel)
        m_i_channel = project.getProjectBareChannel(m_record.IchanID);
    m_tm = timesOf(windows);
    // The delay goes in front of the window times: Mdelay 20 with windows at 40 and 80 gives {20,
    // 40, 80}. The list is thus never empty here, and window i has its time at index i + 1.
    m_tm.insert(m_tm.begin(), m_record.Mdelay);
    // Must follow the assignment of both channels, because the quadrupole is taken from them.
    useIPos(m_record.useIpos);
    group.getFilters(m_data_filters);
    group.getPostFilters(m_post_filters);
    m_front_detector = group.getFrontDetector();
    m_ps_extractor = group.getPSExtractor();
    m_orig_file = group.getOrigFile();
    m_seq_file = group.getSeqFile();
}

// The polarities are rebuilt on this object's m_record, not on other's, which a default copy could
// not do. The channels stay shared with the source, while the quadrupole and the vectors are its
// own.
ProjectBareInjectionResult::ProjectBareInjectionResult(const ProjectBareInjectionResult& other)
    : BareInjectionResult(other), m_record(other.m_record),
      m_positive(other.m_positive, m_record.pos), m_negative(other.m_negative, m_record.neg),
      m_table(other.m_table), m_vector_data(other.m_vector_data),
      m_positive_stacks(other.m_positive_stacks), m_negative_stacks(other.m_negative_stacks),
      m_samples_per_v_stack(other.m_samples_per_v_stack), m_v_channel(other.m_v_channel),
      m_i_channel(other.m_i_channel), m_tm(other.m_tm), m_quadrupole(other.m_quadrupole),
      m_data_filters(other.m_data_filters), m_front_detector(other.m_front_detector),
      m_ps_extractor(other.m_ps_extractor), m_post_filters(other.m_post_filters),
      m_orig_file(other.m_orig_file), m_seq_file(other.m_seq_file) {}

std::uint64_t ProjectBareInjectionResult::getNStack(StackPhase phase) const {
    switch (phase) {
    case StackPhase::Positive:
        return m_positive_stacks;
    case StackPhase::Negative:
        return m_negative_stacks;
    // StackPhase::None counts no stacks, in agreement with the map from getNStackPhase().
    default:
        return 0;
    }
}

std::uint64_t ProjectBareInjectionResult::getNStack() const {
    return m_positive_stacks + m_negative_stacks;
}

std::map<StackPhase, std::uint64_t> ProjectBareInjectionResult::getNStackPhase() const {
    return {{StackPhase::None, 0},
            {StackPhase::Positive, m_positive_stacks},
            {StackPhase::Negative, m_negative_stacks}};
}

std::shared_ptr<BareIV_Channel> ProjectBareInjectionResult::getVChan() const {
    return m_v_channel;
}

std::shared_ptr<BareIV_Channel> ProjectBareInjectionResult::getIChan() const {
    return m_i_channel;
}

ProjectBareInjectionResult::SaveTarget ProjectBareInjectionResult::saveTarget() const {
    std::shared_ptr<ResultTable> table = m_table.lock();
    const std::shared_ptr<h5::Group> vectorData = m_vector_data.lock();
    // Both references are checked before the group is opened, so a closed project fails here with
    // nothing written. The returned target owns the table, which keeps it alive until the save
    // ends.
    if (!table || !vectorData)
        throw std::runtime_error("could not overwrite result in file");
    return {std::move(table), openResultDataGroup(*vectorData, m_record.ID)};
}

void ProjectBareInjectionResult::save() {
    SaveTarget target = saveTarget();
    saveInto(target);
}

void ProjectBareInjectionResult::saveInto(SaveTarget& target) {
    ResultDataGroup& group = target.group;
    // Undoes the layout of m_tm: from {20, 40, 80} the record gets Mdelay 20 and the group gets
    // the times {40, 80}. The list must hold at least the delay, since front() and begin() + 1
    // need one element.
    m_record.Mdelay = m_tm.front();
    m_positive.save(group);
    m_negative.save(group);
    group.setPolarizationTime({m_tm.begin() + 1, m_tm.end()});
    group.setFilters(m_data_filters);
    group.setPostFilters(m_post_filters);
    group.setFrontDetector(m_front_detector);
    group.setPSExtractor(m_ps_extractor);
    // The row comes last, so when a write to the group throws, the table row keeps its former
    // content.
    target.table->writeResult(m_record);
}
