#pragma once

#include "viewer/shell/core/ribbon/RibbonDescription.h"
#include "viewer/shell/windows/ribbon/RibbonCommandMap.h"

#include <QFrame>
#include <QLabel>
#include <vector>

// A panel of a category page: its elements in columns over its caption.
class RibbonPanelWidget : public QFrame {
    Q_OBJECT

public:
    RibbonPanelWidget(const RibbonPanel& panel, RibbonCommandMap& commands,
                      QWidget* parent = nullptr);

    QString caption() const { return m_caption->text(); }
    // The widgets of the panel's elements in the panel's order, separators
    // included.
    const std::vector<QWidget*>& elementWidgets() const { return m_elements; }

private:
    QLabel* m_caption;
    std::vector<QWidget*> m_elements;
};
