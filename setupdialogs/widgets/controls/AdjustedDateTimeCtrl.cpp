/*
 * Shows an instant as date and time fields at a GMT offset and turns edited fields back into an
 * instant. setTime() stores the instant and the offset: getTime() returns the stored instant while
 * the picker is unedited, and afterwards rebuilds one from the fields with the stored offset. The
 * edited flag is kept by the picker alone.
 */
#include "setupdialogs/widgets/controls/AdjustedDateTimeCtrl.h"

#include "setupdialogs/widgets/controls/CDateTimeColorCtrl.h"
#include "setupdialogs/widgets/controls/DateTimeRowClock.h"

#include <QDateTime>
#include <QTimeZone>

AdjustedDateTimeCtrl::AdjustedDateTimeCtrl(std::string title, std::string tooltip)
    : AdjustedElementCtrl(std::move(title), std::move(tooltip)),
      m_picker(new CDateTimeColorCtrl(this)) {
    // The picker holds the fields as they are shown: no zone of the system
    // may shift them.
    m_picker->setTimeSpec(Qt::UTC);
    m_picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    m_picker->setCalendarPopup(true);
    setInnerControl(m_picker);
}

void AdjustedDateTimeCtrl::setTime(const HighPrecisionTime& t, int gmtOffsetSeconds) {
    m_time = t;
    // This may throw, so the offset is stored only afterwards: the old display then stays paired
    // with the offset it was made with.
    const std::tm fields = shownFields(t, gmtOffsetSeconds);
    m_gmtOffsetSeconds = gmtOffsetSeconds;
    // A tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 is January 2024.
    // getTime() reverses both shifts.
    const QDate date(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday);
    const QTime time(fields.tm_hour, fields.tm_min, fields.tm_sec);
    m_picker->setDateTimeQuietly(QDateTime(date, time, QTimeZone::utc()));
}

HighPrecisionTime AdjustedDateTimeCtrl::getTime() const {
    // The picker's fields stop at whole seconds, so reading them back without an edit would lose
    // any fraction of the time given.
    if (!m_picker->isEdited()) {
        return m_time;
    }
    const QDateTime shown = m_picker->dateTime();
    std::tm fields{};
    fields.tm_year = shown.date().year() - 1900;
    fields.tm_mon = shown.date().month() - 1;
    fields.tm_mday = shown.date().day();
    fields.tm_hour = shown.time().hour();
    fields.tm_min = shown.time().minute();
    fields.tm_sec = shown.time().second();
    return instantOfShownFields(fields, m_gmtOffsetSeconds);
}

bool AdjustedDateTimeCtrl::isEdited() const {
    return m_picker->isEdited();
}

void AdjustedDateTimeCtrl::setEdited(bool edited) {
    m_picker->setEdited(edited);
}

PixelSize AdjustedDateTimeCtrl::GetCtrlExtent() const {
    const QSize ideal = m_picker->sizeHint();
    return {ideal.width(), ideal.height()};
}
