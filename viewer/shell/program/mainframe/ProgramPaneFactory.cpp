/*
 * Builds the document view and the panes of one child frame, all bound to the same document.
 * createPane maps a pane value to its class, with the decay and rising variants sharing one.
 * createPaneOperations then connects both directions: the view gets an object through which it
 * reaches the panes, and the frame gets another for its own updates. The view has to be created
 * before that step, or it is left without its object.
 */
#include "viewer/shell/program/mainframe/ProgramPaneFactory.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/map/windows/mapviews/CMapViewDockable.h"
#include "viewer/map/windows/positionpane/PositionView.h"
#include "viewer/panes/windows/charts/ChargeabilityView.h"
#include "viewer/panes/windows/charts/FFTView.h"
#include "viewer/panes/windows/charts/StackView.h"
#include "viewer/panes/windows/lists/ActivateOptions.h"
#include "viewer/panes/windows/lists/MView.h"
#include "viewer/panes/windows/lists/ValueView.h"
#include "viewer/panes/windows/selector/DataSelector.h"
#include "viewer/panes/windows/view/COmbrel2View.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/program/mainframe/ProgramPanes.h"
#include "viewer/shell/windows/childframe/CChildFrame.h"

ProgramPaneFactory::ProgramPaneFactory(COmbrel2Doc& document) : m_document(document) {}

// Defined here because the unique_ptr member needs the complete ProgramViewPanes type, which the
// header only declares.
ProgramPaneFactory::~ProgramPaneFactory() = default;

QWidget* ProgramPaneFactory::createDocumentView(CChildFrame& /*frame*/) {
    // Only remembered: the factory never deletes the view, and createPaneOperations and view() use
    // this pointer later.
    m_view = new COmbrel2View(m_document);
    return m_view;
}

ViewerDockablePane* ProgramPaneFactory::createPane(ChildFramePane pane, const QString& caption,
                                                   CChildFrame& frame) {
    DocumentContext& context = m_document.context();
    const AppLanguage language = context.app.language;
    switch (pane) {
    case ChildFramePane::fft:
        return new FFTView(m_document, caption, &frame);
    case ChildFramePane::stack:
        return new StackView(m_document, caption, &frame);
    case ChildFramePane::chargeabilityRising:
        return new ChargeabilityView(m_document, ChargeabilityKind::rising, caption, &frame);
    case ChildFramePane::chargeabilityDecay:
        return new ChargeabilityView(m_document, ChargeabilityKind::decay, caption, &frame);
    case ChildFramePane::positions:
        return new PositionView(caption, &frame, m_document, language);
    case ChildFramePane::map:
        return new CMapViewDockable(caption, &frame, &m_document, context.app.tempFolder);
    case ChildFramePane::values:
        return new ValueView(caption, &frame, m_document, language);
    case ChildFramePane::chargeabilityWindowsDecay:
        // The last argument tells the two panes apart: true for the decay windows, false for the
        // rising ones.
        return new MView(caption, &frame, m_document, language, true);
    case ChildFramePane::chargeabilityWindowsRising:
        return new MView(caption, &frame, m_document, language, false);
    case ChildFramePane::activeOptions:
        return new ActivateOptions(caption, &frame, m_document, language);
    case ChildFramePane::dataSelector:
        return new DataSelector(caption, &m_document, context.frame, context.app, context.prompt,
                                &frame);
    }
    return nullptr;
}

std::unique_ptr<ChildFramePanes> ProgramPaneFactory::createPaneOperations(CChildFrame& frame) {
    // Kept by the factory, since the view is handed only a raw pointer to it; the factory must
    // therefore stay alive as long as the view may use its panes. A second call replaces the
    // object and gives the view the new one.
    m_viewPanes = std::make_unique<ProgramViewPanes>(frame);
    if (m_view != nullptr) {
        m_view->setPanes(m_viewPanes.get());
    }
    return std::make_unique<ProgramChildFramePanes>(frame);
}
