#include "viewer/map/core/templates/FixedText.h"

#include <array>
#include <charconv>

std::string fixedText(double value, int decimals) {
    // Wide enough for every double in fixed notation with the decimals.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "nan";
    return std::string(buffer.data(), end);
}
