#pragma once

#include <QWidget>

class COmbrel2Doc;
class QPushButton;
class SplitStartListCtrl;
class SplitStartWindowModel;
class StartListCtrl;

// The modeless "Split start" window of a document: the start grid above,
// the split grid below, Add at the top right and Split at the bottom
// right. It shows the document's split window model and hands every action
// to it; what the window holds, how large it is and whether it is shown
// are read back from the model after each action.
class SplitStartFrm : public QWidget {
    Q_OBJECT

public:
    explicit SplitStartFrm(COmbrel2Doc& document, QWidget* parent = nullptr);

    // Opens the window on the I or V side of the current selection (show
    // true) or hides it, through the document; nothing is shown when the
    // side has no start.
    void splitStart(bool show, bool isV);
    // Shows the model's grids, ticks and visibility again; for those that
    // change its rows themselves, as the graph view's CTRL click does.
    void followModel();

    SplitStartListCtrl& splitGrid() const { return *m_splitGrid; }
    StartListCtrl& startGrid() const { return *m_startGrid; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SplitStartWindowModel* model() const;
    void OnBnClickedButtonAdd();
    void OnBnClickedButtonSplit();

    COmbrel2Doc& m_document;
    StartListCtrl* m_startGrid;
    SplitStartListCtrl* m_splitGrid;
    QPushButton* m_addButton;
    QPushButton* m_splitButton;
};
