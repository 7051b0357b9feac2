/*
 * Translates between the type names of filters and drift extractors and the texts shown for them.
 * One constant table ties a type name to a string-table entry, and both directions hand it to the
 * shared lookups of TextRows.h, which load the texts at each call, so a change of language needs
 * no refresh here. As long as the type names stay unique, row order matters only when a text is
 * turned back into a name.
 */
#include "setupdialogs/names/Filters.h"

#include "setupdialogs/names/TextRows.h"

namespace Filters {
namespace {

// In the order of the reverse search.
constexpr TypeNameRow s_names[] = {
    {"NewAlternatingFilter", &stringEntry(70)},
    {"AlternatingFilter", &stringEntry(71)},
    {"MedianSubtractingFilter", &stringEntry(73)},
    {"MeanSubtractingFilter", &stringEntry(74)},
    {"PSSplineFilter", &stringEntry(81)},
    {"GaussianFilter", &stringEntry(96)},
    {"HampelFilter", &stringEntry(97)},
    {"MeanSmoothingFilter", &stringEntry(98)},
    {"MedianSmoothingFilter", &stringEntry(99)},
    {"ElectrodePolarizationFilter", &stringEntry(102)},
    {"Frequency50Filter", &stringEntry(103)},
    {"MexicanHatFilter", &stringEntry(116)},
    {"NOKTSpline", &stringEntry(105)},
    {"ExpAvgFilter", &stringEntry(33)},
    {"Harmonic50HzFilter", &stringEntry(34)},
    {"Harmonic60HzFilter", &stringEntry(64)},
    {"AlternativeRecursiveFilter", &stringEntry(47)},
    {"NewAlternativeRecursiveFilter", &stringEntry(48)},
    {"NOKTSplineRecursiveFilter", &stringEntry(49)},
    {"ElectrodePolarizationRecursiveFilter", &stringEntry(50)},
    {"MeanSubtractingRecursiveFilter", &stringEntry(51)},
    {"MedianSubtractingRecursiveFilter", &stringEntry(52)},
    {"PSSplineRecursiveFilter", &stringEntry(53)},
    {"SavitzkyGolayCubicFilter", &stringEntry(76)},
    {"SavitzkyGolayQuniticFilter", &stringEntry(77)},
    {"Harmonic50ThirdHzFilter", &stringEntry(84)},
    {"HarmonicHzFilter", &stringEntry(85)},
};

} // namespace

std::string nameToString(AppLanguage language, const std::string& typeName) {
    return textOfTypeName(language, s_names, typeName);
}

std::string stringToName(AppLanguage language, const std::string& text) {
    // The English text "Gaussian" is compared row by row up to the sixth, which gives
    // GaussianFilter. Where a language gives two rows the same text, the earlier row wins.
    return typeNameOfText(language, s_names, text);
}

} // namespace Filters
