/*
 * Decides where the embedded page may navigate and turns the dialogs and windows it asks for into
 * journal lines. The web engine calls the overrides; acceptNavigationRequest hands the url to
 * isAllowedNavigation, which compares it with the file and the host pattern stored by the two
 * setters. Both setters therefore have to run before the navigation they are meant to admit.
 */
#include "viewer/map/windows/browser/HtmlCtrlPage.h"

#include "journal/Journal.h"
#include "viewer/map/core/page/TileHost.h"

#include <QWebEngineSettings>

namespace {

constexpr const char* s_context = "CHtmlCtrl";

std::string text(const QString& value) {
    return value.toStdString();
}

MTostream consoleStream(QWebEnginePage::JavaScriptConsoleMessageLevel level) {
    switch (level) {
    case QWebEnginePage::ErrorMessageLevel:
        return Journal::error();
    case QWebEnginePage::WarningMessageLevel:
        return Journal::warning();
    default:
        return Journal::event();
    }
}

} // namespace

HtmlCtrlPage::HtmlCtrlPage(QObject* parent) : QWebEnginePage(parent) {
    // The page is a local file; its base map comes from the tile server.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
}

void HtmlCtrlPage::setAllowedFile(const QUrl& file) {
    m_allowedFile = file;
}

void HtmlCtrlPage::setAllowedHostPattern(std::string pattern) {
    m_allowedHostPattern = std::move(pattern);
}

bool HtmlCtrlPage::isAllowedNavigation(const QUrl& url) const {
    // Only the paths are compared, so page.html#a still matches page.html. Until setAllowedFile
    // has run the stored url is empty, which is no local file, and every local url is refused.
    if (url.isLocalFile()) {
        return m_allowedFile.isLocalFile() && url.toLocalFile() == m_allowedFile.toLocalFile();
    }
    // The scheme is tested apart from the host: ftp on a tile host is refused, as are javascript
    // and data urls.
    const bool web = url.scheme() == "https" || url.scheme() == "http";
    return web && isTileHost(text(url.host()), m_allowedHostPattern);
}

bool HtmlCtrlPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    if (isAllowedNavigation(url)) {
        return true;
    }
    Journal::warning() << s_context << " : navigation refused : " << text(url.toString())
                       << std::endl;
    emit navigationRefused(url);
    return false;
}

QWebEnginePage* HtmlCtrlPage::createWindow(WebWindowType) {
    Journal::warning() << s_context << " : new window refused" << std::endl;
    emit newWindowRefused();
    // Null tells the engine that there is no page to open the window in.
    return nullptr;
}

void HtmlCtrlPage::javaScriptAlert(const QUrl&, const QString& message) {
    Journal::warning() << s_context << " : alert : " << text(message) << std::endl;
}

bool HtmlCtrlPage::javaScriptConfirm(const QUrl&, const QString& message) {
    Journal::warning() << s_context << " : confirmation : " << text(message) << std::endl;
    return false;
}

bool HtmlCtrlPage::javaScriptPrompt(const QUrl&, const QString& message, const QString&, QString*) {
    Journal::warning() << s_context << " : prompt : " << text(message) << std::endl;
    // The script receives null, as after Cancel, so the result stays unwritten.
    return false;
}

void HtmlCtrlPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                            const QString& message, int lineNumber,
                                            const QString& sourceId) {
    consoleStream(level) << s_context << " : " << text(sourceId) << ":" << lineNumber << " : "
                         << text(message) << std::endl;
}
