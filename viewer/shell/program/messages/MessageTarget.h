#pragma once

#include <string>

struct ApplicationState;
struct ForcedSelectionRequest;

// What a message of another program acts on: the main frame.
class MessageTarget {
public:
    virtual ~MessageTarget() = default;

    virtual ApplicationState& application() = 0;
    // A new, visible document (File New).
    virtual void newDocument() = 0;
    // Opens the project, or brings its document to the front when it is open
    // already; its views receive hint 409.
    virtual void openDocumentFile(const std::string& path) = 0;
    // Selects in the active document (CMainFrame::forceIVChannel).
    virtual void forceIVChannel(const ForcedSelectionRequest& selection) = 0;
};
