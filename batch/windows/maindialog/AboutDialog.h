#pragma once

#include "commonkit/Language.h"

#include <QDialog>
#include <string>

// "Version" and the first three parts of the program's version, joined by
// ".": "Version 1.4.2".
std::string versionText(AppLanguage language);

// Duvid's About box: the program's name, a notice and its version.
class AboutDialog : public QDialog {
public:
    explicit AboutDialog(AppLanguage language, QWidget* parent = nullptr);
};
