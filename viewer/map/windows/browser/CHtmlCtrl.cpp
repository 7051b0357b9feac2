/*
 * Puts a web view and its page into one widget that fills itself with the view. Loading goes
 * through the view, while commands and limits on navigation go to the page.
 */
#include "viewer/map/windows/browser/CHtmlCtrl.h"

#include "viewer/map/windows/browser/HtmlCtrlPage.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWebEngineView>

CHtmlCtrl::CHtmlCtrl(QWidget* parent)
    : QWidget(parent), m_view(new QWebEngineView(this)), m_page(new HtmlCtrlPage(m_view)) {
    m_view->setPage(m_page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_page, &QWebEnginePage::linkHovered, this, &CHtmlCtrl::showStatusText);
}

void CHtmlCtrl::navigate(const std::filesystem::path& page) {
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
    // Set before the load, so the page already knows this file when loading starts.
    m_page->setAllowedFile(url);
    m_view->load(url);
}

void CHtmlCtrl::setAllowedHostPattern(std::string pattern) {
    m_page->setAllowedHostPattern(std::move(pattern));
}

void CHtmlCtrl::execDocumentCommand(QWebEnginePage::WebAction command) {
    m_page->triggerAction(command);
}

bool CHtmlCtrl::isDocumentCommandEnabled(QWebEnginePage::WebAction command) const {
    return m_page->action(command)->isEnabled();
}

void CHtmlCtrl::showStatusText(const QString& text) {
    // In a window of another kind the text is dropped. Leaving a link sends an empty text, which
    // clears the message.
    if (auto* frame = qobject_cast<QMainWindow*>(window())) {
        frame->statusBar()->showMessage(text);
    }
}
