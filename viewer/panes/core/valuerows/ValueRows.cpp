/*
 * Describes the fixed layout of the values list: which control, title and unit belong to each row
 * number. The row constants of the header are the shared key, used by the switches and as the
 * index into the unit table. A caption is put together from the title and the unit, and unknown
 * rows fall back to a plain text control and an empty title.
 */
#include "viewer/panes/core/valuerows/ValueRows.h"

#include "viewer/panes/core/valuerows/ValueRowsTexts.h"

#include <array>
#include <string_view>

namespace {

// Indexed by row number, so the order must follow the valuerow constants. An empty entry means
// that the row has no unit. If s_value_rows grows without a new entry here, the added rows
// silently get empty units, while too many entries do not compile.
constexpr std::array<std::string_view, s_value_rows> s_units = {
    "mV", "Ωm", "%",  "Ω",  "mV/V", "%", "mV/V", "%", "mV", "%",
    "",   "Ω",  "mA", "ms", "",     "s", "s",    "",  ""};

// "M decay σ": the title of a row followed by the deviation sign.
std::string withDeviation(AppLanguage language, const std::string& title) {
    return title + " " + valueRowsText<38>(language);
}

} // namespace

// Rows without a case of their own get a text control, including numbers beyond the last row, so a
// new editable row must be added here.
ValueRowControl valueRowControl(unsigned row) {
    switch (row) {
    case valuerow::current:
    case valuerow::tMinSeconds:
    case valuerow::tMaxSeconds:
        return ValueRowControl::number;
    case valuerow::injectionTime:
    case valuerow::injectionType:
        return ValueRowControl::choice;
    case valuerow::tMinDate:
    case valuerow::tMaxDate:
        return ValueRowControl::dateTime;
    default:
        return ValueRowControl::text;
    }
}

// The rows named here must be those that valueRowControl reports as a choice; any other row gets
// 0.
int valueRowChoiceLines(unsigned row) {
    switch (row) {
    case valuerow::injectionTime:
        return 5;
    case valuerow::injectionType:
        return 3;
    default:
        return 0;
    }
}

// A deviation row reuses the text number of its base row and adds the sign, so the two titles stay
// in step in every language.
std::string valueRowTitle(AppLanguage language, unsigned row) {
    switch (row) {
    case valuerow::polarizationVoltage:
        return valueRowsText<31>(language);
    case valuerow::resistivity:
        return valueRowsText<32>(language);
    case valuerow::resistivityDeviation:
        return withDeviation(language, valueRowsText<32>(language));
    case valuerow::resistance:
        return valueRowsText<88>(language);
    case valuerow::chargeabilityDecay:
        return valueRowsText<39>(language);
    case valuerow::chargeabilityDecayDeviation:
        return withDeviation(language, valueRowsText<39>(language));
    case valuerow::chargeabilityRising:
        return valueRowsText<172>(language);
    case valuerow::chargeabilityRisingDeviation:
        return withDeviation(language, valueRowsText<172>(language));
    case valuerow::selfPotential:
        return valueRowsText<33>(language);
    case valuerow::asymmetry:
        return valueRowsText<34>(language);
    case valuerow::stack:
        return valueRowsText<12>(language);
    case valuerow::rsCheck:
        return valueRowsText<35>(language);
    case valuerow::current:
        return valueRowsText<36>(language);
    case valuerow::injectionTime:
        return valueRowsText<157>(language);
    case valuerow::injectionType:
        return valueRowsText<175>(language);
    // The seconds row and the date row of a bound share one title; in the caption only the seconds
    // row is marked, with "(s)".
    case valuerow::tMinSeconds:
    case valuerow::tMinDate:
        return valueRowsText<37>(language);
    case valuerow::tMaxSeconds:
    case valuerow::tMaxDate:
        return valueRowsText<61250>(language);
    default:
        return {};
    }
}

std::string valueRowCaption(AppLanguage language, unsigned row) {
    const std::string title = valueRowTitle(language, row);
    // The range test must stand first, since it keeps the table from being read beyond its end.
    // Row 0 gets its title followed by " (mV)", the stack row its title alone, and a row beyond
    // the last an empty text.
    if (row >= s_value_rows || s_units[row].empty()) {
        return title;
    }
    return title + " (" + std::string(s_units[row]) + ")";
}
