#pragma once

#include "viewer/panes/core/selector/SelectorList.h"

#include <QWidget>
#include <array>

class DataSelector;
class QComboBox;
class QPushButton;

// One row of the data selector: the device, start and channel lists, each
// with its delete button. The data selector fills it; the row hands the
// user's choices and deletions to the data selector's model.
class ChannelSelector : public QWidget {
public:
    ChannelSelector(DataSelector* parent, unsigned index, bool isV);

    // Shows the lists of the row as the model holds them.
    void showRow(const SelectorRow& row);
    void layoutControls();

    QComboBox* list(SelectorColumn column) const;
    QPushButton* deleteButton(SelectorColumn column) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DataSelector* m_parent;
    unsigned m_index;
    bool m_isV;
    std::array<QComboBox*, 3> m_lists{};
    std::array<QPushButton*, 3> m_buttons{};
};
