/*
 * Shows a download's messages and questions as modal Qt message boxes titled with the
 * application's display name. Both methods go through showBox and differ only in the buttons and
 * in whether the answer is used.
 */
#include "viewer/document/windows/download/MessageBoxDownloadPrompt.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    // There is no default case, so a compiler can warn when an enumerator is not handled here.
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

QMessageBox::StandardButton showBox(QWidget* parent, const std::string& text, MessageIcon icon,
                                    QMessageBox::StandardButtons buttons) {
    QMessageBox box(boxIcon(icon), QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(text), buttons, parent);
    // exec runs its own event loop and returns only when the box is closed, so other events are
    // handled meanwhile.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

MessageBoxDownloadPrompt::MessageBoxDownloadPrompt(QWidget* parent) : m_parent(parent) {}

void MessageBoxDownloadPrompt::showMessage(const std::string& text, MessageIcon icon) {
    showBox(m_parent, text, icon, QMessageBox::Ok);
}

bool MessageBoxDownloadPrompt::askOkCancel(const std::string& text, MessageIcon icon) {
    // Closing the box by Escape counts as Cancel and gives false.
    return showBox(m_parent, text, icon, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}
