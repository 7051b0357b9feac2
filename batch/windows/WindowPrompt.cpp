/*
 * Each method wraps its dialog in a lambda and gives it to m_handOff, which returns an optional
 * answer; an empty one is turned into the cancelled answer.
 */
#include "batch/windows/WindowPrompt.h"

#include <QFileDialog>
#include <QMessageBox>

WindowPrompt::WindowPrompt(QWidget& window) : m_window(window), m_handOff(window) {}

bool WindowPrompt::askYesNo(const std::string& text) {
    return m_handOff
        .ask<bool>([&] {
            QMessageBox box(QMessageBox::NoIcon, m_window.windowTitle(),
                            QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                            &m_window);
            // Every way of leaving the box other than Yes counts as No.
            return box.exec() == QMessageBox::Yes;
        })
        .value_or(false);
}

void WindowPrompt::showMessage(const std::string& text) {
    // There is no answer to bring back, so the true is only a placeholder and the result is
    // ignored; after close the message is simply not shown.
    m_handOff.ask<bool>([&] {
        QMessageBox box(QMessageBox::NoIcon, m_window.windowTitle(), QString::fromStdString(text),
                        QMessageBox::Ok, &m_window);
        box.exec();
        return true;
    });
}

std::string WindowPrompt::chooseExistingFile(const FileChoice& choice) {
    return m_handOff
        .ask<std::string>([&] {
            QFileDialog dialog(&m_window, QString::fromStdString(choice.title));
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setNameFilters({QString::fromStdString(choice.filterName), s_all_files_filter});
            // Drops the leading dot: ".exe" becomes "exe".
            dialog.setDefaultSuffix(QString::fromStdString(choice.defaultExtension).remove(0, 1));
            dialog.selectFile(QString::fromStdString(choice.initialFileName));
            // Cancelling gives the same empty string as a closed hand-off, so callers cannot tell
            // the two apart.
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                       ? dialog.selectedFiles().front().toStdString()
                       : std::string();
        })
        .value_or(std::string());
}
