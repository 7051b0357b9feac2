#pragma once

#include <QDialog>

class QComboBox;
class ViewerPrompt;
struct ApplicationState;

// The modal dialog of the ribbon's Settings button, in which the user
// chooses the interface language. OK stores the choice at once and tells the
// user that it takes effect after a restart; Cancel changes nothing.
class Settings : public QDialog {
public:
    Settings(ApplicationState& app, ViewerPrompt& prompt, QWidget* parent = nullptr);

    // Applies the chosen language, shows the restart message and closes the
    // dialog with OK.
    void OnBnClickedOk();

private:
    // Fills the language combo and selects the application's language.
    void OnInitDialog();
    // The number of the chosen language; -1 when the text typed into the
    // combo names no item.
    int chosenLanguage() const;

    ApplicationState& m_app;
    ViewerPrompt& m_prompt;
    QComboBox* m_language;
};
