/*
 * Hands caption and parent to QDockWidget and keeps the owner pointer.
 */
#include "viewer/shell/windows/style/ViewerDockablePane.h"

ViewerDockablePane::ViewerDockablePane(const QString& caption, CChildFrame* owner, QWidget* parent)
    : QDockWidget(caption, parent), childFrame(owner) {}
