#pragma once

#include "viewer/document/windows/grids/FilteredTextDelegate.h"

// Draws the cells whose spinRole data is true as their text with a pair of
// up and down buttons at the right, and reports a left click released on
// one of them. Every cell is edited as a filtered text; the buttons stay
// visible beside the editor.
class SpinButtonDelegate : public FilteredTextDelegate {
    Q_OBJECT

public:
    static constexpr int spinRole = Qt::UserRole + 1;

    using FilteredTextDelegate::FilteredTextDelegate;

    // The places of the buttons in a cell: the upper and lower halves of a
    // narrow strip at its right end.
    static QRect upButtonRect(const QRect& cell);
    static QRect downButtonRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void spinClicked(const QModelIndex& index, bool up);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
