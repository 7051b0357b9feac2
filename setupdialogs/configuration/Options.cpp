/*
 * Fills the options record and compares two of them by the two fields that count for equality.
 */
#include "setupdialogs/configuration/Options.h"

Options::Options(bool applyCaCbFromI, bool manualTime,
                 ProjectProcessorOptions::Existing skippedData,
                 PolarizationComputeType polarizationComputeType, bool antiSpikes,
                 bool defaultGlobalGridCheckbox)
    : m_apply_ca_cb_from_i(applyCaCbFromI), m_manual_time(manualTime), m_skipped_data(skippedData),
      m_polarization_compute_type(polarizationComputeType), m_anti_spikes(antiSpikes),
      m_default_global_grid_checkbox(defaultGlobalGridCheckbox) {}

// Records that differ in polarisation or anti-spikes still compare equal; a caller that needs such
// a field compares it separately, as autoSaveCustomConfig does with anti-spikes.
bool operator==(const Options& left, const Options& right) {
    return left.isApplyCaCbFromI() == right.isApplyCaCbFromI() &&
           left.getSkippedData() == right.getSkippedData();
}

bool operator!=(const Options& left, const Options& right) {
    return !(left == right);
}
