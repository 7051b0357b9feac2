#pragma once

#include <QWebEnginePage>
#include <QWidget>
#include <filesystem>
#include <string>

class HtmlCtrlPage;
class QWebEngineView;

// The embedded web browser of the map pages: a view that fills the widget
// over an HtmlCtrlPage. The page's status text (the link under the mouse)
// goes to the status bar of the main window that holds the host.
class CHtmlCtrl : public QWidget {
public:
    explicit CHtmlCtrl(QWidget* parent = nullptr);

    // Shows the local file; navigation then stays on it and on the allowed
    // host.
    void navigate(const std::filesystem::path& page);
    // The tile server's host pattern (TileHost.h); empty for none.
    void setAllowedHostPattern(std::string pattern);

    // The edit commands of the page (copy, cut, paste), and whether the page
    // offers them now.
    void execDocumentCommand(QWebEnginePage::WebAction command);
    bool isDocumentCommandEnabled(QWebEnginePage::WebAction command) const;

    QWebEngineView& view() const { return *m_view; }
    HtmlCtrlPage& page() const { return *m_page; }

private:
    void showStatusText(const QString& text);

    QWebEngineView* m_view;
    HtmlCtrlPage* m_page;
};
