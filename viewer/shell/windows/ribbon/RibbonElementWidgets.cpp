/*
 * Turns one panel element into the widget for its kind and ties that widget to the action of its
 * command. Tool buttons take the action as their default action, which keeps them in step by
 * itself; check boxes, combos and labels have no such link and are connected by hand. User input
 * goes from the widget to the action's trigger, and state comes back through the action's signals.
 */
#include "viewer/shell/windows/ribbon/RibbonElementWidgets.h"

#include "viewer/shell/windows/ribbon/RibbonComboElement.h"
#include "viewer/shell/windows/ribbon/RibbonMenus.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

// Copies the enabled state and the tooltip from the action to the widget. The widget is the
// connection's context, so the connection ends when the widget is destroyed.
void followAction(QWidget* widget, QAction* action) {
    const auto update = [widget, action] {
        widget->setEnabled(action->isEnabled());
        widget->setToolTip(action->toolTip());
    };
    // The first call is needed because the state the action already has emits no signal.
    update();
    QObject::connect(action, &QAction::changed, widget, update);
}

QToolButton* toolButton(QAction* action, bool large, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    // The style is chosen once, from the icon the action has at this moment, so the icon must be
    // set before the button is made.
    if (action->icon().isNull()) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        button->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon
                                         : Qt::ToolButtonTextBesideIcon);
        button->setIconSize(large ? QSize(28, 28) : QSize(14, 14));
    }
    // The expanding policy lets a large button fill the height of its column; small buttons keep
    // their own height.
    if (large) {
        button->setMinimumHeight(ribbonLargeButtonHeight);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
    return button;
}

QWidget* menuButton(const RibbonElement& element, bool large, RibbonCommandMap& commands,
                    QWidget* parent) {
    QToolButton* button = toolButton(commands.addAction(element), large, parent);
    auto* menu = new QMenu(button);
    addRibbonMenuItems(*menu, element.items, commands);
    button->setMenu(menu);
    // A press opens the menu at once instead of triggering the button's own action.
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

QWidget* checkBox(const RibbonElement& element, RibbonCommandMap& commands, QWidget* parent) {
    QAction* action = commands.addAction(element);
    auto* box = new QCheckBox(action->text(), parent);
    followAction(box, action);
    // These two connections do not loop. A click checks the box, clicked triggers the action, the
    // action becomes checked, and setChecked(true) then finds the box already checked. A change
    // made by setChecked() emits no clicked.
    QObject::connect(box, &QCheckBox::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
    return box;
}

QWidget* combo(const RibbonElement& element, RibbonCommandMap& commands, QWidget* parent) {
    QAction* action = commands.addAction(element);
    auto* combo = new RibbonComboElement(
        action->text(), element.kind == RibbonElementKind::editCombo, element.width, parent);
    followAction(combo, action);
    // activated reports a choice by the user, not setCurrentIndex(), so filling the box from code
    // triggers no command.
    QObject::connect(combo->comboBox(), &QComboBox::activated, action, &QAction::trigger);
    commands.addComboBox(element.commandId, combo->comboBox());
    return combo;
}

QWidget* label(const RibbonElement& element, RibbonCommandMap& commands, QWidget* parent) {
    QAction* action = commands.addAction(element);
    auto* text = new QLabel(action->text(), parent);
    followAction(text, action);
    return text;
}

QWidget* separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* elementWidget(const RibbonElement& element, bool large, RibbonCommandMap& commands,
                       QWidget* parent) {
    switch (element.kind) {
    case RibbonElementKind::button:
    case RibbonElementKind::toggleButton:
        return toolButton(commands.addAction(element), large, parent);
    case RibbonElementKind::menuButton:
        return menuButton(element, large, commands, parent);
    case RibbonElementKind::checkBox:
        return checkBox(element, commands, parent);
    case RibbonElementKind::listCombo:
    case RibbonElementKind::editCombo:
        return combo(element, commands, parent);
    case RibbonElementKind::label:
        return label(element, commands, parent);
    case RibbonElementKind::separator:
        break;
    }
    return separator(parent);
}

} // namespace

QWidget* makeRibbonElementWidget(const RibbonElement& element, bool large,
                                 RibbonCommandMap& commands, QWidget* parent) {
    QWidget* widget = elementWidget(element, large, commands, parent);
    // Id 0 marks an element without a command, such as a plain separator; stored, such widgets
    // would overwrite one another.
    if (element.commandId != 0) {
        commands.addWidget(element.commandId, widget);
    }
    return widget;
}
