#pragma once

#include "commonkit/Language.h"
#include "setupdialogs/progress/BusyDialogCallback.h"

// One bar of the progress window of a project generation, with the texts of
// the readers' and the processing's progress ids in the language.
class BatchBusyDialogCallback : public BusyDialogCallback {
public:
    BatchBusyDialogCallback(ProgressWindow* busyDialog, unsigned int barIndex, AppLanguage language);
    ~BatchBusyDialogCallback() override;
};
