#pragma once

#include "projectstore/project/processing/ProjectProcessorOptions.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/InjectionType.h"
#include "signalcore/model/ResultTypes.h"

#include <cstdint>
#include <memory>
#include <utility>

// The choices that concern a whole project run: which stored results the
// project processing skips, how Vp is computed, the injection type and
// period chosen by hand, the anti-spike filter, the default global grid and
// where the A and B positions come from.
class Options {
public:
    // The version of the record's block in a configuration file.
    static constexpr std::uint32_t VERSION = 4;

    // The injection type starts as Undefined and the period data as none.
    Options(bool applyCaCbFromI, bool manualTime, ProjectProcessorOptions::Existing skippedData,
            PolarizationComputeType polarizationComputeType, bool antiSpikes,
            bool defaultGlobalGridCheckbox);

    void copy(const Options& other) { *this = other; }

    bool isApplyCaCbFromI() const { return m_apply_ca_cb_from_i; }
    void setApplyCaCbFromI(bool value) { m_apply_ca_cb_from_i = value; }

    bool isManualTime() const { return m_manual_time; }
    void setManualTime(bool value) { m_manual_time = value; }

    std::shared_ptr<InjectionPeriodData> getInjectionPeriodData() const {
        return m_injection_period_data;
    }
    void setInjectionPeriodData(std::shared_ptr<InjectionPeriodData> data) {
        m_injection_period_data = std::move(data);
    }

    ProjectProcessorOptions::Existing getSkippedData() const { return m_skipped_data; }
    void setSkippedData(ProjectProcessorOptions::Existing value) { m_skipped_data = value; }

    PolarizationComputeType getPolarizationComputeType() const {
        return m_polarization_compute_type;
    }
    void setPolarizationComputeType(PolarizationComputeType value) {
        m_polarization_compute_type = value;
    }

    InjectionType getInjectionType() const { return m_injection_type; }
    void setInjectionType(InjectionType value) { m_injection_type = value; }

    bool isAntiSpikes() const { return m_anti_spikes; }
    void setAntiSpikes(bool value) { m_anti_spikes = value; }

    bool isDefaultGlobalGridCheckbox() const { return m_default_global_grid_checkbox; }
    void setDefaultGlobalGridCheckbox(bool value) { m_default_global_grid_checkbox = value; }

private:
    bool m_apply_ca_cb_from_i;
    bool m_manual_time;
    std::shared_ptr<InjectionPeriodData> m_injection_period_data;
    ProjectProcessorOptions::Existing m_skipped_data;
    PolarizationComputeType m_polarization_compute_type;
    InjectionType m_injection_type = InjectionType::Undefined;
    bool m_anti_spikes;
    bool m_default_global_grid_checkbox;
};

// Only "A and B from I" and the skipped data take part.
bool operator==(const Options& left, const Options& right);
bool operator!=(const Options& left, const Options& right);
