#include "commonkit/widgets/WidgetUtilities.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace CommonKit {
namespace {

QString widgetText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return edit->text();
    }
    return widget.windowTitle();
}

}  // namespace

std::vector<std::string> getSelectedFilesDialog(const QFileDialog& dialog) {
    std::vector<std::string> paths;
    for (const QString& path : dialog.selectedFiles()) {
        paths.push_back(path.toStdString());
    }
    return paths;
}

double getSystemScaleFactor() {
    static const double factor = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen == nullptr ? 1.0 : std::max(1.0, screen->logicalDotsPerInchX() / 96.0);
    }();
    return factor;
}

long getWidthCWnd(const QWidget& widget) {
    return QFontMetrics(widget.font()).horizontalAdvance(widgetText(widget));
}

}  // namespace CommonKit
