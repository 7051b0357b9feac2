/*
 * Fills a menu from ribbon elements in their order, registering an action for each entry except
 * separators. Button entries use actions made by the command map, while labels get a widget action
 * that belongs to the menu.
 */
#include "viewer/shell/windows/ribbon/RibbonMenus.h"

#include <QLabel>
#include <QWidgetAction>

namespace {

QAction* labelAction(const RibbonElement& item, QMenu& menu) {
    auto* action = new QWidgetAction(&menu);
    auto* label = new QLabel(QString::fromStdString(item.text));
    label->setContentsMargins(8, 4, 8, 4);
    // The action takes ownership of the label.
    action->setDefaultWidget(label);
    // The label alone draws the text; it is also set on the action so that code reading the menu's
    // actions finds it.
    action->setText(label->text());
    return action;
}

} // namespace

void addRibbonMenuItems(QMenu& menu, const std::vector<RibbonElement>& items,
                        RibbonCommandMap& commands) {
    for (const RibbonElement& item : items) {
        if (item.kind == RibbonElementKind::separator) {
            menu.addSeparator();
        } else if (item.kind == RibbonElementKind::label) {
            QAction* action = labelAction(item, menu);
            commands.addAction(item.commandId, action);
            menu.addAction(action);
        } else {
            menu.addAction(commands.addAction(item));
        }
    }
}
