#pragma once

#include <QApplication>
#include <cstdlib>

// The process's application, made on first use: on the offscreen platform,
// unless QT_QPA_PLATFORM names another (pictures are taken on an X server
// with `QT_QPA_PLATFORM=xcb xvfb-run -a <tests> --gtest_filter=*Picture*`).
// It lives to the end of the process: destroyed among the other statics at
// exit, it would outlive Qt's own registries.
inline QApplication& offscreenApplication() {
    static int argc = 1;
    static char name[] = "widget_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *application;
}
