#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The texts of the IP windows dialog and every rule on them, apart from any
// widget: row 0 is the M delay, rows 1 to 20 the windows TM1 to TM20, each a
// plain non-negative decimal number (an empty text meaning 0) in the unit
// shown, milliseconds or sample counts.
class IpWindowsModel {
public:
    static constexpr std::size_t s_windowCount = 20;
    static constexpr std::size_t s_rowCount = s_windowCount + 1;
    // The largest number a row may hold.
    static constexpr std::uint64_t s_maximumValue = 2147483647;

    enum class Unit { Milliseconds, Samples };

    struct ReadBack {
        std::vector<std::uint64_t> windows; // one value per row, 0 for an invalid row
        std::vector<std::size_t> invalidRows;
    };

    // Sample counts can be shown only with a positive sample period.
    explicit IpWindowsModel(std::optional<HighPrecisionTime> samplePeriod = std::nullopt);

    bool isSampleAvailable() const { return m_samplePeriod.has_value(); }
    Unit getUnit() const { return m_unit; }

    // The rows from the windows (M delay first); without any window, an M
    // delay of 180 and twenty windows of 80. Missing windows show 0, values
    // beyond the twentieth window are not shown.
    void fill(const std::vector<std::uint64_t>& windows);

    const std::string& getText(std::size_t row) const { return m_texts.at(row); }
    void setText(std::size_t row, std::string text) { m_texts.at(row) = std::move(text); }

    // The sum of the windows TM1 to TM20, an invalid window counting as 0.
    std::uint64_t getSumOfDurations() const;

    // A window of 0 (or empty) ends the list: every later window becomes "0".
    // Returns the rows so rewritten.
    std::vector<std::size_t> endListAtFirstZero();

    // The value of every row in the unit shown.
    ReadBack readBack() const;

    // Switches the unit shown: the rows are read (an invalid row as 0),
    // converted and shown again, and the windows in the new unit returned.
    // Nothing happens when the unit is already shown or samples are not
    // available. A conversion that times cannot hold throws
    // std::overflow_error and leaves the model as it was.
    std::optional<std::vector<std::uint64_t>> switchTo(Unit unit);

    // Windows of the unit shown in milliseconds (the M delay first, then the
    // non-zero windows); unchanged when milliseconds are shown. Throws as
    // switchTo.
    std::vector<std::uint64_t> toMilliseconds(const std::vector<std::uint64_t>& windows) const;

private:
    std::optional<HighPrecisionTime> m_samplePeriod;
    Unit m_unit = Unit::Milliseconds;
    std::array<std::string, s_rowCount> m_texts;
};

// The value of a row's text: digits only, empty for 0, at most
// IpWindowsModel::s_maximumValue; nothing for any other text.
std::optional<std::uint64_t> parseWindowText(const std::string& text);

// Intervals (the first a delay, then the window widths, a zero width
// dropped after the first) counted in one unit, counted in another,
// each truncated toward zero.
std::vector<std::uint64_t> convertIntervals(const std::vector<std::uint64_t>& intervals,
                                            const HighPrecisionTime& from,
                                            const HighPrecisionTime& to);
