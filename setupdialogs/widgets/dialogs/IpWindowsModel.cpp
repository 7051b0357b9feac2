/*
 * Keeps one text per row and derives from these texts the sum, the end of the list, the numeric
 * windows and the conversions between units. Texts are kept rather than numbers so that invalid
 * input can be held and reported by row. Row 0 is the M delay and stands apart from the sum and
 * the end-of-list rule. A change of unit converts the numbers, then refills the texts from the
 * result.
 */
#include "setupdialogs/widgets/dialogs/IpWindowsModel.h"

#include "setupdialogs/widgets/dialogs/CountText.h"
#include "signalcore/model/InjectionAnalysisScheme.h"

namespace {

const char* const s_defaultMDelay = "180";
const char* const s_defaultWindow = "80";

// Empty text parses as 0 and so ends the list too; unreadable text has no value and does not.
bool isZeroWindow(const std::string& text) {
    const std::optional<std::uint64_t> value = parseWindowText(text);
    return value && *value == 0;
}

} // namespace

std::optional<std::uint64_t> parseWindowText(const std::string& text) {
    return parseCountText(text, IpWindowsModel::s_maximumValue);
}

std::vector<std::uint64_t> convertIntervals(const std::vector<std::uint64_t>& intervals,
                                            const HighPrecisionTime& from,
                                            const HighPrecisionTime& to) {
    // Builds a scheme from the counts in one period, then reads its windows back in the other.
    return InjectionAnalysisScheme::fromIntervals(intervals, from).get_m_windows_interval(to);
}

IpWindowsModel::IpWindowsModel(std::optional<HighPrecisionTime> samplePeriod) {
    // A period of zero or less is treated as none, which leaves the sample unit unavailable.
    if (samplePeriod && *samplePeriod > HighPrecisionTime()) {
        m_samplePeriod = samplePeriod;
    }
}

void IpWindowsModel::fill(const std::vector<std::uint64_t>& windows) {
    for (std::size_t row = 0; row < s_rowCount; ++row) {
        // Defaults apply only to a wholly empty vector. A short one is padded: {200, 50} gives
        // "200", "50" and then "0" for the rest, and entries past the last row are ignored.
        if (windows.empty()) {
            m_texts[row] = row == 0 ? s_defaultMDelay : s_defaultWindow;
        } else {
            m_texts[row] = row < windows.size() ? std::to_string(windows[row]) : "0";
        }
    }
}

std::uint64_t IpWindowsModel::getSumOfDurations() const {
    std::uint64_t sum = 0;
    for (std::size_t row = 1; row < s_rowCount; ++row) {
        // Text that is not a valid number adds 0, so a sum can be shown while the user is still
        // typing.
        sum += parseWindowText(m_texts[row]).value_or(0);
    }
    return sum;
}

std::vector<std::size_t> IpWindowsModel::endListAtFirstZero() {
    std::vector<std::size_t> rewritten;
    std::size_t row = 1;
    while (row < s_rowCount && !isZeroWindow(m_texts[row])) {
        ++row;
    }
    // Steps past the zero row itself, which keeps its text, even an empty one. With the first zero
    // in row 3, rewriting starts at row 4; with no zero the loop does not run and nothing is
    // returned.
    for (++row; row < s_rowCount; ++row) {
        m_texts[row] = "0";
        rewritten.push_back(row);
    }
    return rewritten;
}

IpWindowsModel::ReadBack IpWindowsModel::readBack() const {
    ReadBack result;
    for (std::size_t row = 0; row < s_rowCount; ++row) {
        const std::optional<std::uint64_t> value = parseWindowText(m_texts[row]);
        if (!value) {
            result.invalidRows.push_back(row);
        }
        // An invalid row still adds a 0, which keeps the position in windows equal to the row
        // number.
        result.windows.push_back(value.value_or(0));
    }
    return result;
}

std::optional<std::vector<std::uint64_t>> IpWindowsModel::switchTo(Unit unit) {
    if (unit == m_unit || !m_samplePeriod) {
        return std::nullopt;
    }
    const std::vector<std::uint64_t> shown = readBack().windows;
    const HighPrecisionTime& millisecond = HighPrecisionTime::s_millisecond;
    std::vector<std::uint64_t> converted =
        unit == Unit::Samples ? convertIntervals(shown, millisecond, *m_samplePeriod)
                              : convertIntervals(shown, *m_samplePeriod, millisecond);
    // Set only after the conversion, so an exception from it leaves both the unit and the texts as
    // they were.
    m_unit = unit;
    fill(converted);
    return converted;
}

std::vector<std::uint64_t>
IpWindowsModel::toMilliseconds(const std::vector<std::uint64_t>& windows) const {
    if (m_unit == Unit::Milliseconds) {
        return windows;
    }
    // The period is present here because switchTo refuses to change the unit without one.
    return convertIntervals(windows, *m_samplePeriod, HighPrecisionTime::s_millisecond);
}
