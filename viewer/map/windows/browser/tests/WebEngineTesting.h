#pragma once

#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/map/windows/browser/BrowserStart.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdlib>
#include <functional>
#include <memory>

// The browser in the tests: offscreen, without the sandbox of its helper
// processes (the tests may run as the superuser) and without GPU. The test
// programs run through cmake/run-browser-test (suite_add_tests' BROWSER).
namespace webenginetesting {

// Generous: the first page of a process starts the browser's processes.
inline constexpr int s_limit_ms = 60000;

// Before the QApplication.
inline void prepareTestBrowser() {
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 0);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    prepareEmbeddedBrowser();
}

inline QApplication& application() {
    if (QCoreApplication::instance() == nullptr) {
        prepareTestBrowser();
    }
    return offscreenApplication();
}

// Runs the action and waits for the page load it starts; true when the page
// loaded within the limit.
inline bool loadBy(QWebEngineView& view, const std::function<void()>& action) {
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    action();
    if (loaded.isEmpty() && !loaded.wait(s_limit_ms)) {
        return false;
    }
    return loaded.first().first().toBool();
}

// The value of the script in the page; an invalid value when it gave none
// within the limit.
inline QVariant evaluate(QWebEnginePage& page, const QString& script) {
    struct Answer {
        QVariant value;
        bool given = false;
        QEventLoop loop;
    };
    const auto answer = std::make_shared<Answer>();
    page.runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->given = true;
        answer->loop.quit();
    });
    if (!answer->given) {
        QTimer::singleShot(s_limit_ms, &answer->loop, &QEventLoop::quit);
        answer->loop.exec();
    }
    return answer->given ? answer->value : QVariant();
}

// Processes events until the condition holds; false when it did not within
// the limit.
inline bool waitFor(const std::function<bool()>& condition) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            loop.quit();
        }
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(10);
    limit.start(s_limit_ms);
    if (!condition()) {
        loop.exec();
    }
    return condition();
}

} // namespace webenginetesting
