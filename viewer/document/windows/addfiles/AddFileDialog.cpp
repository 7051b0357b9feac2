/*
 * Builds the three buttons in a row and maps each to an end of the dialog: both add buttons go
 * through choose, Ignore goes to reject.
 */
#include "viewer/document/windows/addfiles/AddFileDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace {

QPushButton* choiceButton(QStyle::StandardPixmap icon, const QString& text, QWidget* dialog) {
    auto* button = new QPushButton(dialog->style()->standardIcon(icon), text);
    button->setIconSize(QSize(32, 32));
    return button;
}

} // namespace

// With CustomizeWindowHint and no title hint, the window has no caption. The buttons start without
// a parent; the layout gives them to the dialog.
AddFileDialog::AddFileDialog(bool fromFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), m_fromFolder(fromFolder),
      m_files(choiceButton(QStyle::SP_FileIcon, QStringLiteral("Add files"), this)),
      m_folder(choiceButton(QStyle::SP_DirIcon, QStringLiteral("Add files from folder"), this)),
      m_ignore(new QPushButton(QStringLiteral("Ignore"))) {
    (fromFolder ? m_folder : m_files)->setDefault(true);
    connect(m_files, &QPushButton::clicked, this, [this] { choose(false); });
    connect(m_folder, &QPushButton::clicked, this, [this] { choose(true); });
    connect(m_ignore, &QPushButton::clicked, this, &AddFileDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_files);
    layout->addWidget(m_folder);
    layout->addWidget(m_ignore);
}

// The choice is stored before accept(), so whatever reacts to the end already reads it.
void AddFileDialog::choose(bool fromFolder) {
    m_fromFolder = fromFolder;
    accept();
}
