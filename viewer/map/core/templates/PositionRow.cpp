/*
 * Translates between electrode numbers and connector names and defines which rows count as the
 * same electrode.
 */
#include "viewer/map/core/templates/PositionRow.h"

#include "commonkit/TextUtilities.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <tuple>

namespace Parser::Positions {

namespace {

// The index of a name is its electrode number, so reordering this list would change the meaning of
// existing files.
constexpr std::array<std::string_view, 5> s_connectors{"CA", "CB", "P1", "P2", "P3"};

constexpr std::string_view s_invalid_electrode =
    "Invalid argument for electrode number. Expected integer or CA, CB, P1, P2, P3 and "
    "received ";

} // namespace

std::string PositionRow::electrodeText() const {
    // Number 3 gives "P2" on a Tarkel unit and "3" elsewhere; a Tarkel number of 5 or more falls
    // back to decimal.
    if (isTarkel(deviceType) && electrodeNumber < s_connectors.size())
        return std::string(s_connectors[electrodeNumber]);
    return std::to_string(electrodeNumber);
}

void PositionRow::setElectrode(const std::string& text) {
    const std::string lower = CommonKit::tolower(text);
    for (std::size_t connector = 0; connector < s_connectors.size(); ++connector) {
        if (lower == CommonKit::tolower(std::string(s_connectors[connector]))) {
            electrodeNumber = static_cast<std::uint32_t>(connector);
            return;
        }
    }
    int number = 0;
    if (!CommonKit::isNumber(text, number) || number < 0)
        throw std::invalid_argument(std::string(s_invalid_electrode) + text);
    electrodeNumber = static_cast<std::uint32_t>(number);
}

bool PositionRowOrder::operator()(const PositionRow& left, const PositionRow& right) const {
    // Coordinates, depth and electrodeId take no part, so a set refuses a second row for the same
    // electrode even if its position differs.
    return std::tie(left.deviceType, left.serialNumber, left.fileNumber, left.electrodeNumber) <
           std::tie(right.deviceType, right.serialNumber, right.fileNumber, right.electrodeNumber);
}

} // namespace Parser::Positions
