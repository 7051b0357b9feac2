/*
 * Builds the fixed inputs that the result tests share: electrodes on a line, a four-electrode
 * array made from them, and a computed result with hand-picked numbers in its fields. Many sibling
 * fields get different numbers, so a copy or comparison that swaps them shows up. The Cole-Cole
 * fields are worked out from another field; the other numbers are literals and need not agree with
 * each other physically.
 */
#include "signalcore/model/tests/ResultTestDoubles.h"

namespace resulttest {

// The local static creates one origin on the first call and passes it for every electrode, so two
// electrodes differ just in number and x.
std::shared_ptr<Electrode> electrodeAt(unsigned number, double x) {
    static const GeographicPoint origin(45.0, 3.0, 0.0, 0.0);
    return std::make_shared<Electrode>(number, x, 0.0, 0.0, 0.0,
                                       GeoSpec(GeoSpec::CoordType::Metric, true), origin);
}

// Passes the outer pair first (x = 0 and 30), then the inner pair (10 and 20), which puts
// neighbours 10 m apart. The numbers 1 to 4 follow the position, not the argument order.
Quadrupole wenner() {
    return Quadrupole(electrodeAt(1, 0), electrodeAt(4, 30), electrodeAt(2, 10),
                      electrodeAt(3, 20));
}

} // namespace resulttest

void ResultAccess::fillEveryMember(ComputedInjectionResult& result,
                                   std::shared_ptr<BareIV_Channel> v,
                                   std::shared_ptr<BareIV_Channel> i) {
    result.m_ignore = true;
    result.m_ignore_m = true;
    result.m_front_detector_name = "ZFrontDetector";
    result.m_data_filters = {{"GaussianFilter", 3}, {"HampelFilter", 9}};
    result.m_ps_extractor = "LinearSPFilter";
    result.m_post_processing_filters = {{"DeSpikeFilter", 2}};
    result.m_spontaneous_potential = 0.5;
    result.m_spontaneous_potential_error = 0.05;
    result.m_quadrupole = resulttest::wenner();
    result.m_stack_samples_v = {{10, StackPhase::Positive}, {12, StackPhase::Negative}};
    result.m_stack_samples_i = {{11, StackPhase::Positive}};
    // The pointers arrive by value, so a caller that passes copies goes on sharing both channels
    // with the result.
    result.m_v_chan = std::move(v);
    result.m_i_chan = std::move(i);
    result.m_v_delay = 3;
    result.m_v_end = 7;
    result.m_tm = {1, 2, 4};
    result.m_v_stack_data = {1.0, 2.0, 3.0, 4.0};
    result.m_i_stack_data = {5.0, 6.0};
    result.m_v_stack_error = {0.1, 0.2, 0.3, 0.4};
    result.m_i_stack_error = {0.5, 0.6};
    // The braces follow the field order of Polarity: voltage, its error, current, its error. The
    // negative polarity negates voltage and current but keeps its errors positive.
    setPolarity(result.m_pos_result, {1.5, 0.15, 2.5, 0.25});
    setPolarity(result.m_neg_result, {-1.25, 0.125, -2.25, 0.225});
    setPart(result.m_pos_result.m_asc,
            {11.0, 1.1, {1.0, 2.0}, {0.1, 0.2}, {3.0, 4.0, 5.0}, {0.3, 0.4, 0.5}});
    setPart(result.m_pos_result.m_desc,
            {12.0, 1.2, {6.0, 7.0}, {0.6, 0.7}, {8.0, 9.0, 10.0}, {0.8, 0.9, 1.0}});
    setPart(result.m_neg_result.m_asc,
            {13.0, 1.3, {-1.0, -2.0}, {0.1, 0.2}, {-3.0, -4.0, -5.0}, {0.3, 0.4, 0.5}});
    setPart(result.m_neg_result.m_desc,
            {14.0, 1.4, {-6.0, -7.0}, {0.6, 0.7}, {-8.0, -9.0, -10.0}, {0.8, 0.9, 1.0}});
    // Has to run after the setPart calls, because it reads the m_ip they store: the part with 11.0
    // gets 11.1 to 11.6, the one with 14.0 gets 14.1 to 14.6.
    for (ComputedIPPartialResult* part :
         {&result.m_pos_result.m_asc, &result.m_pos_result.m_desc, &result.m_neg_result.m_asc,
          &result.m_neg_result.m_desc}) {
        part->m_cole_cole_m = part->m_ip + 0.1;
        part->m_cole_cole_tau = part->m_ip + 0.2;
        part->m_cole_cole_c = part->m_ip + 0.3;
        part->m_cole_cole_m_error = part->m_ip + 0.4;
        part->m_cole_cole_tau_error = part->m_ip + 0.5;
        part->m_cole_cole_c_error = part->m_ip + 0.6;
    }
    result.m_lost_pps = false;
    result.m_pps_offset = -12;
    result.m_noisy = false;
    result.m_injection_type = InjectionType::RhoAndIP;
    result.m_overloaded_samples_v = 5;
    result.m_overloaded_samples_i = 6;
    result.m_stat_function = StatisticFunctionType::Median;
    result.m_polarization_compute_type = PolarizationComputeType::ExpoFit;
    result.m_computation_type = ResultComputationType::InteractiveComputed;
}
