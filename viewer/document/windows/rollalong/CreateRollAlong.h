#pragma once

#include "commonkit/Language.h"
#include "projectstore/project/imports/RollAlong.h"
#include "viewer/document/rollalong/RollAlongModel.h"
#include "viewer/document/windows/rollalong/RollAlongTableModel.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RollAlongFilesCtrl;
class ViewerPrompt;

// The roll-along dialog: the grid of the files and their offsets from the
// first one, the form of the offsets (X and Y, or offset and orientation),
// two steps that Apply multiplies by the row number, and OK, which checks
// the files and keeps one record per row.
class CreateRollAlong : public QDialog {
    Q_OBJECT

public:
    CreateRollAlong(AppLanguage language, ViewerPrompt& prompt, QWidget* parent = nullptr);

    // The records of the rows, once closed with OK.
    const std::vector<RollAlong>& rollAlongs() const { return m_rollAlongs; }

    RollAlongFilesCtrl* getGrid() const { return m_grid; }
    QToolButton* getAddButton() const { return m_add; }
    QComboBox* getFormList() const { return m_form; }
    QLineEdit* getFirstStep() const { return m_firstStep; }
    QLineEdit* getSecondStep() const { return m_secondStep; }
    QPushButton* getApplyButton() const { return m_apply; }

    // Refused, with the message of the checks, while a file is missing or
    // the grid is empty.
    void accept() override;

private:
    QWidget* makeStepBox();
    void OnAddRow();
    void OnFormChanged(int item);
    void OnApply();
    void updateLabels();

    AppLanguage m_language;
    ViewerPrompt& m_prompt;
    RollAlongModel m_rows;
    RollAlongTableModel m_table;
    std::vector<RollAlong> m_rollAlongs;
    RollAlongFilesCtrl* m_grid;
    QToolButton* m_add;
    QComboBox* m_form;
    QLabel* m_firstLabel;
    QLabel* m_secondLabel;
    QLineEdit* m_firstStep;
    QLineEdit* m_secondStep;
    QPushButton* m_apply;
};
