/*
 * Shows message boxes and file dialogs on the interface thread, whichever thread asks. The public
 * methods wrap their dialog in a function and give it to onInterfaceThread(), together with the
 * answer that stands for a cancelled question. That helper runs the function at once, passes it
 * through the hand-off of the running worker, or logs the question and returns the cancelled
 * answer. The functions capture the caller's arguments by reference, so they must not run after
 * the call has returned.
 */
#include "viewer/shell/program/ports/WindowPrompt.h"

#include "commonkit/busydialog/InterfaceThreadHandOff.h"
#include "journal/Journal.h"
#include "viewer/shell/program/ports/BusyDialogProgressRunner.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QThread>
#include <functional>

namespace {

// The question, on the interface thread; `cancelled` when it cannot be asked
// there.
template <class Answer>
Answer onInterfaceThread(const std::string& what, std::function<Answer()> question,
                         Answer cancelled) {
    // The interface thread has no worker window, so without this branch its own questions would
    // end as cancelled below.
    if (QThread::currentThread() == QApplication::instance()->thread()) {
        return question();
    }
    if (InterfaceThreadHandOff* handOff = BusyDialogProgressRunner::handOffOfThisWorker()) {
        // An empty optional means that no answer came, which differs from a negative one: a user
        // who presses No gives an optional holding false, and that false is returned here.
        if (std::optional<Answer> answer = handOff->ask<Answer>(std::move(question))) {
            return *answer;
        }
    }
    // Reached from a thread that is neither the interface thread nor a worker's, and from a worker
    // whose hand-off gave no answer.
    Journal::warning() << "ViewerPrompt : not asked, answered as cancelled : " << what << std::endl;
    return cancelled;
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Translates the default answer into the button that Enter presses; Cancel also serves any value
// outside the enumeration.
QMessageBox::StandardButton button(PromptAnswer answer) {
    switch (answer) {
    case PromptAnswer::Yes:
        return QMessageBox::Yes;
    case PromptAnswer::No:
        return QMessageBox::No;
    case PromptAnswer::Cancel:
        break;
    }
    return QMessageBox::Cancel;
}

// Blocks in exec() until the user has answered, while Qt goes on handling events, so other code of
// the interface thread can run meanwhile.
QMessageBox::StandardButton showBox(QWidget* parent, const std::string& text, MessageIcon icon,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) {
    QMessageBox box(boxIcon(icon), QApplication::applicationDisplayName(),
                    QString::fromStdString(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// A filter row as the dialog reads it: its name, with its patterns in
// parentheses unless the name shows them already.
QStringList nameFilters(const FileDialogRequest& request) {
    QStringList filters;
    for (const FileDialogRequest::Filter& filter : request.filters) {
        QString row = QString::fromStdString(filter.name);
        // A filter "Data" with the patterns "*.dat" and "*.txt" becomes "Data (*.dat *.txt)",
        // while "Data (*.dat)" stays as it is. Any opening parenthesis in the name counts, and the
        // patterns are then not used.
        if (!row.contains('(')) {
            QStringList patterns;
            for (const std::string& pattern : filter.patterns) {
                patterns << QString::fromStdString(pattern);
            }
            row += QStringLiteral(" (%1)").arg(patterns.join(' '));
        }
        filters << row;
    }
    return filters;
}

void setUp(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setWindowTitle(QString::fromStdString(request.title));
    // Without filters the dialog keeps its own default.
    if (!request.filters.empty()) {
        dialog.setNameFilters(nameFilters(request));
    }
    // Qt adds this suffix to a typed name that has none; an empty one adds nothing.
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.initialFolder.empty()) {
        dialog.setDirectory(QString::fromStdString(request.initialFolder.string()));
    }
    // Comes after the folder is set, because a bare file name is looked for in the dialog's
    // current folder.
    if (!request.initialFileName.empty()) {
        dialog.selectFile(QString::fromStdString(request.initialFileName));
    }
}

// An empty list means that the user cancelled; the callers pass it on or turn it into an empty
// path.
std::vector<std::filesystem::path> chosenFiles(QFileDialog& dialog) {
    std::vector<std::filesystem::path> files;
    if (dialog.exec() == QDialog::Accepted) {
        for (const QString& file : dialog.selectedFiles()) {
            files.emplace_back(file.toStdString());
        }
    }
    return files;
}

} // namespace

void WindowPrompt::showMessage(const std::string& text, MessageIcon icon) {
    // The helper has to return something, so a bool is passed through and dropped. A message that
    // cannot be shown leaves its text in the journal.
    onInterfaceThread<bool>(
        text,
        [&] {
            showBox(m_parent, text, icon, QMessageBox::Ok, QMessageBox::Ok);
            return true;
        },
        false);
}

// False stands for No and also for a question that could not be asked, so word the question such
// that false is the harmless outcome.
bool WindowPrompt::askYesNo(const std::string& text, MessageIcon icon, PromptAnswer defaultAnswer) {
    return onInterfaceThread<bool>(
        text,
        [&] {
            return showBox(m_parent, text, icon, QMessageBox::Yes | QMessageBox::No,
                           button(defaultAnswer)) == QMessageBox::Yes;
        },
        false);
}

PromptAnswer WindowPrompt::askYesNoCancel(const std::string& text, MessageIcon icon,
                                          PromptAnswer defaultAnswer) {
    return onInterfaceThread<PromptAnswer>(
        text,
        [&] {
            switch (showBox(m_parent, text, icon,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                            button(defaultAnswer))) {
            case QMessageBox::Yes:
                return PromptAnswer::Yes;
            case QMessageBox::No:
                return PromptAnswer::No;
            // Covers the Cancel button and closing the box with Escape, which Qt reports as Cancel
            // when that button is present.
            default:
                return PromptAnswer::Cancel;
            }
        },
        PromptAnswer::Cancel);
}

std::vector<std::filesystem::path>
WindowPrompt::chooseFilesToOpen(const FileDialogRequest& request) {
    return onInterfaceThread<std::vector<std::filesystem::path>>(
        request.title,
        [&] {
            QFileDialog dialog(m_parent);
            setUp(dialog, request);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            // Lets the user pick several files at once, all of which must exist.
            dialog.setFileMode(QFileDialog::ExistingFiles);
            return chosenFiles(dialog);
        },
        {});
}

std::filesystem::path WindowPrompt::chooseFileToSave(const FileDialogRequest& request) {
    return onInterfaceThread<std::filesystem::path>(
        request.title,
        [&] {
            QFileDialog dialog(m_parent);
            setUp(dialog, request);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // Accepts one name, whether or not the file exists, so the list holds at most one
            // entry. For an existing file, Qt's dialog asks by default before it accepts the name.
            dialog.setFileMode(QFileDialog::AnyFile);
            const std::vector<std::filesystem::path> files = chosenFiles(dialog);
            return files.empty() ? std::filesystem::path() : files.front();
        },
        {});
}

std::filesystem::path WindowPrompt::chooseFolder(const std::string& title,
                                                 const std::filesystem::path& initialFolder) {
    return onInterfaceThread<std::filesystem::path>(
        title,
        [&] {
            // Qt returns a null string when the user cancels. It converts to an empty path, the
            // same result as for a question that was not asked.
            const QString folder =
                QFileDialog::getExistingDirectory(m_parent, QString::fromStdString(title),
                                                  QString::fromStdString(initialFolder.string()));
            return std::filesystem::path(folder.toStdString());
        },
        {});
}
