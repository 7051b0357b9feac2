#pragma once

#include "commonkit/Language.h"
#include "setupdialogs/progress/BusyDialogCallback.h"

// The viewer's progress callback over one bar of a progress window: it shows
// the progress texts of the readers, of the synchronised injection and of the
// device download in the viewer's language.
class OMVBusyDialogCallback : public BusyDialogCallback {
public:
    OMVBusyDialogCallback(ProgressWindow* dialog, unsigned int bar, AppLanguage language);
    ~OMVBusyDialogCallback() override;
};
