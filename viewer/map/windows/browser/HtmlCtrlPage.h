#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <string>

// The page of the browser host: it shows no dialog of its own (alerts,
// confirmations and prompts are logged and answered no), logs the page's
// console messages, opens no new window, and navigates only to the local
// file it was given and to the tile server's host.
class HtmlCtrlPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit HtmlCtrlPage(QObject* parent = nullptr);

    // The only local file that navigation may reach.
    void setAllowedFile(const QUrl& file);
    // The host of remote navigation, "{s}" standing for one subdomain label
    // (TileHost.h); empty for none.
    void setAllowedHostPattern(std::string pattern);

    // Whether navigation to the url goes ahead.
    bool isAllowedNavigation(const QUrl& url) const;

signals:
    void navigationRefused(const QUrl& url);
    void newWindowRefused();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message,
                          const QString& defaultValue, QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceId) override;

private:
    QUrl m_allowedFile;
    std::string m_allowedHostPattern;
};
