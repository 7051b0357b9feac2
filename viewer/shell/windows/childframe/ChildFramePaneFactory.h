#pragma once

#include "viewer/shell/windows/childframe/ChildFramePane.h"

#include <QString>
#include <memory>

class CChildFrame;
class ChildFramePanes;
class QWidget;
class ViewerDockablePane;

// Makes the document view and the panes of a child frame, and the
// operations over those panes. The child frame gives each pane its place;
// the factory decides what the pane is.
class ChildFramePaneFactory {
public:
    virtual ~ChildFramePaneFactory() = default;

    // The view of the document, shown in the middle of the frame; null when
    // it cannot be made.
    virtual QWidget* createDocumentView(CChildFrame& frame) = 0;
    // The pane with its caption, owned by the frame; null when it cannot be
    // made.
    virtual ViewerDockablePane* createPane(ChildFramePane pane, const QString& caption,
                                           CChildFrame& frame) = 0;
    // The operations over the panes, once the frame holds all of them.
    virtual std::unique_ptr<ChildFramePanes> createPaneOperations(CChildFrame& frame) = 0;
};
