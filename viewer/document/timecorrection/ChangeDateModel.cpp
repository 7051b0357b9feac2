/*
 * Splits a start time into a date and four text fields on the device's clock, and joins them again
 * on OK. The constructor and editedTime are inverse conversions and must use the same GMT offset.
 * The fields hold text rather than numbers, so a half-typed entry can stand until editedTime reads
 * it.
 */
#include "viewer/document/timecorrection/ChangeDateModel.h"

#include "viewer/document/timecorrection/TimeCorrectionTexts.h"
#include "viewer/document/timecorrection/WholeNumber.h"

#include <ctime>
#include <optional>

namespace {

constexpr std::int64_t s_ns_per_millisecond = 1'000'000;
// Ordered as the Field enumerators, whose numeric values index both this array and m_fields.
constexpr std::array<int, 4> s_maximums{23, 59, 59, 999};

std::size_t indexOf(ChangeDateModel::Field field) {
    return static_cast<std::size_t>(field);
}

} // namespace

// The remainder is what the millisecond field cannot show: a time ending in .345678901 s shows 345
// and keeps 678901 ns.
ChangeDateModel::ChangeDateModel(const HighPrecisionTime& startTime, int gmtOffset)
    : m_gmtOffset(gmtOffset), m_belowMillisecond(HighPrecisionTime::fromNanoseconds(
                                  startTime.get_nanoseconds() % s_ns_per_millisecond)) {
    const std::tm clock = startTime.toTm(gmtOffset);
    // std::tm counts years from 1900 and months from 0, so 123 and 10 become 2023 and 11;
    // editedTime subtracts the same amounts.
    m_date = {clock.tm_year + 1900, clock.tm_mon + 1, clock.tm_mday};
    m_fields = {std::to_string(clock.tm_hour), std::to_string(clock.tm_min),
                std::to_string(clock.tm_sec), std::to_string(startTime.get_milliseconds())};
}

ChangeDateModel::Texts ChangeDateModel::texts(AppLanguage language) {
    return {timeCorrectionText<357>(language), timeCorrectionText<61226>(language),
            timeCorrectionText<356>(language), timeCorrectionText<29>(language)};
}

int ChangeDateModel::maximum(Field field) {
    return s_maximums.at(indexOf(field));
}

const std::string& ChangeDateModel::text(Field field) const {
    return m_fields.at(indexOf(field));
}

void ChangeDateModel::setText(Field field, const std::string& text) {
    const std::optional<std::int64_t> value = wholeNumber(text);
    // In the hour field "25" becomes "23" and "-3" becomes "0". Text that is not a whole number is
    // stored as it is and read as 0 later.
    if (value && (*value < 0 || *value > maximum(field)))
        m_fields.at(indexOf(field)) = std::to_string(*value < 0 ? 0 : maximum(field));
    else
        m_fields.at(indexOf(field)) = text;
}

int ChangeDateModel::fieldValue(Field field) const {
    // Typing keeps whole numbers within 0 to the maximum.
    return static_cast<int>(wholeNumber(text(field)).value_or(0));
}

HighPrecisionTime ChangeDateModel::editedTime() const {
    std::tm clock{};
    clock.tm_year = m_date.year - 1900;
    clock.tm_mon = m_date.month - 1;
    clock.tm_mday = m_date.day;
    clock.tm_hour = fieldValue(Field::Hour);
    clock.tm_min = fieldValue(Field::Minute);
    clock.tm_sec = fieldValue(Field::Second);
    // std::tm has no place for fractions of a second, so the milliseconds and the kept remainder
    // are added after the conversion.
    HighPrecisionTime edited = HighPrecisionTime::fromTm(clock, m_gmtOffset);
    edited.addMilliseconds(fieldValue(Field::Millisecond));
    return edited + m_belowMillisecond;
}
