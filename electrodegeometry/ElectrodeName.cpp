/*
 * Translates electrode roles to one-letter texts and back, with both directions using the same
 * text table.
 */
#include "electrodegeometry/ElectrodeName.h"

#include <array>
#include <stdexcept>

namespace {

// Both arrays follow the order A, B, M, N.
constexpr std::array<ElectrodeName, 4> s_names{ElectrodeName::A, ElectrodeName::B, ElectrodeName::M,
                                               ElectrodeName::N};
constexpr std::array<const char*, 4> s_name_texts{"A", "B", "M", "N"};

} // namespace

std::string toStringElectrode(ElectrodeName name) {
    const std::size_t index = electrodeIndex(name);
    return index < s_name_texts.size() ? s_name_texts[index] : "";
}

// Matching is case-sensitive: "m" throws, and so does an empty text.
ElectrodeName stringToElectrode(std::string text) {
    for (const ElectrodeName name : s_names) {
        if (toStringElectrode(name) == text) {
            return name;
        }
    }
    throw std::runtime_error(text + " : not valid ElectrodeName");
}
