/*
 * Lays out the two grids and buttons of the split window and keeps them in step with the
 * document's SplitStartWindowModel. Each action follows one path: the document or the model
 * handles it, then followModel() reads rows, kind and visibility back into the widgets. The model
 * is looked up anew each time and may be absent, so no pointer to it is stored here.
 */
#include "viewer/document/windows/split/SplitStartFrm.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/splitting/SplitStartWindowModel.h"
#include "viewer/document/splitting/SplittingTexts.h"
#include "viewer/document/windows/split/SplitStartListCtrl.h"
#include "viewer/document/windows/split/StartListCtrl.h"
#include "viewer/document/windows/split/StartListTableModel.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPushButton>

namespace {

// The start grid's 136 dialog units of height in the window's font.
constexpr int s_startGridHeight = 221;

} // namespace

SplitStartFrm::SplitStartFrm(COmbrel2Doc& document, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(document) {
    const AppLanguage language = document.context().app.language;
    setWindowTitle(QString::fromStdString(splittingText<274>(language)));
    m_startGrid = new StartListCtrl(language, this);
    m_startGrid->setFixedHeight(s_startGridHeight);
    m_splitGrid = new SplitStartListCtrl(language, document.context().prompt, this);
    m_addButton = new QPushButton(QStringLiteral("Add"), this);
    m_addButton->setObjectName(QStringLiteral("add"));
    // The hint shows even while the window is inactive.
    m_addButton->setAttribute(Qt::WA_AlwaysShowToolTips);
    m_addButton->setToolTip(QString::fromStdString(SplitStartWindowModel::addButtonHint(language)));
    m_splitButton = new QPushButton(QStringLiteral("Split"), this);
    m_splitButton->setObjectName(QStringLiteral("split"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_startGrid, 0, 0);
    layout->addWidget(m_addButton, 0, 1, Qt::AlignTop);
    layout->addWidget(m_splitGrid, 1, 0);
    layout->addWidget(m_splitButton, 1, 1, Qt::AlignBottom);
    layout->setRowStretch(1, 1);

    connect(m_addButton, &QPushButton::clicked, this, &SplitStartFrm::OnBnClickedButtonAdd);
    connect(m_splitButton, &QPushButton::clicked, this, &SplitStartFrm::OnBnClickedButtonSplit);
    // Ticks in the start grid can change what the split grid shows, so they take the same way back
    // as the buttons.
    connect(m_startGrid, &StartListCtrl::keptStartsChanged, this, &SplitStartFrm::followModel);
}

SplitStartWindowModel* SplitStartFrm::model() const {
    return m_document.splitStartWindow.get();
}

void SplitStartFrm::splitStart(bool show, bool isV) {
    m_document.splitStart(show, isV);
    // Looked up only after the document has handled the call, so that the size fits the kind of
    // the model it holds now.
    if (SplitStartWindowModel* window = model()) {
        const SplitStartWindowModel::Size size =
            SplitStartWindowModel::windowSize(window->dateTimeMode());
        resize(size.width, size.height);
    }
    followModel();
}

void SplitStartFrm::followModel() {
    SplitStartWindowModel* window = model();
    if (!window) {
        hide();
        return;
    }
    // Handed over each time, because the kind may have changed and the columns must follow it.
    m_splitGrid->showRows(window->splitGrid(), window->dateTimeMode());
    // The start grid gets new rows only when the model holds a different row object; the same one
    // is merely refreshed.
    if (m_startGrid->table().rows() == window->startGrid())
        m_startGrid->refresh();
    else
        m_startGrid->showRows(window->startGrid());
    setVisible(window->isVisible());
}

void SplitStartFrm::closeEvent(QCloseEvent* event) {
    if (SplitStartWindowModel* window = model())
        window->OnClose();
    // Accepting lets Qt hide the window. The constructor does not ask for deletion on close, so
    // splitStart() can show the same widget again.
    event->accept();
}

void SplitStartFrm::OnBnClickedButtonAdd() {
    if (SplitStartWindowModel* window = model())
        window->OnBnClickedButtonAdd();
    followModel();
}

void SplitStartFrm::OnBnClickedButtonSplit() {
    if (SplitStartWindowModel* window = model())
        window->OnBnClickedButtonSplit();
    // followModel() fetches the model again instead of reusing the pointer above, so if the
    // document no longer has one after the split, the window is hidden.
    followModel();
}
