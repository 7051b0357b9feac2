/*
 * Registers the icon font with Qt, which answers -1 when it cannot load the file.
 */
#include "viewer/shell/windows/iconfont/IconFont.h"

#include "viewer/shell/core/startup/ProgramFiles.h"

#include <QFontDatabase>

bool loadIconFont() {
    const QString file = QString::fromStdString(iconFontFile().string());
    return QFontDatabase::addApplicationFont(file) != -1;
}
