#pragma once

#include <optional>
#include <vector>

class RollAlong;

// The modal dialogs that a new document shows while it fills its project.
// The viewer's windows show them; tests answer from a script.
class DocumentDialogs {
public:
    virtual ~DocumentDialogs() = default;

    // The roll-along dialog; its records when closed with OK, nothing when
    // cancelled.
    virtual std::optional<std::vector<RollAlong>> runRollAlongDialog() = 0;

    // The choice between adding files and adding a folder, started with
    // fromFolder; the choice when closed with OK (true: from a folder),
    // nothing when cancelled.
    virtual std::optional<bool> runAddFileDialog(bool fromFolder) = 0;
};
