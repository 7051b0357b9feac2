/*
 * Builds the window of one project from a document view and dockable panes, and keeps their
 * arrangement. OnCreate makes and places the panes, then creates the pane operations through which
 * the refresh methods work, so it has to succeed before those are called. The arrangement is
 * applied twice: at creation, and again from a queued call after the first show, when the frame
 * has its real size. Closing saves it before the document is asked about unsaved changes. The
 * document is set separately and may be null.
 */
#include "viewer/shell/windows/childframe/CChildFrame.h"

#include "journal/Journal.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/windows/childframe/ChildFrameDocument.h"
#include "viewer/shell/windows/childframe/ChildFrameLayoutStore.h"
#include "viewer/shell/windows/childframe/ChildFramePaneFactory.h"
#include "viewer/shell/windows/childframe/ChildFramePanes.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QMainWindow>
#include <QShowEvent>
#include <exception>

namespace {

// The generation of the saved docking state's form.
constexpr int s_layoutGeneration = 1;

// The size a pane is created with: its width on the left and right, its
// height at the top and bottom.
constexpr int s_paneSize = 200;
constexpr int s_dataSelectorHeight = 187;

// The shares of the bottom row's width: the stack, the chargeability graphs,
// the FFT.
struct RowShares {
    // Percentages of the host's width; the three shares of a row add up to 100.
    int stack;
    int chargeability;
    int fft;
};
constexpr RowShares s_rowShares{20, 50, 30};
// In a compact frame the stack's chart needs more room for its legend.
constexpr RowShares s_compactRowShares{30, 40, 30};

// The height under which a pane of a side column no longer shows its list or
// graph: a frame whose side columns would halve below it is compact, and
// each side column shows its two panes as tabs of its whole height.
constexpr int s_readablePaneHeight = 160;

// QMainWindow finds the docks of a saved state by their object names, so each name has to be
// unique and stay the same from run to run.
QString paneObjectName(ChildFramePane pane) {
    return QStringLiteral("pane%1").arg(childFramePaneId(pane));
}

// The version that the docking state is saved with: the generation and a
// checksum of the panes' names, so that a state of other panes (another
// window's, or one of an older set of panes) is not applied.
int layoutVersion() {
    QByteArray names;
    for (ChildFramePane pane : allChildFramePanes) {
        names += paneObjectName(pane).toLatin1() + ';';
    }
    // The generation lies above the 16 bits of the checksum: generation 1 gives 65536 plus the
    // checksum. Raising the generation, or renaming, adding or reordering panes, makes older saved
    // states be refused.
    return (s_layoutGeneration << 16) | qChecksum(names);
}

} // namespace

CChildFrame::CChildFrame(ChildFramePaneFactory& factory, const FrameState& frame,
                         AppLanguage language, QWidget* parent)
    : QMdiSubWindow(parent), m_factory(factory), m_frame(frame), m_language(language),
      m_dockHost(new QMainWindow) {
    // CustomizeWindowHint turns off the default title bar hints, so the frame has just those
    // listed here and no minimise or maximise button.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_dockHost->setDockOptions(QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks |
                               QMainWindow::AnimatedDocks);
    // The host is created without a parent; setWidget makes it a child of this frame, which then
    // deletes it.
    setWidget(m_dockHost);
}

CChildFrame::~CChildFrame() = default;

// A failure returns at once and leaves the pane operations null, with the panes made so far still
// docked.
int CChildFrame::OnCreate() {
    QWidget* view = m_factory.createDocumentView(*this);
    if (view == nullptr) {
        return -1;
    }
    m_dockHost->setCentralWidget(view);
    for (ChildFramePane pane : allChildFramePanes) {
        if (!createPane(pane)) {
            return -1;
        }
        // Placing a pane refers to panes placed earlier, so allChildFramePanes has to list each
        // target first: the FFT before the stack, the positions before the map, the values before
        // the window lists.
        placeByDefault(pane);
    }
    applyDefaultSizes(false);
    m_paneOperations = m_factory.createPaneOperations(*this);
    m_paneOperations->checkWaveBoxes();
    // Comes last because a saved state can only arrange docks that already exist; without a usable
    // one, the default placement and sizes above stay.
    restoreLayout();
    return 0;
}

bool CChildFrame::isIWaveChecked() const {
    return m_paneOperations != nullptr && m_paneOperations->isIWaveChecked();
}

bool CChildFrame::createPane(ChildFramePane which) {
    const QString caption = QString::fromStdString(childFramePaneCaption(which, m_language));
    ViewerDockablePane* pane = m_factory.createPane(which, caption, *this);
    if (pane == nullptr) {
        return false;
    }
    pane->setParent(m_dockHost);
    pane->setObjectName(paneObjectName(which));
    pane->setAllowedAreas(Qt::AllDockWidgetAreas);
    pane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    // The enumerator's value is the index, so the values have to stay below the number of panes in
    // allChildFramePanes.
    m_panes[static_cast<std::size_t>(which)] = pane;
    return true;
}

void CChildFrame::placeByDefault(ChildFramePane which) {
    using enum ChildFramePane;
    ViewerDockablePane* dock = pane(which);
    switch (which) {
    case fft:
    case positions:
    case values:
    case dataSelector:
        m_dockHost->addDockWidget(childFramePaneSide(which), dock);
        break;
    case stack:
    case chargeabilityRising:
        // Each pane goes directly before the FFT, so placing the stack first and the rising graph
        // second gives the row stack, rising, FFT.
        dockToTheLeftOf(fft, which);
        break;
    case chargeabilityDecay:
        m_dockHost->tabifyDockWidget(pane(chargeabilityRising), dock);
        dock->raise();
        break;
    case map:
        m_dockHost->splitDockWidget(pane(positions), dock, Qt::Vertical);
        break;
    case chargeabilityWindowsDecay:
        m_dockHost->splitDockWidget(pane(values), dock, Qt::Vertical);
        break;
    case chargeabilityWindowsRising:
        m_dockHost->tabifyDockWidget(pane(chargeabilityWindowsDecay), dock);
        // Raises the decay list and not the pane just added, because decay is the tab that belongs
        // in front.
        pane(chargeabilityWindowsDecay)->raise();
        break;
    case activeOptions:
        m_dockHost->tabifyDockWidget(pane(fft), dock);
        dock->raise();
        break;
    }
}

void CChildFrame::dockToTheLeftOf(ChildFramePane target, ChildFramePane which) {
    // A split puts the new pane after the one split: split, then move the
    // target after the new pane.
    m_dockHost->splitDockWidget(pane(target), pane(which), Qt::Horizontal);
    // With the row stack, FFT and a new rising graph, the first split gives stack, FFT, rising,
    // and this one moves the FFT behind it: stack, rising, FFT.
    m_dockHost->splitDockWidget(pane(which), pane(target), Qt::Horizontal);
}

int CChildFrame::sideColumnHalf() const {
    // A host 800 high leaves 800 - 187 - 200 = 413 for a side column, so each half gets 206 after
    // integer division.
    return (m_dockHost->height() - s_dataSelectorHeight - s_paneSize) / 2;
}

void CChildFrame::applyDefaultSizes(bool compact) {
    using enum ChildFramePane;
    // One pane of each column is enough here, since the panes stacked in a column share its width.
    m_dockHost->resizeDocks({pane(positions), pane(values)}, {s_paneSize, s_paneSize},
                            Qt::Horizontal);
    m_dockHost->resizeDocks({pane(dataSelector), pane(fft)}, {s_dataSelectorHeight, s_paneSize},
                            Qt::Vertical);
    // The side columns lie between the top and the bottom row; each is
    // shared in halves, unless a compact frame shows its panes as tabs.
    if (!compact) {
        const int halfColumn = sideColumnHalf();
        m_dockHost->resizeDocks(
            {pane(positions), pane(map), pane(values), pane(chargeabilityWindowsDecay)},
            {halfColumn, halfColumn, halfColumn, halfColumn}, Qt::Vertical);
    }
    const RowShares shares = compact ? s_compactRowShares : s_rowShares;
    const int rowWidth = m_dockHost->width();
    // Each pane stands for its whole tab group. A width of 1000 is shared as 200, 500 and 300, or
    // as 300, 400 and 300 in a compact frame.
    m_dockHost->resizeDocks({pane(stack), pane(chargeabilityRising), pane(fft)},
                            {rowWidth * shares.stack / 100, rowWidth * shares.chargeability / 100,
                             rowWidth * shares.fft / 100},
                            Qt::Horizontal);
}

void CChildFrame::showSideColumnsAsTabs() {
    using enum ChildFramePane;
    m_dockHost->tabifyDockWidget(pane(positions), pane(map));
    m_dockHost->tabifyDockWidget(pane(values), pane(chargeabilityWindowsDecay));
    // Moving the decay list takes it out of the tab group it shared with the rising list, so the
    // rising list is moved after it.
    m_dockHost->tabifyDockWidget(pane(values), pane(chargeabilityWindowsRising));
    // The positions and the values are brought to the front, so each column opens on the pane that
    // is at its top in the tall layout.
    pane(positions)->raise();
    pane(values)->raise();
}

bool CChildFrame::allPanesExist() const {
    for (const ViewerDockablePane* pane : m_panes) {
        if (pane == nullptr) {
            return false;
        }
    }
    return true;
}

void CChildFrame::setDocument(ChildFrameDocument* document) {
    m_document = document;
}

void CChildFrame::saveLayout(const std::string& section) {
    // Saved with the same version number that loadLayout passes; restoreState refuses a state
    // whose number differs.
    ChildFrameLayoutStore::save(section, m_dockHost->saveState(layoutVersion()));
}

bool CChildFrame::loadLayout(const std::string& section) {
    const QByteArray state = ChildFrameLayoutStore::load(section);
    // False both when nothing is stored and when Qt refuses the state, so callers can fall back to
    // the default sizes in either case.
    return !state.isEmpty() && m_dockHost->restoreState(state, layoutVersion());
}

void CChildFrame::restoreLayout() {
    if (allPanesExist()) {
        loadLayout(ChildFrameLayoutStore::childFrameSection);
    }
}

void CChildFrame::fillComboBox(std::uint64_t iDeviceId, std::uint64_t vDeviceId,
                               std::uint64_t iStartId, std::uint64_t vStartId,
                               std::uint64_t iChannelId, std::uint64_t vChannelId,
                               std::uint64_t resultId) {
    // Catches per combo group, so a failed group is logged and the next is still filled.
    // Exceptions not derived from std::exception pass through to the caller.
    const auto attempt = [](const char* what, const auto& fill) {
        try {
            fill();
        } catch (const std::exception& e) {
            Journal::error() << "CChildFrame::fillComboBox : error in fill " << what
                             << " combo box : " << e.what() << std::endl;
        }
    };
    attempt("i", [&] { fillIComboBox(iDeviceId, iStartId, iChannelId, false); });
    attempt("v", [&] { fillVComboBox(vDeviceId, vStartId, vChannelId, false); });
    attempt("result", [&] { fillResultComboBox(resultId); });
}

void CChildFrame::fillIComboBox(std::uint64_t deviceId, std::uint64_t startId,
                                std::uint64_t channelId, bool notify) {
    // Without a document or an open project file the combos keep what they show; the V and result
    // refills below follow the same rule.
    if (m_document != nullptr && m_document->hasProjectFile()) {
        m_paneOperations->fillIComboBox(deviceId, startId, channelId, notify);
    }
}

void CChildFrame::fillVComboBox(std::uint64_t deviceId, std::uint64_t startId,
                                std::uint64_t channelId, bool notify) {
    if (m_document != nullptr && m_document->hasProjectFile()) {
        m_paneOperations->fillVComboBoxes(deviceId, startId, channelId, notify);
    }
}

void CChildFrame::fillResultComboBox(std::uint64_t resultId) {
    if (m_document != nullptr && m_document->hasProjectFile()) {
        m_paneOperations->fillResultComboBox(resultId);
    }
}

void CChildFrame::updateValues() {
    try {
        m_paneOperations->updateValues();
    } catch (const std::exception& e) {
        Journal::error() << "error in update values : " << e.what() << std::endl;
        // After a failed refresh the edited times may not belong to the current selection, so the
        // document's window is left as it is.
        return;
    }
    constexpr std::uint64_t none = ~std::uint64_t{0};
    if (m_document == nullptr ||
        (m_document->currentIChannel() == none && m_document->currentVChannel() == none)) {
        return;
    }
    try {
        m_document->setTMin(m_paneOperations->getEditedTime(true));
    } catch (const std::exception& e) {
        Journal::error() << e.what() << std::endl;
    }
    // Read apart from the start time, so when one of the two can't be read the document keeps its
    // old value for that one and still takes the other.
    try {
        m_document->setTMax(m_paneOperations->getEditedTime(false));
    } catch (const std::exception& e) {
        Journal::error() << e.what() << std::endl;
    }
}

void CChildFrame::updateMViews() {
    m_paneOperations->updateChargeabilityWindows(ChargeabilityKind::decay);
    m_paneOperations->updateChargeabilityWindows(ChargeabilityKind::rising);
}

void CChildFrame::updateChargeabilityViews() {
    // Subsets 6 and 7 of a chargeability graph are the Cole-Cole model curves.
    const bool shown = m_frame.showFitColeCole;
    // The legend entries of both kinds are set before either graph is re-plotted below.
    for (ChargeabilityKind kind : {ChargeabilityKind::decay, ChargeabilityKind::rising}) {
        m_paneOperations->setChargeabilityLegend(kind, 6, shown);
        m_paneOperations->setChargeabilityLegend(kind, 7, shown);
    }
    m_paneOperations->updateChargeabilityGraph(ChargeabilityKind::decay);
    m_paneOperations->updateChargeabilityGraph(ChargeabilityKind::rising);
}

void CChildFrame::setTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax) {
    // The document is optional, but the value pane is updated in any case, so the pane operations
    // have to exist.
    if (m_document != nullptr) {
        m_document->setTMin(tMin);
        m_document->setTMax(tMax);
    }
    m_paneOperations->showTimeWindow(tMin, tMax);
}

bool CChildFrame::OnClose() {
    // Saved before the question, so the arrangement is kept even when the user then decides to
    // leave the document open.
    saveLayout(ChildFrameLayoutStore::childFrameSection);
    return m_document == nullptr || m_document->askSaveModified();
}

void CChildFrame::showEvent(QShowEvent* event) {
    QMdiSubWindow::showEvent(event);
    // Later shows, such as after hiding the frame, must not undo what the user has rearranged
    // since.
    if (!m_shownOnce) {
        m_shownOnce = true;
        // Queued, so that it runs from the event loop after the current show handling; Qt drops
        // the call if the frame is destroyed first.
        QMetaObject::invokeMethod(this, &CChildFrame::arrangeAtShownSize, Qt::QueuedConnection);
    }
}

void CChildFrame::arrangeAtShownSize() {
    // A frame laid out smaller before it takes its size squeezes its panes,
    // and they keep the squeezed sizes: give them their sizes again.
    if (allPanesExist() && !loadLayout(ChildFrameLayoutStore::childFrameSection)) {
        // The limit lies at a host height of 707: 707 - 387 = 320 gives halves of 160, which is
        // not compact, while 706 gives 159 and turns the columns into tabs.
        const bool compact = sideColumnHalf() < s_readablePaneHeight;
        if (compact) {
            showSideColumnsAsTabs();
        }
        applyDefaultSizes(compact);
    }
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (!OnClose()) {
        // An ignored close event keeps the window open; the base class gets the event only once
        // the document agrees.
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

ViewerDockablePane* CChildFrame::pane(ChildFramePane which) const {
    return m_panes[static_cast<std::size_t>(which)];
}
