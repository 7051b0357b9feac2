#pragma once

#include <QDockWidget>

class CChildFrame;

// The base of the dockable panes of a project's child frame: it knows the
// child frame that owns it, and through its document the project.
class ViewerDockablePane : public QDockWidget {
public:
    ViewerDockablePane(const QString& caption, CChildFrame* owner, QWidget* parent = nullptr);

    CChildFrame* childFrame; // not owned; the owner outlives the pane
};
