#pragma once

#include "electrodegeometry/Quadrupole.h"
#include "signalcore/model/ComputedIPResult.h"
#include "signalcore/model/InjectionResult.h"
#include "signalcore/model/ResultMemberAccess.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IV_SynchronizedInjection;
class IV_SynchronizedStart;
class SynchronizedProcessing;

// A whole result as the stack processing computes it: a value that owns its
// members, except the two channels, which it shares with the synchronised
// injection that produced it (and with its copies). The synchronisation
// classes fill the members directly; afterwards only the setters below,
// reversePolarity, setInjectionCurrent and useIPos change it.
class ComputedInjectionResult : public InjectionResult {
public:
    // The origin of every computed result: "computed", and no sequence file.
    static const std::string s_orig_file;
    static const std::string s_seq_file;

    // Zero boundaries (windowCount + 1 of them), zero stack data and errors
    // of the two lengths, polarities of windowCount windows and curves of
    // curveLength values; no stacks, no channels, lost PPS and noisy set,
    // RhoOnly, Average, polarisation method 0, SoftwareComputed.
    ComputedInjectionResult(std::uint64_t windowCount, std::uint64_t curveLength,
                            std::uint64_t vLength, std::uint64_t iLength);
    // The same sized by the boundaries (n + 1 boundaries for n windows, a
    // curve from the first to the last), which become the result's. Throws
    // std::invalid_argument when the last boundary lies before the first.
    ComputedInjectionResult(std::vector<std::uint64_t> boundaries, std::uint64_t vLength,
                            std::uint64_t iLength);
    ComputedInjectionResult(const ComputedInjectionResult&) = default;
    // Leaves the source with empty containers, quadrupole and channels.
    ComputedInjectionResult(ComputedInjectionResult&&) = default;
    ComputedInjectionResult& operator=(const ComputedInjectionResult&) = default;
    ComputedInjectionResult& operator=(ComputedInjectionResult&&) = default;
    ~ComputedInjectionResult() override = default;

    const std::string& getOrigFile() const override { return s_orig_file; }
    const std::string& getSeqFile() const override { return s_seq_file; }
    bool getIgnore() const override { return m_ignore; }
    bool getIgnoreM() const override { return m_ignore_m; }
    void setIgnore(bool ignore) override { m_ignore = ignore; }
    void setIgnoreM(bool ignore) override { m_ignore_m = ignore; }
    ComputedIPResult& getNegResult() override { return m_neg_result; }
    const ComputedIPResult& getNegResult() const override { return m_neg_result; }
    ComputedIPResult& getPosResult() override { return m_pos_result; }
    const ComputedIPResult& getPosResult() const override { return m_pos_result; }
    double getSpontaneousPotential() const override { return m_spontaneous_potential; }
    double getSpontaneousPotentialError() const override { return m_spontaneous_potential_error; }
    std::shared_ptr<BareIV_Channel> getVChan() const override { return m_v_chan; }
    std::shared_ptr<BareIV_Channel> getIChan() const override { return m_i_chan; }
    std::uint64_t getVDelay() const override { return m_v_delay; }
    std::uint64_t getVEnd() const override { return m_v_end; }
    const std::vector<std::uint64_t>& getTM() const override { return m_tm; }
    Quadrupole& getQuadrupole() override { return m_quadrupole; }
    const Quadrupole& getQuadrupole() const override { return m_quadrupole; }
    bool getLostPPS() const override { return m_lost_pps; }
    int getPPSOffset() const override { return m_pps_offset; }
    bool isNoisy() const override { return m_noisy; }
    InjectionType getInjectionType() const override { return m_injection_type; }
    bool isRXOnly() const override { return !m_i_chan; }
    const std::string& getFrontDetectorName() const override { return m_front_detector_name; }
    const FilterList& getDataFilters() const override { return m_data_filters; }
    const std::string& getPSExtractor() const override { return m_ps_extractor; }
    const FilterList& getPostProcessingFilters() const override {
        return m_post_processing_filters;
    }
    std::uint64_t getOverloadedSamplesV() const override { return m_overloaded_samples_v; }
    std::uint64_t getOverloadedSamplesI() const override { return m_overloaded_samples_i; }
    StatisticFunctionType getStatFunction() const override { return m_stat_function; }
    double waterDepth() const override { return 0.0; }
    double waterResistivity() const override { return 0.0; }
    std::uint32_t samrelNumber() const override { return 0; }
    std::uint32_t trigSyncChannel() const override { return 0; }
    std::uint16_t spacing10cm() const override { return 0; }
    std::uint16_t offsetSounderCm() const override { return 0; }
    std::uint16_t delayBeforeAcquisition() const override { return 0; }
    PolarizationComputeType getPolarizationComputeType() const override {
        return m_polarization_compute_type;
    }
    ResultComputationType getComputationType() const override { return m_computation_type; }
    void setComputationType(ResultComputationType type) override { m_computation_type = type; }

    const StackList& getStackSamplesV() const override { return m_stack_samples_v; }
    const StackList& getStackSamplesI() const override { return m_stack_samples_i; }
    const std::vector<double>& getVStackData() const override { return m_v_stack_data; }
    const std::vector<double>& getIStackData() const override { return m_i_stack_data; }
    const std::vector<double>& getVStackError() const override { return m_v_stack_error; }
    const std::vector<double>& getIStackError() const override { return m_i_stack_error; }

    void setSpontaneousPotential(double value, double error);
    bool isGapFiller() const { return false; }

protected:
    // The quadrupole is all the state there is.
    void updateUseIPos(bool) override {}

private:
    friend class IV_SynchronizedInjection;
    friend class IV_SynchronizedStart;
    friend class SynchronizedProcessing;
    template <class Tag> friend struct ResultMemberAccess;

    bool m_ignore = false;
    bool m_ignore_m = false;
    std::string m_front_detector_name;
    FilterList m_data_filters;
    std::string m_ps_extractor;
    FilterList m_post_processing_filters;
    double m_spontaneous_potential = 0.0;
    double m_spontaneous_potential_error = 0.0;
    Quadrupole m_quadrupole;
    StackList m_stack_samples_v;
    StackList m_stack_samples_i;
    std::shared_ptr<BareIV_Channel> m_v_chan;
    std::shared_ptr<BareIV_Channel> m_i_chan;
    std::uint64_t m_v_delay = 0;
    std::uint64_t m_v_end = 0;
    std::vector<std::uint64_t> m_tm;
    std::vector<double> m_v_stack_data;
    std::vector<double> m_i_stack_data;
    std::vector<double> m_v_stack_error;
    std::vector<double> m_i_stack_error;
    ComputedIPResult m_pos_result;
    ComputedIPResult m_neg_result;
    bool m_lost_pps = true;
    std::int32_t m_pps_offset = 0;
    bool m_noisy = true;
    InjectionType m_injection_type = InjectionType::RhoOnly;
    std::uint64_t m_overloaded_samples_v = 0;
    std::uint64_t m_overloaded_samples_i = 0;
    StatisticFunctionType m_stat_function = StatisticFunctionType::Average;
    PolarizationComputeType m_polarization_compute_type = PolarizationComputeType{0};
    ResultComputationType m_computation_type = ResultComputationType::SoftwareComputed;
};
