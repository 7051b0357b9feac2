#pragma once

#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/splitting/tests/SplitWindowFixture.h"
#include "viewer/document/windows/split/SplitStartFrm.h"
#include "viewer/document/windows/split/SplitStartListCtrl.h"
#include "viewer/document/windows/split/StartListCtrl.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>

namespace splitfrmtests {

// The place of a cell's check box, found as a grid's own delegate finds it.
inline QRect checkBoxRect(QTableView& view, const QModelIndex& index) {
    struct Options : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    } options;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.rect = view.visualRect(index);
    options.initStyleOption(&option, index);
    return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
}

// A click with the left button on the cell's check box.
inline void clickCheckBox(QTableView& view, const QModelIndex& index) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, checkBoxRect(view, index).center());
}

// A left click in the middle of the cell.
inline void clickCell(QTableView& view, const QModelIndex& index,
                      Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, view.visualRect(index).center());
}

// The line editing a cell of the grid, none when no cell is edited (a
// closed editor is hidden until it is deleted).
inline QLineEdit* openEditor(QTableView& view) {
    for (QLineEdit* editor : view.viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Types the text on the cell, its first key on the grid, which starts
// editing the cell with it, the others in the editor; leaves what the
// editor then holds in `typed` and ends the edit with Enter.
inline void typeIntoCell(QTableView& view, const QModelIndex& index, const QString& text,
                         QString& typed) {
    view.setCurrentIndex(index);
    QTest::keyClicks(&view, text.left(1));
    QLineEdit* editor = openEditor(view);
    if (!editor) {
        typed.clear();
        return;
    }
    QTest::keyClicks(editor, text.mid(1));
    typed = editor->text();
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate hands the text over once the key's event has ended.
    QCoreApplication::processEvents();
}

// A document over the generated survey and its split window.
class SplitFrmTest : public splitwindowtests::SplitWindowTest {
protected:
    SplitFrmTest() { offscreenApplication(); }

    // The window, made on first use over the document of the moment.
    SplitStartFrm& frm() {
        if (!m_frm)
            m_frm = std::make_unique<SplitStartFrm>(*document);
        return *m_frm;
    }

    void open(bool dateTimeMode, bool isV = true, bool show = true) {
        context.frame.enabledDateTimeMode = dateTimeMode;
        frm().splitStart(show, isV);
    }

    void press(const char* button) { frm().findChild<QPushButton*>(button)->click(); }

    SplitStartWindowModel& model() { return *document->splitStartWindow; }

private:
    std::unique_ptr<SplitStartFrm> m_frm;
};

} // namespace splitfrmtests
