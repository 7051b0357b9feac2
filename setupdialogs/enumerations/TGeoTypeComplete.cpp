/*
 * Maps the codes 0 to 8 to texts through a table indexed by the code itself, and maps texts back
 * by searching that table. The constructor and the setter both go through one range check, so an
 * object holds a code that the table covers.
 */
#include "setupdialogs/enumerations/TGeoTypeComplete.h"

#include <stdexcept>

namespace {

constexpr std::array<const char*, 9> s_texts{
    "not define",       "xyz meter", "UTM",    "infini", "latitude longitude",
    "num of electrode", "unused",    "unused", "cp",
};

// The values a text is looked up among, in order; 7 shares its text with 6.
constexpr std::array<std::int16_t, 8> s_lookup_order{1, 2, 3, 4, 5, 6, 8, 0};

std::int16_t validated(std::int16_t value) {
    if (!TGeoTypeComplete::enumExist(value))
        throw std::runtime_error("not valid TGeoType");
    return value;
}

} // namespace

TGeoTypeComplete::TGeoTypeComplete(std::int16_t value) : m_value(validated(value)) {}

std::string TGeoTypeComplete::toString(std::int16_t value) {
    // The check comes before the indexing, so -1 or 9 gives the fallback text instead of a read
    // outside the table.
    return enumExist(value) ? s_texts[static_cast<std::size_t>(value)] : "TGeoType not exist";
}

bool TGeoTypeComplete::enumExist(std::int16_t value) {
    return value >= 0 && static_cast<std::size_t>(value) < s_texts.size();
}

std::array<std::int16_t, 9> TGeoTypeComplete::getAll() {
    return {0, 1, 2, 3, 4, 5, 6, 7, 8};
}

std::int16_t TGeoTypeComplete::stringToValue(const std::string& text) {
    for (const std::int16_t value : s_lookup_order)
        if (text == s_texts[static_cast<std::size_t>(value)])
            return value;
    throw std::runtime_error("TGeoType not exist");
}

void TGeoTypeComplete::setGeoType(std::int16_t value) {
    // A throw in validated happens before the assignment, which is what keeps the old value.
    m_value = validated(value);
}
