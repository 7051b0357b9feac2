#pragma once

#include "commonkit/Language.h"
#include "viewer/shell/core/log/LogFileSink.h"

#include <QDockWidget>
#include <QTimer>

class QPushButton;
class QTextEdit;
struct LogPaneLine;

// The main frame's log pane: four times a second it takes every message
// queued in the journal, shows it with its date and time in bold grey and its
// text in the colour of its severity, and appends it to the log file of the
// day. The drain runs while the pane exists, shown or hidden. "Clear Log"
// empties the pane only: the file keeps every line.
class LogView : public QDockWidget {
    Q_OBJECT

public:
    // Opens today's log file in the user's log folder (which also removes the
    // oldest dated log file when more than nine are there) and starts the
    // drain. The button's text is in the language.
    explicit LogView(AppLanguage language, QWidget* parent = nullptr);

public slots:
    // Shows and writes every queued message, oldest first, and scrolls to
    // the end.
    void OnTimer();
    // Empties the pane and gives the focus to the pane.
    void OnClearLog();

private:
    void append(const LogPaneLine& line);

    LogFileSink m_file;
    QTextEdit* m_log;
    QPushButton* m_clearButton;
    QTimer m_drainTimer;
};
