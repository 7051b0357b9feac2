/*
 * Runs a dialog's modal loop while a local object keeps its language's texts current.
 */
#include "setupdialogs/widgets/CDllDialog.h"

#include "commonkit/CEXTDLLState.h"

CDllDialog::CDllDialog(AppLanguage language, QWidget* parent)
    : QDialog(parent), m_language(language) {}

int CDllDialog::DoModal() {
    // It must stay a named local, so that it lives until exec() has returned.
    const CEXTDLLState texts(app_language::getNameDLL(m_language, SoftwareZelvo::SetupDialogs));
    return exec();
}
