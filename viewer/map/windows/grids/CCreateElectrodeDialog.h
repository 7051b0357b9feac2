#pragma once

#include "commonkit/Language.h"

#include <QDialog>

class QLineEdit;
class ViewerPrompt;

// The modal dialog that asks for the raw position of a new electrode: X, Y,
// Z and Depth, each "0" at first. OK stores the values in that order and
// stops at the first text that is no number, with the message "<text> not
// valid number"; the dialog then stays open. x, y, z and depth are valid
// once the dialog ended with OK.
class CCreateElectrodeDialog : public QDialog {
    Q_OBJECT

public:
    CCreateElectrodeDialog(ViewerPrompt& prompt, AppLanguage language, QWidget* parent = nullptr);

    QLineEdit& edit(int field) const { return *m_edits[field]; }

    void accept() override;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double depth = 0.0;

private:
    ViewerPrompt& m_prompt;
    AppLanguage m_language;
    QLineEdit* m_edits[4];
};
