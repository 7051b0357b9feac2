#pragma once

#include "projectstore/project/tests/ResultTestProject.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "signalcore/model/BareInjectionResult.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A stored result in which every field and every column holds a value of
// its own, so that a getter that reads the wrong one is told apart, and the
// interface getters of a result by name.
namespace resulttests {

// The row: every number distinct; the flags noisy, useIpos, ignore and
// RXOnly set, lostPPS and ignoreM clear. Vp, its error, In and its error
// are 101 to 104 (positive) and 201 to 204 (negative); the eight values of
// a phase count up in the order of the record's members from 111 (positive
// ascending), 121 (positive descending), 211 and 221.
Project_Result_t distinctRecord();

// Window j ends at s_window_times[j] (the M delay is 25); column c of the
// polarization rows (in member order after "time") holds 1000 (c + 1) + j.
extern const std::vector<std::uint64_t> s_window_times;
// Curve row k, column c (member order) holds 10000 (c + 1) + k.
inline constexpr std::size_t s_curve_rows = 5;
// Five stacks: positive, negative, positive, negative, none.
extern const std::vector<Project_stack_sample_t> s_stamps;
extern const std::vector<double> s_v_values;
extern const std::vector<double> s_v_errors;
extern const std::vector<double> s_i_values;
extern const std::vector<double> s_i_errors;
extern const BareInjectionResult::FilterList s_filters;
extern const BareInjectionResult::FilterList s_post_filters;

// `count` values from `first` on, one apart.
std::vector<double> countingFrom(double first, std::size_t count);

// Stores the row and a data group holding every kind of data: the
// windows, the curves, both stacks, the stamps, filters and post filters,
// front detector "edge", drift extractor "alternating", original file
// "survey.bin", sequence file "sequence.seq".
std::uint64_t storeDistinctResult(ResultProbe& project,
                                  const Project_Result_t& record = distinctRecord());

// One numeric interface getter and what it answers for distinctRecord.
struct Getter {
    std::string name;
    std::function<double(const BareInjectionResult&)> get;
    double expected;
};

// Every getter of a number, a flag or an enumeration, of the result, its
// polarities and their phases.
std::vector<Getter> resultGetters();

const BareIPResult& polarityOf(const BareInjectionResult& r, bool positive);
const BareIPPartialResult& phaseOf(const BareInjectionResult& r, bool positive, bool ascending);
// "PosAsc", "PosDesc", "NegAsc", "NegDesc".
std::string phaseName(bool positive, bool ascending);

} // namespace resulttests
