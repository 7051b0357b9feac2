/*
 * Shows the model's time in a date picker and four digit fields, and brings edits back by two
 * paths. A field's text goes to the model at each change, and the field then takes the text the
 * model kept. The date stays in the picker until OK.
 */
#include "viewer/document/windows/timecorrection/ChangeDate.h"

#include "viewer/document/windows/timecorrection/DigitsOnlyLineEdit.h"
#include "viewer/document/windows/timecorrection/UpDownControl.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

constexpr std::array<ChangeDate::Field, 4> s_fields{
    ChangeDate::Field::Hour, ChangeDate::Field::Minute, ChangeDate::Field::Second,
    ChangeDate::Field::Millisecond};
constexpr std::array<const char*, 4> s_units{"h", "min", "sec", "ms"};

// The enum's value serves as the index into s_units, m_fields and m_spins, so the enumerators must
// run from 0 to 3 in the order hour, minute, second, millisecond.
std::size_t indexOf(ChangeDate::Field field) {
    return static_cast<std::size_t>(field);
}

QDate toQDate(const ChangeDateModel::Date& date) {
    return QDate(date.year, date.month, date.day);
}

ChangeDateModel::Date fromQDate(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

} // namespace

ChangeDate::ChangeDate(const std::string& title, ChangeDateModel& model, AppLanguage language,
                       QWidget* parent)
    : QDialog(parent), m_model(model), m_date(new QDateEdit),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    setWindowTitle(QString::fromStdString(title));
    const ChangeDateModel::Texts texts = ChangeDateModel::texts(language);
    m_date->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    m_date->setCalendarPopup(true);
    m_date->setAlignment(Qt::AlignRight);
    m_date->setDate(toQDate(model.date()));
    for (const Field field : s_fields) {
        // The model's text is set before textChanged is connected, so filling the field doesn't
        // write back to the model.
        auto* edit = new DigitsOnlyLineEdit(QString::fromStdString(model.text(field)));
        edit->setDigitsOnly(true);
        edit->setFixedWidth(field == Field::Millisecond ? 48 : 36);
        m_fields[indexOf(field)] = edit;
        m_spins[indexOf(field)] = new UpDownControl(*edit, 0, ChangeDateModel::maximum(field));
        connect(edit, &QLineEdit::textChanged, this, [this, field] { onFieldChanged(field); });
    }
    m_buttons->button(QDialogButtonBox::Ok)->setText(QString::fromStdString(texts.ok));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromStdString(texts.cancel));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ChangeDate::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ChangeDate::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QString::fromStdString(texts.date)), 0, 0);
    layout->addWidget(m_date, 0, 1, Qt::AlignLeft);
    layout->addWidget(new QLabel(QString::fromStdString(texts.time)), 1, 0);
    layout->addWidget(makeTimeRow(), 1, 1);
    layout->addWidget(m_buttons, 2, 0, 1, 2);
    // Ties the dialog to its layout's size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Must run after the constructor's loop, since it places the fields and spin buttons made there.
QWidget* ChangeDate::makeTimeRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Field field : s_fields) {
        layout->addWidget(m_fields[indexOf(field)]);
        layout->addWidget(m_spins[indexOf(field)]);
        layout->addSpacing(4);
        layout->addWidget(new QLabel(QString::fromUtf8(s_units[indexOf(field)])));
        layout->addSpacing(10);
    }
    return row;
}

DigitsOnlyLineEdit* ChangeDate::getField(Field field) const {
    return m_fields.at(indexOf(field));
}

UpDownControl* ChangeDate::getSpin(Field field) const {
    return m_spins.at(indexOf(field));
}

// Setting the kept text emits textChanged and enters this method again; the comparison ends that
// once field and model agree. It also spares an accepted text from being set again, which would
// move the cursor to the end while the user types.
void ChangeDate::onFieldChanged(Field field) {
    DigitsOnlyLineEdit* edit = getField(field);
    m_model.setText(field, edit->text().toStdString());
    const QString kept = QString::fromStdString(m_model.text(field));
    if (kept != edit->text())
        edit->setText(kept);
}

// Only the date is left to hand over, as the time fields reached the model while they were edited.
void ChangeDate::accept() {
    m_model.setDate(fromQDate(m_date->date()));
    QDialog::accept();
}
