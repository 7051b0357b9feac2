#pragma once

#include "viewer/shell/core/ribbon/RibbonDescription.h"

#include <QAction>
#include <QComboBox>
#include <QWidget>
#include <map>

// The ribbon's elements by command id: one action per command, which carries
// its text, tooltip, enabled and checked state for every widget that shows
// it, and the widgets of the panels and the combos.
class RibbonCommandMap {
public:
    explicit RibbonCommandMap(QObject* actionOwner) : m_actionOwner(actionOwner) {}

    // The action of an element, made with its texts; checkable for toggle
    // buttons and check boxes.
    QAction* addAction(const RibbonElement& element);
    // Registers an action made elsewhere (a menu's label) under its command.
    void addAction(unsigned int commandId, QAction* action);
    void addWidget(unsigned int commandId, QWidget* widget);
    void addComboBox(unsigned int commandId, QComboBox* comboBox);

    QAction* action(unsigned int commandId) const;
    QWidget* widget(unsigned int commandId) const;
    QComboBox* comboBox(unsigned int commandId) const;
    const std::map<unsigned int, QAction*>& actions() const { return m_actions; }

private:
    QObject* m_actionOwner;
    std::map<unsigned int, QAction*> m_actions;
    std::map<unsigned int, QWidget*> m_widgets;
    std::map<unsigned int, QComboBox*> m_comboBoxes;
};

// The tooltip shown for an element: its tooltip, with its description on a
// second line when that says more.
QString ribbonToolTip(const RibbonElement& element);
