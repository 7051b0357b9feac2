/*
 * Lays out one panel: it asks for the column plan, makes a widget for each planned element and
 * puts the columns side by side above the caption. The widgets are also kept in the panel's
 * element order.
 */
#include "viewer/shell/windows/ribbon/RibbonPanelWidget.h"

#include "viewer/shell/windows/ribbon/RibbonElementWidgets.h"
#include "viewer/shell/windows/ribbon/RibbonPanelColumns.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

RibbonPanelWidget::RibbonPanelWidget(const RibbonPanel& panel, RibbonCommandMap& commands,
                                     QWidget* parent)
    : QFrame(parent), m_caption(new QLabel(QString::fromStdString(panel.name), this)),
      m_elements(panel.elements.size(), nullptr) {
    auto* columns = new QHBoxLayout;
    columns->setSpacing(2);
    for (const RibbonPanelColumn& column : ribbonPanelColumns(panel)) {
        const bool small = column.kind == RibbonPanelColumn::Kind::small;
        auto* rows = new QVBoxLayout;
        rows->setSpacing(2);
        for (const std::size_t index : column.elements) {
            m_elements[index] = makeRibbonElementWidget(
                panel.elements[index], column.kind == RibbonPanelColumn::Kind::large, commands,
                this);
            // Small elements keep their own width at the left; large buttons and separators fill
            // their cell.
            rows->addWidget(m_elements[index], 0, small ? Qt::AlignLeft : Qt::Alignment());
        }
        if (small) {
            // Pushes a column of one or two small elements to the top.
            rows->addStretch();
        }
        columns->addLayout(rows);
    }
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setForegroundRole(QPalette::PlaceholderText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    auto* content = new QWidget(this);
    // Setting the layout also makes content the parent of the element widgets created above.
    content->setLayout(columns);
    // Keeps panels that hold only small elements as tall as those with a large button.
    content->setMinimumHeight(ribbonLargeButtonHeight);
    columns->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content, 1);
    layout->addWidget(m_caption);
    // A panel never gets narrower than its elements need: a page wider than
    // the ribbon scrolls.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
}
