/*
 * Builds the ribbon's widgets once, in the constructor, and afterwards serves lookups and commands
 * from them. Elements other than separators register an action in the shared command map, and the
 * constructor ends by connecting the stored actions to one signal that carries the command id.
 * Tabs, stacked pages and panel lists are filled in the same category order, so one index serves
 * all three.
 */
#include "viewer/shell/windows/ribbon/RibbonBar.h"

#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/windows/ribbon/RibbonMenus.h"
#include "viewer/shell/windows/ribbon/RibbonPageScroller.h"
#include "viewer/shell/windows/ribbon/RibbonPanelWidget.h"
#include "viewer/shell/windows/style/CWindows10StyleApplicationButton.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QWidget* verticalLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

RibbonBar::RibbonBar(const RibbonDescription& ribbon, const QString& applicationButtonText,
                     QWidget* parent)
    : QWidget(parent), m_commands(this),
      m_applicationButton(new CWindows10StyleApplicationButton(applicationButtonText, this)),
      m_applicationMenu(new QMenu(this)), m_tabBar(new QTabBar(this)),
      m_pages(new QStackedWidget(this)) {
    addRibbonMenuItems(*m_applicationMenu, ribbon.applicationMenu.elements, m_commands);
    // The separator is added only when a second group follows, so an empty group leaves no line
    // hanging at the end of the menu.
    if (!ribbon.applicationMenu.mainPanelButtons.empty()) {
        m_applicationMenu->addSeparator();
        addRibbonMenuItems(*m_applicationMenu, ribbon.applicationMenu.mainPanelButtons, m_commands);
    }
    m_applicationButton->setMenu(m_applicationMenu);

    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->addWidget(m_applicationButton);
    tabRow->addWidget(m_tabBar, 0, Qt::AlignBottom);
    tabRow->addStretch();
    for (const RibbonElement& element : ribbon.tabElements) {
        tabRow->addWidget(tabRowButton(element), 0, Qt::AlignBottom);
    }

    // Each pass adds one tab, one page and, inside page(), one entry of m_panels. They must grow
    // together: category 2 has to be tab 2, page 2 and m_panels[2].
    for (const RibbonCategory& category : ribbon.categories) {
        m_tabBar->addTab(QString::fromStdString(category.name));
        m_pages->addWidget(new RibbonPageScroller(page(category), m_pages));
    }
    connect(m_tabBar, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    m_pages->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(tabRow);
    layout->addWidget(m_pages);

    // This has to come after all menus, buttons and pages are built, because an action registered
    // later would not reach commandTriggered. QAction::triggered is not emitted by setChecked(),
    // so code can set a check state without issuing a command.
    for (const auto& [commandId, action] : m_commands.actions()) {
        connect(action, &QAction::triggered, this,
                [this, id = commandId] { emit commandTriggered(id); });
    }
}

std::vector<RibbonPanelWidget*> RibbonBar::panels(int category) const {
    // With six categories, 0 to 5 are valid; -1 or 6 gives an empty list.
    if (category < 0 || static_cast<std::size_t>(category) >= m_panels.size()) {
        return {};
    }
    return m_panels[static_cast<std::size_t>(category)];
}

void RibbonBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A page gains or loses its scroll bar with the ribbon's width.
    for (int index = 0; index < m_pages->count(); ++index) {
        // The scroller's size hint depends on the stack's width, so the layout has to ask for it
        // again. Hidden pages are included because the stack's own hint takes them into account.
        m_pages->widget(index)->updateGeometry();
    }
}

QWidget* RibbonBar::tabRowButton(const RibbonElement& element) {
    QAction* action = m_commands.addAction(element);
    // Replaces the icon that addAction() has just set with the style's own help icon.
    if (element.commandId == RibbonCommand::IDHELP) {
        action->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    }
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    m_commands.addWidget(element.commandId, button);
    return button;
}

QWidget* RibbonBar::page(const RibbonCategory& category) {
    // Made without a parent, since the scroller takes ownership of it in setWidget().
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // The reference stays valid through the loop, as nothing else adds to m_panels meanwhile.
    std::vector<RibbonPanelWidget*>& panels = m_panels.emplace_back();
    for (const RibbonPanel& panel : category.panels) {
        panels.push_back(new RibbonPanelWidget(panel, m_commands, page));
        row->addWidget(panels.back());
        row->addWidget(verticalLine(page));
    }
    row->addStretch();
    return page;
}
