/*
 * Builds a dock pane with a clear button above a read-only text box and fills it from the journal
 * on a timer. A tick drains the queue, passing the log file along, and appends the returned lines
 * to the document as two runs, time and text. The button's caption is registered during static
 * initialisation, so the constructor can look it up.
 */
#include "viewer/shell/windows/logpane/LogView.h"

#include "journal/Journal.h"
#include "viewer/shell/core/log/LogDrain.h"
#include "viewer/shell/core/log/LogPaneStyle.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr StringEntry s_logPaneStrings[] = {
    {21, "IDS_CLEAR_LOG", "Clear Log", ""},
};
static_assert(hasUniqueIds(s_logPaneStrings));

// Exists for its constructor's side effect, which the static object below triggers.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_logPaneStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

constexpr int s_drain_interval_ms = 250;
constexpr int s_button_height = 25;
constexpr int s_margin = 1;

QColor qColourOf(COLORREF colour) {
    // A COLORREF keeps red in its lowest byte, then green, then blue: 0x000080FF gives 255, 128,
    // 0.
    return QColor(static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8U) & 0xFFU),
                  static_cast<int>((colour >> 16U) & 0xFFU));
}

QTextCharFormat logFormat(COLORREF colour, bool bold) {
    QTextCharFormat format;
    format.setForeground(qColourOf(colour));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

} // namespace

LogView::LogView(AppLanguage language, QWidget* parent)
    : QDockWidget(parent), m_log(new QTextEdit), m_clearButton(new QPushButton),
      m_drainTimer(this) {
    m_clearButton->setText(
        QString::fromStdString(viewerText(language, findStringEntry(s_logPaneStrings, 21))));
    m_clearButton->setFixedHeight(s_button_height);
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QTextEdit::NoWrap);

    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(s_margin, s_margin, s_margin, s_margin);
    layout->setSpacing(0);
    layout->addWidget(m_clearButton);
    layout->addWidget(m_log);
    // From here Qt owns the contents, and through them the button and the text box, and deletes
    // them with the pane.
    setWidget(contents);

    connect(m_clearButton, &QPushButton::clicked, this, &LogView::OnClearLog);
    connect(&m_drainTimer, &QTimer::timeout, this, &LogView::OnTimer);
    m_drainTimer.start(s_drain_interval_ms);
}

void LogView::OnTimer() {
    for (const LogPaneLine& line : drainLogQueue(*Journal::getInstance(), m_file)) {
        append(line);
    }
    // Runs even when nothing was drained, so a tick also moves a view that was scrolled up.
    QScrollBar& scroll = *m_log->verticalScrollBar();
    scroll.setValue(scroll.maximum());
}

void LogView::OnClearLog() {
    m_log->clear();
    setFocus();
}

void LogView::append(const LogPaneLine& line) {
    // A cursor of its own inserts at the end wherever the user's cursor stands; read-only mode
    // does not block it.
    QTextCursor end(m_log->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromStdString(line.timeText), logFormat(logPaneTimeColour, true));
    // No line break is added here; it comes with the message text.
    end.insertText(QString::fromStdString(line.text), logFormat(line.colour, false));
}
