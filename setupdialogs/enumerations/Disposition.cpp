/*
 * Maps the array codes 0 to 23 to texts and back, and guards the value stored in a Disposition.
 * Code to text is a direct index into one table; text to code is a search in a separate order,
 * because some texts occur more than once. The constructor, the setter and toString rely on the
 * same range check.
 */
#include "setupdialogs/enumerations/Disposition.h"

#include <array>
#include <stdexcept>

namespace {

// The position is the code, so inserting or reordering a text would rename every code after it.
constexpr std::array<const char*, 24> s_texts{
    "Dipole Dipole",
    "Pole Dipole",
    "Pole Pole",
    "Gradient",
    "Schlum.",
    "Schlum.",
    "Wenner",
    "Wenner",
    "Hole surf.",
    "Other",
    "Mixed / non conventional",
    "Wenner-Schlumberger",
    "Water floating nodes",
    "Equatorial dipole-dipole",
    "Underwater nodes",
    "Pole Dipole offset",
    "Wenner",
    "Schlum.",
    "Poly Dipole",
    "Poly Pole",
    "Pole dipole reverse",
    "Wenner-Schlum. reciprocal",
    "Multi gradient",
    "Hole hole",
};

// The values a text is looked up among, in order: the older codes 4 to 7
// share their texts with 16 and 17 and are never the answer.
constexpr std::array<std::int16_t, 20> s_lookup_order{0,  1,  2,  3,  8,  9,  10, 11, 12, 13,
                                                      14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

} // namespace

Disposition::Disposition(std::int16_t value) : m_value(value) {
    if (!enumExist(value))
        throw std::runtime_error("not valid Disposition");
}

std::string Disposition::toString(std::int16_t value) {
    // "Other" is also the text of code 9, so a round trip can change a value: 30 gives "Other",
    // which stringToValue turns into 9.
    return enumExist(value) ? s_texts[static_cast<std::size_t>(value)] : "Other";
}

bool Disposition::enumExist(std::int16_t value) {
    // The sign is tested before the cast to an unsigned type; the last accepted value is 23.
    return value >= 0 && static_cast<std::size_t>(value) < s_texts.size();
}

std::vector<std::int16_t> Disposition::getAll() {
    std::vector<std::int16_t> values(s_texts.size());
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] = static_cast<std::int16_t>(index);
    return values;
}

std::int16_t Disposition::stringToValue(const std::string& text) {
    for (const std::int16_t value : s_lookup_order)
        if (text == s_texts[static_cast<std::size_t>(value)])
            return value;
    throw std::runtime_error("disposition not exist");
}

void Disposition::setDisposition(std::int16_t value) {
    if (!enumExist(value))
        throw std::runtime_error("not valid Disposition : " + std::to_string(value));
    m_value = value;
}
