/*
 * Holds the filter rows under their shown names and translates at the edges: a type name becomes a
 * shown name when a row is added, and is looked up again from the shown name when the filters or a
 * hint are asked for. Both directions use the one language given at construction, so the names
 * match. Editing checks the row first and reports a refusal as false.
 */
#include "setupdialogs/widgets/dialogs/FilterChainModel.h"

#include "setupdialogs/names/FilterScaleHint.h"
#include "setupdialogs/names/Filters.h"
#include "setupdialogs/widgets/dialogs/CountText.h"
#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <utility>

namespace {

// A channel filter that leaves the data as it is: never offered as a
// smoothing step, even when registered as one.
const char* const s_noOpFilter = "NoOpFilter";

} // namespace

FilterChainModel::FilterChainModel(AppLanguage language)
    : m_language(language), m_nameFilters(SmoothingFilter::getTypeNameList()) {}

void FilterChainModel::setNameFilters(std::vector<std::string> typeNames) {
    m_nameFilters = std::move(typeNames);
}

std::vector<std::string> FilterChainModel::getChoices() const {
    std::vector<std::string> choices;
    for (const std::string& typeName : m_nameFilters) {
        if (typeName != s_noOpFilter) {
            choices.push_back(Filters::nameToString(m_language, typeName));
        }
    }
    return choices;
}

void FilterChainModel::addRow(const std::string& typeName, std::uint64_t scale) {
    m_rows.push_back({Filters::nameToString(m_language, typeName), scale});
}

void FilterChainModel::addDefaultRow() {
    // Asks the registry rather than the list given to setNameFilters, so replacing the choices
    // does not alter the default row.
    const std::vector<std::string> registered = SmoothingFilter::getTypeNameList();
    addRow(registered.empty() ? std::string() : registered.front(), 1);
}

bool FilterChainModel::moveUp(std::size_t row) {
    // Row 0 is ruled out before row - 1 is computed, which would wrap round in an unsigned type.
    if (row == 0 || row >= m_rows.size()) {
        return false;
    }
    std::swap(m_rows[row - 1], m_rows[row]);
    return true;
}

bool FilterChainModel::moveDown(std::size_t row) {
    if (row + 1 >= m_rows.size()) {
        return false;
    }
    std::swap(m_rows[row], m_rows[row + 1]);
    return true;
}

bool FilterChainModel::remove(std::size_t row) {
    if (row >= m_rows.size()) {
        return false;
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

bool FilterChainModel::setShownName(std::size_t row, const std::string& shownName) {
    if (row >= m_rows.size()) {
        return false;
    }
    m_rows[row].shownName = shownName;
    return true;
}

bool FilterChainModel::setScaleText(std::size_t row, const std::string& text) {
    // Both the text and the row must pass before anything is written. Empty text yields an
    // optional holding 0, which counts as present: "" stores 0, 4294967295 is stored, 4294967296
    // is refused.
    const std::optional<std::uint64_t> scale = parseCountText(text, s_maximumScale);
    if (row >= m_rows.size() || !scale) {
        return false;
    }
    m_rows[row].scale = *scale;
    return true;
}

std::string FilterChainModel::getScaleText(std::size_t row) const {
    return std::to_string(getRow(row).scale);
}

std::string FilterChainModel::getScaleHint(std::size_t row) const {
    return Filters::scaleHint(Filters::stringToName(m_language, getRow(row).shownName));
}

ProcessOM::FilterList FilterChainModel::getFilters() const {
    ProcessOM::FilterList filters;
    for (const Row& row : m_rows) {
        filters.emplace_back(Filters::stringToName(m_language, row.shownName), row.scale);
    }
    return filters;
}
