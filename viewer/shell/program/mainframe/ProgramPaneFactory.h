#pragma once

#include "viewer/shell/windows/childframe/ChildFramePaneFactory.h"

#include <memory>

class COmbrel2Doc;
class COmbrel2View;
class ProgramViewPanes;

// The document view and the real panes of the child frame of one document.
// The view reaches the panes through the operations made last.
class ProgramPaneFactory : public ChildFramePaneFactory {
public:
    explicit ProgramPaneFactory(COmbrel2Doc& document);
    ~ProgramPaneFactory() override;

    QWidget* createDocumentView(CChildFrame& frame) override;
    ViewerDockablePane* createPane(ChildFramePane pane, const QString& caption,
                                   CChildFrame& frame) override;
    std::unique_ptr<ChildFramePanes> createPaneOperations(CChildFrame& frame) override;

    // The view made; null before.
    COmbrel2View* view() const { return m_view; }

private:
    COmbrel2Doc& m_document;
    COmbrel2View* m_view = nullptr;
    std::unique_ptr<ProgramViewPanes> m_viewPanes;
};
