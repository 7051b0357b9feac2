/*
 * Supplies the value row tests with a recording sink, hand-made results, stub channels, a known
 * electrode line and a number formatter. A test describes a result in ResultFigures and passes it
 * to makeResult, which writes the figures straight into a ComputedInjectionResult without
 * computing anything. The fill then writes into RecordingSink, and its maps are compared with
 * texts made by printed.
 */
#pragma once

#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/tests/ResultTestDoubles.h"
#include "viewer/panes/core/valuerows/ValueRowsSink.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the tests of the value lists share: a sink that records what a fill
// writes, and results built with chosen figures.
namespace valuerowstests {

// The last text, tooltip, time, entries and selection written to each row.
struct RecordingSink : ValueRowsSink {
    // A second write to a row replaces the first, and a row that was not written has no entry, so
    // tests can check for absence as well as for content.
    void setText(unsigned row, const std::string& text) override { texts[row] = text; }
    void setTooltip(unsigned row, const std::string& text) override { tooltips[row] = text; }
    void setTime(unsigned row, const HighPrecisionTime& time, int gmtOffsetSeconds) override {
        times[row] = {time, gmtOffsetSeconds};
    }
    void setChoices(unsigned row, const std::vector<std::string>& entries) override {
        choices[row] = entries;
    }
    void select(unsigned row, const std::string& entry) override { selections[row] = entry; }

    std::map<unsigned, std::string> texts;
    std::map<unsigned, std::string> tooltips;
    std::map<unsigned, std::pair<HighPrecisionTime, int>> times;
    std::map<unsigned, std::vector<std::string>> choices;
    std::map<unsigned, std::string> selections;
};

// The figures of a result whose negative polarity mirrors its positive one,
// so that the combined values are those given here.
struct ResultFigures {
    double vp = 0.0;
    double vpError = 0.0;
    double current = 0.0;
    double currentError = 0.0;
    double ipDecay = 0.0;
    double ipDecayError = 0.0;
    double ipRising = 0.0;
    double ipRisingError = 0.0;
    std::vector<double> windowsDecay;
    std::vector<double> windowsDecayError;
    std::vector<double> windowsRising;
    std::vector<double> windowsRisingError;
    double sp = 0.0;
    // The errors are given once and used unsigned for both polarities.
    double spError = 0.0;
    // Positive and negative in turn, positive first.
    std::uint64_t stacks = 2;
    InjectionType type = InjectionType::RhoAndIP;
    bool noisy = false;
    std::string frontDetector;
    BareInjectionResult::FilterList dataFilters;
    std::string psExtractor;
    BareInjectionResult::FilterList postProcessing;
    StatisticFunctionType statistic = StatisticFunctionType::Average;
    PolarizationComputeType polarization = PolarizationComputeType::Standard;
};

// Declared but not defined: it serves as a template argument that picks the specialization below,
// and no object of it is created.
struct Tag;

} // namespace valuerowstests

// Writes the members of a result directly, which lets a test choose figures that no real signal
// has to produce.
template <> struct ResultMemberAccess<valuerowstests::Tag> {
    static std::shared_ptr<ComputedInjectionResult>
    make(const valuerowstests::ResultFigures& figures,
         std::shared_ptr<BareIV_Channel> vChannel = {}) {
        // The constructor arguments are placeholders; the figures that matter are set one by one
        // below.
        auto result = std::make_shared<ComputedInjectionResult>(0, 0, 0, 0);
        // Voltage and current both change sign between the polarities, so their ratio does not: 50
        // over 10 and -50 over -10 both give 5.
        setPolarity(result->m_pos_result, figures, 1.0);
        setPolarity(result->m_neg_result, figures, -1.0);
        for (std::uint64_t stack = 0; stack < figures.stacks; ++stack) {
            // Start positions are 100 apart, so three stacks begin at 0, 100 and 200, and even
            // indexes are the positive ones.
            result->m_stack_samples_v.emplace_back(
                stack * 100, stack % 2 == 0 ? StackPhase::Positive : StackPhase::Negative);
        }
        result->m_spontaneous_potential = figures.sp;
        result->m_spontaneous_potential_error = figures.spError;
        result->m_injection_type = figures.type;
        result->m_noisy = figures.noisy;
        result->m_front_detector_name = figures.frontDetector;
        result->m_data_filters = figures.dataFilters;
        result->m_ps_extractor = figures.psExtractor;
        result->m_post_processing_filters = figures.postProcessing;
        result->m_stat_function = figures.statistic;
        result->m_polarization_compute_type = figures.polarization;
        // With the default argument this stays null, and the result has no V channel.
        result->m_v_chan = std::move(vChannel);
        return result;
    }

private:
    static void setPolarity(ComputedIPResult& polarity, const valuerowstests::ResultFigures& f,
                            double sign) {
        // The sign goes to voltage and current alone; the chargeabilities passed on below are the
        // same for both polarities.
        polarity.m_polarization_voltage = sign * f.vp;
        polarity.m_polarization_voltage_error = f.vpError;
        polarity.m_injected_current = sign * f.current;
        polarity.m_injected_current_error = f.currentError;
        // m_desc takes the decay figures and m_asc the rising ones; swapping them would exchange
        // the M decay and M rising rows.
        setPart(polarity.m_desc, f.ipDecay, f.ipDecayError, f.windowsDecay, f.windowsDecayError);
        setPart(polarity.m_asc, f.ipRising, f.ipRisingError, f.windowsRising, f.windowsRisingError);
    }
    static void setPart(ComputedIPPartialResult& part, double ip, double ipError,
                        const std::vector<double>& windows, const std::vector<double>& errors) {
        part.m_ip = ip;
        part.m_ip_error = ipError;
        part.m_m_ip = windows;
        part.m_m_ip_error = errors;
    }
};

namespace valuerowstests {

inline std::shared_ptr<ComputedInjectionResult>
makeResult(const ResultFigures& figures, std::shared_ptr<BareIV_Channel> vChannel = {}) {
    // The entry point for tests, which keeps the access class and its tag out of their code.
    return ResultMemberAccess<Tag>::make(figures, std::move(vChannel));
}

// A V channel without samples whose Rs check is `rsCheck`.
inline std::shared_ptr<BareIV_Channel> vChannelWithRsCheck(double rsCheck) {
    auto status = std::make_shared<resulttest::StubStatus>(
        std::make_shared<resulttest::StubDevice>(4, 78), 0, HighPrecisionTime(1'700'000'000, 0),
        HighPrecisionTime::s_millisecond * 10);
    return std::make_shared<resulttest::BareStubChannel>(0, status, Quadrupole(), true, rsCheck);
}

// A Wenner line of spacing 10 m running east (A, M, N, B): K = 2 pi 10.
inline Quadrupole wennerLine() {
    // Being static, the origin is built once and the lambda can use it without a capture.
    static const GeographicPoint origin(45.0, 3.0, 0.0, 0.0);
    const auto at = [](unsigned number, double east) {
        return std::make_shared<Electrode>(number, east, 0.0, 0.0, 0.0,
                                           GeoSpec(GeoSpec::CoordType::Metric, true), origin);
    };
    // The arguments go in the order A, B, M, N, not in the order along the line. With AM = NB = 10
    // and AN = MB = 20, K is 2 pi / (1/10 - 1/20 - 1/20 + 1/10), about 62.83.
    return Quadrupole(at(1, 0.0), at(4, 30.0), at(2, 10.0), at(3, 20.0));
}

// The value as printf writes it in the C locale, the form the rows must
// show.
inline std::string printed(double value, int decimals) {
    // Room for the largest double, which has 309 digits before the point, plus sign, point and the
    // few decimals used here.
    char text[512];
    // Rounds to the given decimals and keeps trailing zeros: 12.3456 with 3 gives "12.346", and 5
    // with 3 gives "5.000".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace valuerowstests
