/*
 * Makes the version text from the program's version numbers and the string table, and shows it in
 * a small dialog that OK closes. The text has its own function, so it can be had without creating
 * a dialog.
 */
#include "batch/windows/maindialog/AboutDialog.h"

#include "batch/windows/maindialog/MainDialogStrings.h"
#include "commonkit/SystemUtilities.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

std::string versionText(AppLanguage language) {
    // getVersion fills four parts, but the build number is left out of the text.
    short major = 0, minor = 0, release = 0, build = 0;
    CommonKit::getVersion(major, minor, release, build);
    return mainDialogText(language, mainDialogEntry(98)) + " " + std::to_string(major) + "." +
           std::to_string(minor) + "." + std::to_string(release);
}

AboutDialog::AboutDialog(AppLanguage language, QWidget* parent) : QDialog(parent) {
    setWindowTitle("About");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Duvid", this));
    layout->addWidget(new QLabel("Batch processing of recordings into Dornel projects.", this));
    auto* version = new QLabel(QString::fromStdString(versionText(language)), this);
    // The object name lets the label be found with findChild.
    version->setObjectName("version");
    layout->addWidget(version);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
