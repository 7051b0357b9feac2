#pragma once

#include "commonkit/Language.h"

#include <optional>

class ViewerPrompt;

// The user's answer when the chosen I and V starts keep different GMT
// offsets.
enum class GmtKept { i, v, closed };

// Asks which of the two GMT offsets to show times in; the viewer shows its
// modal dialog, tests answer from a script.
class GmtChooser {
public:
    virtual ~GmtChooser() = default;

    virtual GmtKept chooseGmt() = 0;
};

// The GMT offset (seconds) to show times in once a V start is chosen: the V
// start's without an I start or when both agree, else the one the user
// keeps; a dialog closed without a choice keeps the V offset and says so.
int chooseDisplayGmt(std::optional<int> iGmtOffset, int vGmtOffset, GmtChooser& chooser,
                     ViewerPrompt& prompt, AppLanguage language);
