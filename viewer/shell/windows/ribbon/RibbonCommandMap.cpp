/*
 * Creates the actions of ribbon elements and keeps three separate lookups by command id: actions,
 * widgets and combo boxes. An id may be present in one and absent from another; a menu entry, for
 * example, has an action but no widget. The maps hold plain pointers, and the actions made here
 * belong to the action owner.
 */
#include "viewer/shell/windows/ribbon/RibbonCommandMap.h"

#include "viewer/shell/core/ribbon/RibbonIcons.h"
#include "viewer/shell/windows/iconfont/IconGlyph.h"

namespace {

// The colour of the commands' icons: the dark blue of the positions window's
// pictograms.
const QColor s_icon_colour(33, 76, 110);

// Looks up without inserting, so asking for an unknown id returns null and leaves the map
// unchanged.
template <typename Value>
Value* findIn(const std::map<unsigned int, Value*>& map, unsigned int commandId) {
    const auto found = map.find(commandId);
    return found == map.end() ? nullptr : found->second;
}

bool isCheckable(RibbonElementKind kind) {
    return kind == RibbonElementKind::toggleButton || kind == RibbonElementKind::checkBox;
}

} // namespace

// "Reset" with the description "Reset time min and time max" gives two lines; an empty or
// identical description gives the tooltip alone.
QString ribbonToolTip(const RibbonElement& element) {
    const QString tooltip = QString::fromStdString(element.tooltip);
    if (element.description.empty() || element.description == element.tooltip) {
        return tooltip;
    }
    return tooltip + "\n" + QString::fromStdString(element.description);
}

QAction* RibbonCommandMap::addAction(const RibbonElement& element) {
    const QString text = QString::fromStdString(element.text);
    auto* action = new QAction(text, m_actionOwner);
    // A button shows the icon text, which would otherwise lose an ending "...".
    action->setIconText(text);
    action->setToolTip(ribbonToolTip(element));
    action->setStatusTip(QString::fromStdString(element.description));
    action->setCheckable(isCheckable(element.kind));
    action->setIcon(iconGlyphIcon(ribbonIconName(element.commandId), s_icon_colour));
    // Registering here means that callers need not store the action themselves.
    addAction(element.commandId, action);
    return action;
}

void RibbonCommandMap::addAction(unsigned int commandId, QAction* action) {
    // A second registration under the same id replaces the pointer but does not delete the earlier
    // action.
    m_actions[commandId] = action;
}

void RibbonCommandMap::addWidget(unsigned int commandId, QWidget* widget) {
    m_widgets[commandId] = widget;
}

void RibbonCommandMap::addComboBox(unsigned int commandId, QComboBox* comboBox) {
    m_comboBoxes[commandId] = comboBox;
}

QAction* RibbonCommandMap::action(unsigned int commandId) const {
    return findIn(m_actions, commandId);
}

QWidget* RibbonCommandMap::widget(unsigned int commandId) const {
    return findIn(m_widgets, commandId);
}

QComboBox* RibbonCommandMap::comboBox(unsigned int commandId) const {
    return findIn(m_comboBoxes, commandId);
}
