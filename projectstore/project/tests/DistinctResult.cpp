/*
 * Builds one synthetic measurement result whose numbers differ from field to field, writes it to a
 * project store, and lists result getters with the number each should return. The row comes from
 * distinctRecord; storeDistinctResult appends it, then fills a data group keyed by the id that the
 * append returned. resultGetters spells out its expected numbers separately from the row, so an
 * edit to a value in distinctRecord needs the matching edit there. The sizes declared in
 * distinctSetup likewise have to agree with the lengths of the shared constant vectors and of the
 * generated tables.
 */
#include "projectstore/project/tests/DistinctResult.h"

#include <array>
#include <utility>

namespace resulttests {

// The times rise and lie above the Mdelay of 25 set in distinctRecord. The number of entries
// decides how many rows distinctWindows makes, and must equal polarizationRows in distinctSetup.
const std::vector<std::uint64_t> s_window_times{27, 28, 30};
const std::vector<Project_stack_sample_t> s_stamps{{10, 11, StackPhase::Positive},
                                                   {14, 15, StackPhase::Negative},
                                                   {18, 19, StackPhase::Positive},
                                                   {22, 23, StackPhase::Negative},
                                                   {26, 27, StackPhase::None}};

// Each value is computed from the index rather than by repeated addition, so no rounding error
// builds up. A count of zero gives an empty vector.
std::vector<double> countingFrom(double first, std::size_t count) {
    std::vector<double> values;
    for (std::size_t k = 0; k < count; ++k)
        values.push_back(first + static_cast<double>(k));
    return values;
}

// The four series run 0.5 to 7.5, 0.25 to 7.25, -6.5 to -1.5 and 0.125 to 5.125, so no number
// occurs in two of them and a swapped column shows up. All are exact in binary, which allows
// comparison with plain equality. The counts 8 and 6 match stackSamplesV and stackSamplesI. These
// vectors are filled at program start, so static initialisers in other source files must not rely
// on them.
const std::vector<double> s_v_values = countingFrom(0.5, 8);
const std::vector<double> s_v_errors = countingFrom(0.25, 8);
const std::vector<double> s_i_values = countingFrom(-6.5, 6);
const std::vector<double> s_i_errors = countingFrom(0.125, 6);

// Two filters here and one post filter below, as declared by filters and postFilters in
// distinctSetup.
const BareInjectionResult::FilterList s_filters{{"lowpass", 3}, {"notch", 50}};
const BareInjectionResult::FilterList s_post_filters{{"median", 7}};

namespace {

// A phase whose eight values count up from `first` in the order of the
// record's members: M, its error, the Cole-Cole M, its error, c, its
// error, tau, its error.
Project_Result_Phase_t phaseFrom(double first) {
    // The values are positional: a member inserted into or moved within the record shifts what
    // each one means, and the table in addPhaseGetters has to follow.
    return {first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 7};
}

// One row per entry of s_window_times. Row 2 is time 30 followed by 1002, 2002 and so on to 8002:
// the thousands tell the column, the last digit the row.
std::vector<Project_Polarization_t> distinctWindows() {
    std::vector<Project_Polarization_t> rows;
    for (std::size_t j = 0; j < s_window_times.size(); ++j) {
        const double k = static_cast<double>(j);
        rows.push_back({s_window_times[j], 1000 + k, 2000 + k, 3000 + k, 4000 + k, 5000 + k,
                        6000 + k, 7000 + k, 8000 + k});
    }
    return rows;
}

// Same scheme as the windows with a factor of ten more, so row 4 runs from 10004 to 80004 and no
// curve value can be mistaken for a window value.
std::vector<Project_Curve_t> distinctCurves() {
    std::vector<Project_Curve_t> rows;
    for (std::size_t j = 0; j < s_curve_rows; ++j) {
        const double k = static_cast<double>(j);
        rows.push_back({10000 + k, 20000 + k, 30000 + k, 40000 + k, 50000 + k, 60000 + k, 70000 + k,
                        80000 + k});
    }
    return rows;
}

// Designated initialisers have to stay in the order in which the struct declares its members.
ResultDataGroupSetup distinctSetup() {
    return {.filters = 2,
            .stackSamplesV = 8,
            .stackSamplesI = 6,
            .polarizationRows = 3,
            .curveRows = s_curve_rows,
            .psExtractor = "alternating",
            .frontDetector = "edge",
            .positiveStacks = 2,
            .negativeStacks = 2,
            .postFilters = 1,
            .origFile = "survey.bin",
            .seqFile = "sequence.seq"};
}

// The prefix is shared by the polarity getters and, through phaseName, by the phase getters.
std::string polarityName(bool positive) {
    return positive ? "Pos" : "Neg";
}

// Vp, its error, In, its error: 101 to 104 positive, 201 to 204 negative.
void addPolarityGetters(std::vector<Getter>& getters, bool positive) {
    // The bases repeat the first numbers of r.pos and r.neg in distinctRecord.
    const double base = positive ? 101 : 201;
    const std::string name = polarityName(positive);
    // The lambda copies the flag, because the getter is called after this function has returned.
    getters.push_back({name + "Vp",
                       [=](const BareInjectionResult& r) {
                           return polarityOf(r, positive).getPolarizationVoltage();
                       },
                       base});
    getters.push_back({name + "VpError",
                       [=](const BareInjectionResult& r) {
                           return polarityOf(r, positive).getPolarizationVoltageError();
                       },
                       base + 1});
    getters.push_back(
        {name + "In",
         [=](const BareInjectionResult& r) { return polarityOf(r, positive).getInjectedCurrent(); },
         base + 2});
    getters.push_back({name + "InError",
                       [=](const BareInjectionResult& r) {
                           return polarityOf(r, positive).getInjectedCurrentError();
                       },
                       base + 3});
}

// The eight values of a phase, from phaseFrom(first).
void addPhaseGetters(std::vector<Getter>& getters, bool positive, bool ascending, double first) {
    using PartGetter = double (BareIPPartialResult::*)() const;
    // The order is part of the data: entry k is expected to hold first + k, so it must match the
    // order phaseFrom fills. For the positive ascending phase, IpError is entry 1 and expects 112.
    const std::array<std::pair<const char*, PartGetter>, 8> parts{{
        {"Ip", &BareIPPartialResult::getIp},
        {"IpError", &BareIPPartialResult::getIpError},
        {"ColeColeM", &BareIPPartialResult::getColeColeM},
        {"ColeColeMError", &BareIPPartialResult::getColeColeMError},
        {"ColeColeC", &BareIPPartialResult::getColeColeC},
        {"ColeColeCError", &BareIPPartialResult::getColeColeCError},
        {"ColeColeTau", &BareIPPartialResult::getColeColeTau},
        {"ColeColeTauError", &BareIPPartialResult::getColeColeTauError},
    }};
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // A local copy of the member pointer lets the lambda capture it by value; parts is gone by
        // the time the getter runs.
        const PartGetter get = parts[k].second;
        getters.push_back(
            {phaseName(positive, ascending) + parts[k].first,
             [=](const BareInjectionResult& r) { return (phaseOf(r, positive, ascending).*get)(); },
             first + static_cast<double>(k)});
    }
}

// Brings flags, integers and enumerations to the one return type that Getter uses. A flag becomes
// 0 or 1, and the explicit cast is what also admits scoped enumerations.
template <class Value> double number(Value value) {
    return static_cast<double>(value);
}

} // namespace

Project_Result_t distinctRecord() {
    Project_Result_t r;
    r.VchanID = ids::vChannel;
    r.IchanID = ids::iChannel;
    r.Sp = 3.5;
    r.stderr_Sp = 4.5;
    r.Vdelay = 6;
    r.Vend = 7;
    r.Mdelay = 25;
    // Negative, so a getter that drops the sign is noticed too.
    r.PPSdesync = -9;
    r.polarizationType = PolarizationComputeType::ExpoFit;
    r.computationType = ResultComputationType::InteractiveComputed;
    r.noisy = true;
    r.useIpos = true;
    r.lostPPS = false;
    r.ignore = true;
    r.ignoreM = false;
    r.RXOnly = true;
    r.Voverload = 11;
    r.Ioverload = 12;
    r.statFunction = StatisticFunctionType::Median;
    r.injType = InjectionType::RhoAndIP;
    r.WaterDepth = 18.5;
    r.WaterResistivity = 19.5;
    r.SamrelNumber = 13;
    r.TrigSyncChannel = 14;
    r.Spacing10cm = 15;
    r.SounderOffset = 16;
    r.DelayBeforeAcq = 17;
    // Ascending phase first, then descending, ten apart; the eight values of a phase therefore
    // never reach the next one, 111 to 118 against 121 to 128.
    r.pos = {101, 102, 103, 104, phaseFrom(111), phaseFrom(121)};
    r.neg = {201, 202, 203, 204, phaseFrom(211), phaseFrom(221)};
    return r;
}

std::uint64_t storeDistinctResult(ResultProbe& project, const Project_Result_t& record) {
    // The row goes in first because the data group is created under the id this returns.
    const std::uint64_t id = project.m_results->appendResult(record);
    // The sizes are fixed by distinctSetup whatever record is passed, so a caller's own record
    // changes the row but not the vector data.
    ResultDataGroup group = createResultDataGroup(*project.m_vector_data, id, distinctSetup());
    group.setFilters(s_filters);
    group.setPostFilters(s_post_filters);
    // True selects the voltage stack with its 8 samples, false the current stack with its 6.
    group.setStackValue(true, s_v_values);
    group.setStackError(true, s_v_errors);
    group.setStackValue(false, s_i_values);
    group.setStackError(false, s_i_errors);
    group.setPolarization(distinctWindows());
    group.setCurves(distinctCurves());
    group.setStackSamples(s_stamps);
    return id;
}

// Hands back a reference, so the result has to outlive its use.
const BareIPResult& polarityOf(const BareInjectionResult& r, bool positive) {
    return positive ? r.getPosResult() : r.getNegResult();
}

const BareIPPartialResult& phaseOf(const BareInjectionResult& r, bool positive, bool ascending) {
    const BareIPResult& polarity = polarityOf(r, positive);
    return ascending ? polarity.getAsc() : polarity.getDesc();
}

std::string phaseName(bool positive, bool ascending) {
    return polarityName(positive) + (ascending ? "Asc" : "Desc");
}

std::vector<Getter> resultGetters() {
    using R = const BareInjectionResult&;
    // Enumerations are expected as literal numbers, not as casts of their enumerators, so
    // renumbering one makes its entry disagree. The total stack count is 4, the 2 positive and 2
    // negative of distinctSetup, although s_stamps has a fifth entry with phase None.
    std::vector<Getter> getters{
        {"NStackPositive", [](R r) { return number(r.getNStack(StackPhase::Positive)); }, 2},
        {"NStackNegative", [](R r) { return number(r.getNStack(StackPhase::Negative)); }, 2},
        {"NStackNone", [](R r) { return number(r.getNStack(StackPhase::None)); }, 0},
        {"NStack", [](R r) { return number(r.getNStack()); }, 4},
        {"Ignore", [](R r) { return number(r.getIgnore()); }, 1},
        {"IgnoreM", [](R r) { return number(r.getIgnoreM()); }, 0},
        {"SpontaneousPotential", [](R r) { return r.getSpontaneousPotential(); }, 3.5},
        {"SpontaneousPotentialError", [](R r) { return r.getSpontaneousPotentialError(); }, 4.5},
        {"VDelay", [](R r) { return number(r.getVDelay()); }, 6},
        {"VEnd", [](R r) { return number(r.getVEnd()); }, 7},
        {"LostPPS", [](R r) { return number(r.getLostPPS()); }, 0},
        {"PPSOffset", [](R r) { return number(r.getPPSOffset()); }, -9},
        {"Noisy", [](R r) { return number(r.isNoisy()); }, 1},
        {"InjectionType", [](R r) { return number(r.getInjectionType()); }, 1},
        {"RXOnly", [](R r) { return number(r.isRXOnly()); }, 1},
        {"OverloadedSamplesV", [](R r) { return number(r.getOverloadedSamplesV()); }, 11},
        {"OverloadedSamplesI", [](R r) { return number(r.getOverloadedSamplesI()); }, 12},
        {"StatFunction", [](R r) { return number(r.getStatFunction()); }, 1},
        {"PeriodV", [](R r) { return number(r.getPeriodV()); }, 8},
        {"WaterDepth", [](R r) { return r.waterDepth(); }, 18.5},
        {"WaterResistivity", [](R r) { return r.waterResistivity(); }, 19.5},
        {"SamrelNumber", [](R r) { return number(r.samrelNumber()); }, 13},
        {"TrigSyncChannel", [](R r) { return number(r.trigSyncChannel()); }, 14},
        {"Spacing10cm", [](R r) { return number(r.spacing10cm()); }, 15},
        {"OffsetSounderCm", [](R r) { return number(r.offsetSounderCm()); }, 16},
        {"DelayBeforeAcquisition", [](R r) { return number(r.delayBeforeAcquisition()); }, 17},
        {"PolarizationComputeType", [](R r) { return number(r.getPolarizationComputeType()); }, 3},
        {"ComputationType", [](R r) { return number(r.getComputationType()); }, 4},
    };
    // Adds 20 getters per polarity, 4 of its own and 8 for each phase, after the 28 above. The
    // start value mirrors the phaseFrom calls in distinctRecord: negative descending gives 211 +
    // 10 = 221, and its last getter, NegDescColeColeTauError, expects 228.
    for (const bool positive : {true, false}) {
        addPolarityGetters(getters, positive);
        for (const bool ascending : {true, false})
            addPhaseGetters(getters, positive, ascending,
                            (positive ? 111 : 211) + (ascending ? 0 : 10));
    }
    return getters;
}

} // namespace resulttests
