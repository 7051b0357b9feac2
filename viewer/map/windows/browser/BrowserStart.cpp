/*
 * Sets process-wide browser options; a sandbox setting already in the environment keeps its value.
 */
#include "viewer/map/windows/browser/BrowserStart.h"

#include <QCoreApplication>
#include <cstdlib>
#include <unistd.h>

void prepareEmbeddedBrowser() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) {
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    }
}
