#pragma once

#include "commonkit/Language.h"
#include "viewer/document/timecorrection/BatchStartChange.h"
#include "viewer/document/timecorrection/StartCheckTree.h"

#include <QDialog>
#include <memory>
#include <string>

class DigitsOnlyLineEdit;
class ProgressRunner;
class ProjectFile;
class QDialogButtonBox;
class QLabel;
class StartCheckTreeWidget;
class UpDownControl;
class ViewerPrompt;

// The base of the batch correction dialogs: every start of the project in a
// tree of check boxes, filled in a progress window when the dialog is made,
// and a value with its spin button, label and unit. OK hands the value and
// the checked starts to the subclass; a refused value keeps the dialog open,
// and every message of the outcome is shown through the prompt. Cancel
// writes nothing.
class BatchChangeDate : public QDialog {
    Q_OBJECT

public:
    StartCheckTreeWidget* getTree() const { return m_tree; }
    DigitsOnlyLineEdit* getValueField() const { return m_value; }
    UpDownControl* getSpin() const { return m_spin; }
    QLabel* getLabel() const { return m_label; }
    QLabel* getUnit() const { return m_unit; }
    QDialogButtonBox* getButtons() const { return m_buttons; }

    void accept() override;

protected:
    BatchChangeDate(std::shared_ptr<ProjectFile> project, const BatchDialogTexts& texts,
                    AppLanguage language, ViewerPrompt& prompt, ProgressRunner& progress,
                    QWidget* parent);

    AppLanguage language() const { return m_language; }

    // OK with the field's text: writes the change to the checked starts, or
    // refuses the value.
    virtual BatchOutcome acceptValue(ProjectFile& project, const StartCheckTree& starts,
                                     const std::string& field) = 0;

private:
    QWidget* makeValueRow();

    std::shared_ptr<ProjectFile> m_project;
    AppLanguage m_language;
    ViewerPrompt& m_prompt;
    StartCheckTree m_starts;
    StartCheckTreeWidget* m_tree;
    DigitsOnlyLineEdit* m_value;
    UpDownControl* m_spin;
    QLabel* m_label;
    QLabel* m_unit;
    QDialogButtonBox* m_buttons;
};
