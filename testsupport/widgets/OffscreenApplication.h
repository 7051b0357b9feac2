#pragma once

#include <QApplication>
#include <cstdlib>

// The process's application, on the offscreen platform, made on first use.
// It lives to the end of the process: destroyed among the other statics at
// exit, it would outlive Qt's own registries.
inline QApplication& offscreenApplication() {
    static int argc = 1;
    static char name[] = "widget_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    return *application;
}
