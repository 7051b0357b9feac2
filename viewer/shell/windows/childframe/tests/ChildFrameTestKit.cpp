/*
 * Turns a frame's dock layout into plain strings and sets that a test can compare as a whole. The
 * arrangement walks the known panes and joins area, tab mates and hidden or floating state into
 * one text under the pane's id. The front tabs are instead read from the tab bars found inside the
 * dock host.
 */
#include "viewer/shell/windows/childframe/tests/ChildFrameTestKit.h"

#include "viewer/shell/windows/style/ViewerDockablePane.h"

#include <QMainWindow>
#include <QTabBar>
#include <algorithm>
#include <vector>

namespace {

std::string areaName(Qt::DockWidgetArea area) {
    switch (area) {
    case Qt::LeftDockWidgetArea:
        return "left";
    case Qt::RightDockWidgetArea:
        return "right";
    case Qt::TopDockWidgetArea:
        return "top";
    case Qt::BottomDockWidgetArea:
        return "bottom";
    default:
        return "none";
    }
}

int paneId(const CChildFrame& frame, const QDockWidget* dock) {
    for (ChildFramePane which : allChildFramePanes) {
        if (frame.pane(which) == dock) {
            return childFramePaneId(which);
        }
    }
    // A tab mate that is not one of the frame's panes still shows in the text, as 0.
    return 0;
}

std::string tabMates(const CChildFrame& frame, ViewerDockablePane* pane) {
    std::vector<int> ids;
    for (const QDockWidget* mate : frame.dockHost().tabifiedDockWidgets(pane)) {
        ids.push_back(paneId(frame, mate));
    }
    // Sorting makes the text independent of the tab order: mates 7 and 3 give " tabbed with 3,7".
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (int id : ids) {
        text += (text.empty() ? " tabbed with " : ",") + std::to_string(id);
    }
    return text;
}

} // namespace

std::map<int, std::string> arrangement(const CChildFrame& frame) {
    std::map<int, std::string> places;
    for (ChildFramePane which : allChildFramePanes) {
        ViewerDockablePane* pane = frame.pane(which);
        std::string place = areaName(frame.dockHost().dockWidgetArea(pane)) + tabMates(frame, pane);
        if (pane->isHidden()) {
            place += " hidden";
        }
        if (pane->isFloating()) {
            place += " floating";
        }
        places[childFramePaneId(which)] = place;
    }
    return places;
}

std::set<std::string> frontTabs(const CChildFrame& frame) {
    std::set<std::string> captions;
    for (const QTabBar* bar : frame.dockHost().findChildren<QTabBar*>()) {
        // A bar inside an unshown frame is not visible, and an index of -1 means that no tab is
        // current.
        if (bar->isVisible() && bar->currentIndex() >= 0) {
            captions.insert(bar->tabText(bar->currentIndex()).toStdString());
        }
    }
    return captions;
}
