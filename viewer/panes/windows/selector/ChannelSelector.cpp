/*
 * Shows one selector row as three combo boxes with a delete button each, and passes what the user
 * does with them to the pane. The row decides nothing itself: it reports side, row index, column
 * and item, and is refilled through showRow once the model has changed. The controls have no Qt
 * layout; their places are computed anew after a refill or a resize.
 */
#include "viewer/panes/windows/selector/ChannelSelector.h"

#include "viewer/panes/core/selector/DataSelectorModel.h"
#include "viewer/panes/core/selector/SelectorLayout.h"
#include "viewer/panes/windows/selector/DataSelector.h"

#include <QComboBox>
#include <QPushButton>
#include <QStyle>

namespace {

// These three arrays run in parallel: position n describes the same line in each, so they must be
// changed together.
constexpr std::array<SelectorColumn, 3> s_columns = {SelectorColumn::device, SelectorColumn::start,
                                                     SelectorColumn::channel};
constexpr std::array<const char*, 3> s_list_ids = {"1023", "1024", "1025"};
constexpr std::array<const char*, 3> s_button_ids = {"384", "385", "386"};

// The controls are stored in the order of s_columns but looked up by enum value, so device, start
// and channel must have the values 0, 1 and 2.
std::size_t indexOf(SelectorColumn column) {
    return static_cast<std::size_t>(column);
}

} // namespace

// The parent widget is the pane's area, so the pane must have set its area before it creates a
// row.
ChannelSelector::ChannelSelector(DataSelector* parent, unsigned index, bool isV)
    : QWidget(parent->widget()), m_parent(parent), m_index(index), m_isV(isV) {
    setObjectName("ChannelSelector");
    for (std::size_t line = 0; line < s_columns.size(); ++line) {
        const SelectorColumn column = s_columns[line];
        auto* button = new QPushButton(this);
        button->setObjectName(s_button_ids[line]);
        button->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
        connect(button, &QPushButton::clicked, this,
                [this, column] { m_parent->deleteCurrent(m_isV, m_index, column); });
        m_buttons[line] = button;
        auto* list = new QComboBox(this);
        list->setObjectName(s_list_ids[line]);
        list->setMaxVisibleItems(5);
        // Qt emits activated for a choice of the user and not for setCurrentIndex, so refilling
        // the list does not come back here as a choice.
        connect(list, &QComboBox::activated, this,
                [this, column](int item) { m_parent->chooseItem(m_isV, m_index, column, item); });
        m_lists[line] = list;
    }
}

QComboBox* ChannelSelector::list(SelectorColumn column) const {
    return m_lists[indexOf(column)];
}

QPushButton* ChannelSelector::deleteButton(SelectorColumn column) const {
    return m_buttons[indexOf(column)];
}

void ChannelSelector::showRow(const SelectorRow& row) {
    for (std::size_t line = 0; line < s_columns.size(); ++line) {
        const SelectorList& shown = row.list(s_columns[line]);
        QComboBox* list = m_lists[line];
        // Clearing and refilling would otherwise emit index changes for states in between.
        const QSignalBlocker blocker(list);
        list->clear();
        for (const SelectorItem& item : shown.items)
            list->addItem(QString::fromStdString(item.text));
        // Comes after the items, since an index needs its item to exist; -1 leaves the list
        // without a selection.
        list->setCurrentIndex(shown.current);
        list->setEnabled(shown.enabled);
        m_buttons[line]->setEnabled(row.buttonsEnabled);
    }
    // The item counts enter the measures, so the places are computed again after each refill.
    layoutControls();
}

void ChannelSelector::layoutControls() {
    std::array<ListMeasure, 3> measures;
    for (std::size_t line = 0; line < m_lists.size(); ++line)
        measures[line] = {m_lists[line]->sizeHint().height(), m_lists[line]->count(),
                          m_lists[line]->fontMetrics().height()};
    const RowLayout row = layoutRow({0, 0, width(), height()}, measures);
    for (std::size_t line = 0; line < m_lists.size(); ++line) {
        // A list is as high as it is closed: its items drop down in a popup.
        const LayoutRect& place = row.lists[line];
        m_lists[line]->setGeometry(place.x, place.y, place.width, measures[line].closedHeight);
        const LayoutRect& button = row.buttons[line];
        m_buttons[line]->setGeometry(button.x, button.y, button.width, button.height);
    }
}

void ChannelSelector::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutControls();
}
