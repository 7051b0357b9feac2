#pragma once

// What the tests of the positions window share: the browser's application
// (its map pages run offscreen) with the icon font beside the program, a
// private preferences folder for the map settings and a private folder for
// the map pages.

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "viewer/map/windows/browser/tests/WebEngineTesting.h"
#include "viewer/shell/windows/iconfont/IconFont.h"

#include <QApplication>

inline bool loadIconFontOnce() {
    static const bool loaded = loadIconFont();
    return loaded;
}

struct PositionsWindowTesting {
    QApplication& application = webenginetesting::application(); // before any widget
    bool iconFontLoaded = loadIconFontOnce();
    testsupport::TemporaryDirectory configHome;
    testsupport::ScopedEnvironment configVariable{"XDG_CONFIG_HOME", configHome.path().string()};
    testsupport::TemporaryDirectory pages;
};
