#pragma once

#include "commonkit/Language.h"

class QWidget;

// The modal about box "About Ombrel II": the program's icon and title, the
// version line and an OK button.
void showAboutBox(QWidget* parent, AppLanguage language);
