#pragma once

#include "viewer/shell/windows/childframe/ChildFramePaneFactory.h"

// Until the real panes exist: each pane and the document view are a plain
// panel with a label, and the pane operations are recorded
// (PlaceholderChildFramePanes).
class PlaceholderPaneFactory : public ChildFramePaneFactory {
public:
    QWidget* createDocumentView(CChildFrame& frame) override;
    ViewerDockablePane* createPane(ChildFramePane pane, const QString& caption,
                                   CChildFrame& frame) override;
    std::unique_ptr<ChildFramePanes> createPaneOperations(CChildFrame& frame) override;
};
