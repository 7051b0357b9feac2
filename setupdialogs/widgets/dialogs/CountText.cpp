/*
 * Folds the number parser's valid and empty outcomes into one optional count, and every other
 * outcome into no value at all.
 */
#include "setupdialogs/widgets/dialogs/CountText.h"

#include "setupdialogs/widgets/controls/NumberParsing.h"

std::optional<std::uint64_t> parseCountText(std::string_view text, std::uint64_t maximum) {
    const ParsedNumber<std::uint64_t> count = parseUnsigned(text, maximum);
    if (count.status == NumberStatus::Valid || count.status == NumberStatus::Empty) {
        return count.value;
    }
    return std::nullopt;
}
