/*
 * Builds labels in place of working panes, leaves the widgets to Qt's parent ownership and hands
 * the recorder of pane operations over in a unique_ptr.
 */
#include "viewer/shell/windows/childframe/PlaceholderPaneFactory.h"

#include "viewer/shell/windows/childframe/PlaceholderChildFramePanes.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

#include <QLabel>

namespace {

QLabel* placeholderLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    // An explicit minimum replaces the one derived from the text, so a long caption does not keep
    // a dock wide.
    label->setMinimumSize(40, 30);
    return label;
}

} // namespace

QWidget* PlaceholderPaneFactory::createDocumentView(CChildFrame& /*frame*/) {
    // The label has no parent yet; the receiver has to take it over.
    QLabel* view = placeholderLabel(QStringLiteral("Wave graphs"));
    view->setFrameShape(QFrame::StyledPanel);
    return view;
}

ViewerDockablePane* PlaceholderPaneFactory::createPane(ChildFramePane pane, const QString& caption,
                                                       CChildFrame& frame) {
    auto* dock = new ViewerDockablePane(caption, &frame);
    // The dock becomes the label's owner. The label of the first pane reads "FFT (319)".
    dock->setWidget(
        placeholderLabel(QStringLiteral("%1 (%2)").arg(caption).arg(childFramePaneId(pane))));
    return dock;
}

std::unique_ptr<ChildFramePanes>
PlaceholderPaneFactory::createPaneOperations(CChildFrame& /*frame*/) {
    return std::make_unique<PlaceholderChildFramePanes>();
}
