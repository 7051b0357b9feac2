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

} // namespace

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
        if (screen == nullptr) {
            return 1.0;
        }
        // Qt turns a 120-dpi screen into 96 dpi at a device pixel ratio of
        // 1.25 (or keeps 120 dpi at ratio 1 when its scaling is off or
        // rounded): the screen's pixels per logical inch are their product.
        const double pixelsPerInch = screen->logicalDotsPerInchX() * screen->devicePixelRatio();
        return std::max(1.0, pixelsPerInch / 96.0);
    }();
    return factor;
}

long getWidthCWnd(const QWidget& widget) {
    return QFontMetrics(widget.font()).horizontalAdvance(widgetText(widget));
}

} // namespace CommonKit
