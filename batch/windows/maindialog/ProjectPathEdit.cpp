/*
 * Lets a line edit take a dropped file as the output project path. Enter, move and drop all ask
 * dropText, so the drop follows the same rule as the offer made during the drag.
 */
#include "batch/windows/maindialog/ProjectPathEdit.h"

#include "batch/windows/maindialog/FileDrops.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <optional>
#include <string>

namespace {

// The text a drop would show, when the drag offers the link effect.
template <class Event> std::optional<std::string> dropText(Event* event) {
    if (!(event->possibleActions() & Qt::LinkAction))
        return std::nullopt;
    return projectBoxDropText(droppedLocalFiles(*event->mimeData()));
}

template <class Event> void offerLink(Event* event) {
    if (dropText(event)) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace

ProjectPathEdit::ProjectPathEdit(QWidget* parent) : QLineEdit(parent) {
    setObjectName("projectPath");
    setAcceptDrops(true);
}

void ProjectPathEdit::dragEnterEvent(QDragEnterEvent* event) {
    offerLink(event);
}

void ProjectPathEdit::dragMoveEvent(QDragMoveEvent* event) {
    offerLink(event);
}

void ProjectPathEdit::dropEvent(QDropEvent* event) {
    // Worked out again from the drop's own data; nothing is kept from the enter and move events. A
    // refused drop leaves the box's text as it was.
    const std::optional<std::string> text = dropText(event);
    if (!text) {
        event->ignore();
        return;
    }
    // Tells the drag's source that the file was only referred to, not moved.
    event->setDropAction(Qt::LinkAction);
    event->accept();
    setText(QString::fromStdString(*text));
}
