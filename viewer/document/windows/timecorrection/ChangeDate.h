#pragma once

#include "commonkit/Language.h"
#include "viewer/document/timecorrection/ChangeDateModel.h"

#include <QDialog>
#include <array>
#include <string>

class DigitsOnlyLineEdit;
class QDateEdit;
class QDialogButtonBox;
class UpDownControl;

// The start-time editor of one start, a view over its model: a date picker
// and the hour, minute, second and millisecond fields with their spin
// buttons, on the device's clock. Each change of a field goes to the model,
// which may bring it into its range; OK hands the picked date to the model,
// from which the caller then reads the edited time. After Cancel the caller
// reads nothing from the model.
class ChangeDate : public QDialog {
    Q_OBJECT

public:
    using Field = ChangeDateModel::Field;

    ChangeDate(const std::string& title, ChangeDateModel& model, AppLanguage language,
               QWidget* parent = nullptr);

    QDateEdit* getDatePicker() const { return m_date; }
    DigitsOnlyLineEdit* getField(Field field) const;
    UpDownControl* getSpin(Field field) const;
    QDialogButtonBox* getButtons() const { return m_buttons; }

    void accept() override;

private:
    QWidget* makeTimeRow();
    void onFieldChanged(Field field);

    ChangeDateModel& m_model;
    QDateEdit* m_date;
    std::array<DigitsOnlyLineEdit*, 4> m_fields;
    std::array<UpDownControl*, 4> m_spins;
    QDialogButtonBox* m_buttons;
};
