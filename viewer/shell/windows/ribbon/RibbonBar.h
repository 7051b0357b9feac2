#pragma once

#include "viewer/shell/core/ribbon/RibbonDescription.h"
#include "viewer/shell/windows/ribbon/RibbonCommandMap.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <vector>

class RibbonPanelWidget;

// The main frame's ribbon, built from a translated description: the
// application button with its menu, one tab per category and the tab row's
// buttons, over the page of the current category. Every element is reached
// by its command id: its action (text, tooltip, enabled and checked state
// for every widget that shows it), the widget of a panel element and the box
// of a combo; the frame connects its handlers and update rules by these ids.
class RibbonBar : public QWidget {
    Q_OBJECT

public:
    RibbonBar(const RibbonDescription& ribbon, const QString& applicationButtonText,
              QWidget* parent = nullptr);

    // Null for an id that no element has.
    QAction* action(unsigned int commandId) const { return m_commands.action(commandId); }
    // The widget of a panel element or a tab-row button; null for menu items.
    QWidget* element(unsigned int commandId) const { return m_commands.widget(commandId); }
    QComboBox* comboBox(unsigned int commandId) const { return m_commands.comboBox(commandId); }

    QToolButton* applicationButton() const { return m_applicationButton; }
    QMenu* applicationMenu() const { return m_applicationMenu; }
    QTabBar* tabBar() const { return m_tabBar; }
    // The category pages, each in a scroller that moves it sideways when the
    // ribbon is narrower than the page.
    QStackedWidget* pages() const { return m_pages; }
    // The panels of a category's page, in order.
    std::vector<RibbonPanelWidget*> panels(int category) const;

signals:
    // The user chose an element: clicked a button or a check box, picked a
    // combo item or a menu entry.
    void commandTriggered(unsigned int commandId);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* tabRowButton(const RibbonElement& element);
    QWidget* page(const RibbonCategory& category);

    RibbonCommandMap m_commands;
    QToolButton* m_applicationButton;
    QMenu* m_applicationMenu;
    QTabBar* m_tabBar;
    QStackedWidget* m_pages;
    std::vector<std::vector<RibbonPanelWidget*>> m_panels;
};
