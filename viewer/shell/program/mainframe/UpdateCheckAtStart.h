#pragma once

#include "commonkit/Language.h"

// The main frame's update check at start: only when an update server is set
// (CommonKit::setUpdateServer), and it only tells the user of a newer
// version. Every failure of the check is swallowed.
void checkForUpdateAtStart(AppLanguage language);
