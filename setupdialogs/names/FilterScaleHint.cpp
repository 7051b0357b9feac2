/*
 * Finds the hint for a filter's type name in a fixed table and returns its text in the user's
 * language, followed by a reference that is not translated. The table refers to string entries by
 * pointer, and the text is loaded at each call.
 */
#include "setupdialogs/names/FilterScaleHint.h"

#include "setupdialogs/names/SetupDialogsStrings.h"
#include "setupdialogs/names/UserLanguage.h"

#include <string_view>

namespace Filters {
namespace {

struct ScaleHint {
    std::string_view typeName;
    const StringEntry* text;
    std::string_view reference; // appended to the text in every language
};

// Names must match exactly, including case. A non-empty reference starts with a space because it
// is joined directly to the text.
constexpr ScaleHint s_hints[] = {
    {"ExpAvgFilter", &stringEntry(57),
     " data[i] = data[i]/scale+(1-1/scale)data[i - 1] "
     "(https://en.wikipedia.org/wiki/Exponential_smoothing)"},
    {"GaussianFilter", &stringEntry(58), ""},
    {"HampelFilter", &stringEntry(59), " https://en.wikipedia.org/wiki/Median_absolute_deviation)"},
    {"Harmonic50HzFilter", &stringEntry(60), ""},
    {"Harmonic60HzFilter", &stringEntry(61), ""},
    {"MeanSmoothingFilter", &stringEntry(62), ""},
    {"MedianSmoothingFilter", &stringEntry(63), ""},
    {"SavitzkyGolayCubicFilter", &stringEntry(78), ""},
    {"SavitzkyGolayQuniticFilter", &stringEntry(79), ""},
    {"Harmonic50ThirdHzFilter", &stringEntry(114), ""},
    {"HarmonicHzFilter", &stringEntry(115), ""},
};

} // namespace

std::string scaleHint(const std::string& typeName) {
    for (const ScaleHint& hint : s_hints) {
        if (hint.typeName == typeName) {
            const StringEntry& text = *hint.text;
            // The entry supplies the id to look up together with its default text and symbol.
            return loadStringInUserLanguage(text.id, std::string(text.defaultText()),
                                            std::string(text.symbol)) +
                   std::string(hint.reference);
        }
    }
    // A type name without a row gives an empty hint, not an error.
    return "";
}

} // namespace Filters
