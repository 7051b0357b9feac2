#include "viewer/panes/core/selector/DisplayGmtChoice.h"

#include "viewer/panes/core/selector/SelectorTexts.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

int chooseDisplayGmt(std::optional<int> iGmtOffset, int vGmtOffset, GmtChooser& chooser,
                     ViewerPrompt& prompt, AppLanguage language) {
    if (!iGmtOffset || *iGmtOffset == vGmtOffset)
        return vGmtOffset;
    switch (chooser.chooseGmt()) {
    case GmtKept::i:
        return *iGmtOffset;
    case GmtKept::v:
        return vGmtOffset;
    // Only this answer leaves the switch and reaches the message below.
    case GmtKept::closed:
        break;
    }
    prompt.showMessage(selectorText<304>(language), MessageIcon::None);
    return vGmtOffset;
}
