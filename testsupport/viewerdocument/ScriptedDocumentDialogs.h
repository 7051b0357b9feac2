#pragma once

#include "projectstore/project/imports/RollAlong.h"
#include "viewer/document/document/DocumentDialogs.h"

#include <deque>
#include <optional>
#include <vector>

// DocumentDialogs that answer from queues filled by the test and record what
// was shown. An empty queue answers as a cancelled dialog.
class ScriptedDocumentDialogs : public DocumentDialogs {
public:
    std::optional<std::vector<RollAlong>> runRollAlongDialog() override;
    std::optional<bool> runAddFileDialog(bool fromFolder) override;

    std::deque<std::optional<std::vector<RollAlong>>> rollAlongAnswers;
    std::deque<std::optional<bool>> addFileAnswers;

    int rollAlongDialogsShown = 0;
    // The fromFolder that each add-file dialog was started with.
    std::vector<bool> addFileDialogsShown;
};
