#pragma once

#include "electrodegeometry/Quadrupole.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ResultDataGroup.h"
#include "projectstore/storage/ResultDataRecords.h"
#include "projectstore/storage/ResultRecord.h"
#include "signalcore/model/BareIPPartialResult.h"
#include "signalcore/model/BareIPResult.h"
#include "signalcore/model/BareInjectionResult.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ProjectBareIV_Channel;
class ProjectFile;
class ResultTable;

// One phase (ascending or descending) of one polarity of a stored result:
// a view of its part of the record that the owning ProjectBareInjectionResult
// holds, with the chargeability of every IP window. It is neither copied nor
// moved on its own, so that it never views the record of another object.
class ProjectBareIPPartialResult : public virtual BareIPPartialResult {
public:
    ProjectBareIPPartialResult(const ProjectBareIPPartialResult&) = delete;
    ProjectBareIPPartialResult& operator=(const ProjectBareIPPartialResult&) = delete;
    ~ProjectBareIPPartialResult() override = default;

    double getIp() const override { return m_phase.M; }
    double getIpError() const override { return m_phase.stderr_M; }
    double getColeColeM() const override { return m_phase.colecole_M; }
    double getColeColeTau() const override { return m_phase.colecole_tau; }
    double getColeColeC() const override { return m_phase.colecole_c; }
    double getColeColeMError() const override { return m_phase.stderr_colecole_M; }
    double getColeColeTauError() const override { return m_phase.stderr_colecole_tau; }
    double getColeColeCError() const override { return m_phase.stderr_colecole_c; }
    const std::vector<double>& getMIp() const override { return m_window_ip; }
    const std::vector<double>& getMIpError() const override { return m_window_ip_error; }

    bool isPositive() const { return m_positive; }
    bool isAscending() const { return m_ascending; }

    // Sets the chargeability, its error and those of the windows, in memory.
    // Vectors of another length than the present ones are refused
    // (std::length_error "windows ip number does not match") before anything
    // changes.
    void setIp(double ip, double ipError, std::vector<double> windowIp,
               std::vector<double> windowIpError);

private:
    friend class ProjectBareIPResult;

    // Views the phase record, without windows.
    ProjectBareIPPartialResult(Project_Result_Phase_t& phase, bool positive, bool ascending);
    // A copy of `source` that views `phase`, the same part of another record.
    ProjectBareIPPartialResult(const ProjectBareIPPartialResult& source,
                               Project_Result_Phase_t& phase);

    // The windows become this polarity's and phase's columns of the rows.
    void setPolarization(const std::vector<Project_Polarization_t>& windows);
    // Writes the windows' value and error columns.
    void save(ResultDataGroup& group) const;

    Project_Result_Phase_t& m_phase;
    bool m_positive;
    bool m_ascending;
    std::vector<double> m_window_ip;
    std::vector<double> m_window_ip_error;
};

// One polarity of a stored result: a view of its part of the record, with
// its ascending and descending parts. Neither copied nor moved on its own.
class ProjectBareIPResult : public virtual BareIPResult {
public:
    ProjectBareIPResult(const ProjectBareIPResult&) = delete;
    ProjectBareIPResult& operator=(const ProjectBareIPResult&) = delete;
    ~ProjectBareIPResult() override = default;

    double getPolarizationVoltage() const override { return m_polarity.Vp; }
    double getInjectedCurrent() const override { return m_polarity.In; }
    double getPolarizationVoltageError() const override { return m_polarity.stderr_Vp; }
    double getInjectedCurrentError() const override { return m_polarity.stderr_In; }
    ProjectBareIPPartialResult& getAsc() override { return m_asc; }
    const ProjectBareIPPartialResult& getAsc() const override { return m_asc; }
    ProjectBareIPPartialResult& getDesc() override { return m_desc; }
    const ProjectBareIPPartialResult& getDesc() const override { return m_desc; }
    // In becomes `current`, in memory.
    void setInjectionCurrent(double current) override { m_polarity.In = current; }
    // In changes sign, in memory; Vp stays.
    void reversePolarity() override { m_polarity.In = -m_polarity.In; }

private:
    friend class ProjectBareInjectionResult;

    ProjectBareIPResult(Project_Result_Polarity_t& polarity, bool positive);
    // A copy of `source` that views `polarity`, the same part of another record.
    ProjectBareIPResult(const ProjectBareIPResult& source, Project_Result_Polarity_t& polarity);

    void setPolarization(const std::vector<Project_Polarization_t>& windows);
    void save(ResultDataGroup& group) const;

    Project_Result_Polarity_t& m_polarity;
    ProjectBareIPPartialResult m_asc;
    ProjectBareIPPartialResult m_desc;
};

// A stored result without its stacks and curves: its own copy of the row of
// the result table, what its data group holds besides the stacks and the
// curves, and its channels from the project's cache. Getters and setters
// work on the copy; save writes it back. It keeps only weak references to
// the table and to /results/vectorData, so it never keeps a closed project
// file open.
class ProjectBareInjectionResult : public virtual BareInjectionResult {
public:
    // From a row already read. `project` gives the channels and is not kept;
    // `group` is the result's opened data group.
    ProjectBareInjectionResult(const Project_Result_t& record, std::weak_ptr<ResultTable> table,
                               std::weak_ptr<h5::Group> vectorData, ProjectFile& project,
                               const ResultDataGroup& group);
    // Copies every member; the polarities of the copy view its own record.
    ProjectBareInjectionResult(const ProjectBareInjectionResult& other);
    ProjectBareInjectionResult& operator=(const ProjectBareInjectionResult&) = delete;
    ~ProjectBareInjectionResult() override = default;

    // The quadrupole taken again from the channels, A and B as the record
    // chose them: after a position edit replaced their electrodes.
    void retakeQuadrupole() { useIPos(m_record.useIpos); }

    std::uint64_t getNStack(StackPhase phase) const override;
    std::uint64_t getNStack() const override;
    std::map<StackPhase, std::uint64_t> getNStackPhase() const override;
    const std::string& getOrigFile() const override { return m_orig_file; }
    const std::string& getSeqFile() const override { return m_seq_file; }
    bool getIgnore() const override { return m_record.ignore; }
    bool getIgnoreM() const override { return m_record.ignoreM; }
    void setIgnore(bool ignore) override { m_record.ignore = ignore; }
    void setIgnoreM(bool ignore) override { m_record.ignoreM = ignore; }
    ProjectBareIPResult& getNegResult() override { return m_negative; }
    const ProjectBareIPResult& getNegResult() const override { return m_negative; }
    ProjectBareIPResult& getPosResult() override { return m_positive; }
    const ProjectBareIPResult& getPosResult() const override { return m_positive; }
    double getSpontaneousPotential() const override { return m_record.Sp; }
    double getSpontaneousPotentialError() const override { return m_record.stderr_Sp; }
    std::shared_ptr<BareIV_Channel> getVChan() const override;
    std::shared_ptr<BareIV_Channel> getIChan() const override;
    std::uint64_t getVDelay() const override { return m_record.Vdelay; }
    std::uint64_t getVEnd() const override { return m_record.Vend; }
    const std::vector<std::uint64_t>& getTM() const override { return m_tm; }
    Quadrupole& getQuadrupole() override { return m_quadrupole; }
    const Quadrupole& getQuadrupole() const override { return m_quadrupole; }
    bool getLostPPS() const override { return m_record.lostPPS; }
    int getPPSOffset() const override { return m_record.PPSdesync; }
    bool isNoisy() const override { return m_record.noisy; }
    InjectionType getInjectionType() const override { return m_record.injType; }
    bool isRXOnly() const override { return m_record.RXOnly; }
    const std::string& getFrontDetectorName() const override { return m_front_detector; }
    const FilterList& getDataFilters() const override { return m_data_filters; }
    const std::string& getPSExtractor() const override { return m_ps_extractor; }
    const FilterList& getPostProcessingFilters() const override { return m_post_filters; }
    std::uint64_t getOverloadedSamplesV() const override { return m_record.Voverload; }
    std::uint64_t getOverloadedSamplesI() const override { return m_record.Ioverload; }
    StatisticFunctionType getStatFunction() const override { return m_record.statFunction; }
    std::uint64_t getPeriodV() const override { return m_samples_per_v_stack; }
    double waterDepth() const override { return m_record.WaterDepth; }
    double waterResistivity() const override { return m_record.WaterResistivity; }
    std::uint32_t samrelNumber() const override { return m_record.SamrelNumber; }
    std::uint32_t trigSyncChannel() const override { return m_record.TrigSyncChannel; }
    std::uint16_t spacing10cm() const override { return m_record.Spacing10cm; }
    std::uint16_t offsetSounderCm() const override { return m_record.SounderOffset; }
    std::uint16_t delayBeforeAcquisition() const override { return m_record.DelayBeforeAcq; }
    PolarizationComputeType getPolarizationComputeType() const override {
        return m_record.polarizationType;
    }
    ResultComputationType getComputationType() const override { return m_record.computationType; }
    void setComputationType(ResultComputationType type) override {
        m_record.computationType = type;
    }

    std::uint64_t getId() const { return m_record.ID; }
    std::shared_ptr<ProjectBareIV_Channel> getProjectVChan() const { return m_v_channel; }
    // Empty for a result computed from its V channel alone.
    std::shared_ptr<ProjectBareIV_Channel> getProjectIChan() const { return m_i_channel; }
    void setPolarizationComputeType(PolarizationComputeType type) {
        m_record.polarizationType = type;
    }

    // Writes the row, the windows, the filters, the front detector and the
    // drift extractor back into the file. Throws std::runtime_error "could
    // not overwrite result in file" when the project file is gone (its
    // result table or /results/vectorData released) before anything is
    // written; failures of the writes pass through.
    void save();

protected:
    // Keeps the flag in the record.
    void updateUseIPos(bool useIPosition) override { m_record.useIpos = useIPosition; }

private:
    friend class ProjectInjectionResult;

    // What a save writes to: the result table and the result's data group.
    struct SaveTarget {
        std::shared_ptr<ResultTable> table;
        ResultDataGroup group;
    };

    // The save's target, or the failure of a save whose project file is gone.
    SaveTarget saveTarget() const;
    void saveInto(SaveTarget& target);

    Project_Result_t m_record;
    ProjectBareIPResult m_positive;
    ProjectBareIPResult m_negative;
    std::weak_ptr<ResultTable> m_table;
    std::weak_ptr<h5::Group> m_vector_data;
    std::uint64_t m_positive_stacks = 0;
    std::uint64_t m_negative_stacks = 0;
    std::uint64_t m_samples_per_v_stack = 0;
    std::shared_ptr<ProjectBareIV_Channel> m_v_channel;
    std::shared_ptr<ProjectBareIV_Channel> m_i_channel;
    std::vector<std::uint64_t> m_tm;
    Quadrupole m_quadrupole;
    FilterList m_data_filters;
    std::string m_front_detector;
    std::string m_ps_extractor;
    FilterList m_post_filters;
    std::string m_orig_file;
    std::string m_seq_file;
};
