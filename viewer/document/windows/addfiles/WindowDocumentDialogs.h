#pragma once

#include "viewer/document/document/DocumentDialogs.h"

struct ApplicationState;
class QWidget;
class ViewerPrompt;

// The document's dialogs as modal windows over the parent: the roll-along
// dialog and the add-file choice. Texts follow the application's language at
// the time each dialog opens. The parent, the state and the prompt outlive
// this object.
class WindowDocumentDialogs : public DocumentDialogs {
public:
    WindowDocumentDialogs(const ApplicationState& app, ViewerPrompt& prompt,
                          QWidget* parent = nullptr);

    std::optional<std::vector<RollAlong>> runRollAlongDialog() override;
    std::optional<bool> runAddFileDialog(bool fromFolder) override;

private:
    const ApplicationState& m_app;
    ViewerPrompt& m_prompt;
    QWidget* m_parent;
};
