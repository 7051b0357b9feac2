#pragma once

#include "commonkit/Language.h"

#include <QDialog>

// The base of SetupDialogs' dialogs: it keeps the language given at
// construction for its whole life, and runs modally with that language's
// table of SetupDialogs as the thread's current text source, so that every
// text looked up while it is open comes from that language.
class CDllDialog : public QDialog {
public:
    CDllDialog(AppLanguage language, QWidget* parent = nullptr);

    AppLanguage getLanguage() const { return m_language; }

    // Runs the dialog modally; returns QDialog::Accepted or QDialog::Rejected.
    virtual int DoModal();

private:
    AppLanguage m_language;
};
