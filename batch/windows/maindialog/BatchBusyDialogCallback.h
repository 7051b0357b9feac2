#pragma once

#include "commonkit/Language.h"
#include "setupdialogs/widgets/progress/BusyDialogCallback.h"

// One bar of the busy window of a project generation, with the texts of
// the readers' and the processing's progress ids in the language.
class BatchBusyDialogCallback : public BusyDialogCallback {
public:
    BatchBusyDialogCallback(CBusyDialog* busyDialog, unsigned int barIndex, AppLanguage language);
    ~BatchBusyDialogCallback() override;
};
