/*
 * Joins the title and aboutVersionLine into the box's text and returns once the user has closed
 * the modal box.
 */
#include "viewer/shell/program/application/AboutBox.h"

#include "viewer/shell/program/application/AboutText.h"

#include <QMessageBox>

void showAboutBox(QWidget* parent, AppLanguage language) {
    QMessageBox::about(parent, QStringLiteral("About %1").arg(s_program_title),
                       QStringLiteral("%1\n%2").arg(
                           s_program_title, QString::fromStdString(aboutVersionLine(language))));
}
