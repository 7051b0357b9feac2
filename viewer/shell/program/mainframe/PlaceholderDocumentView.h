#pragma once

#include "viewer/shell/core/ports/HintSink.h"
#include "viewer/shell/windows/childframe/PlaceholderPaneFactory.h"

#include <QLabel>
#include <cstdint>
#include <vector>

// The document view until the wave graphs exist: a panel that names them and
// the last hint its document sent, and keeps every hint.
class PlaceholderDocumentView : public QLabel, public HintSink {
public:
    explicit PlaceholderDocumentView(QWidget* parent = nullptr);

    void UpdateAllViews(std::int64_t hint) override;

    const std::vector<std::int64_t>& hints() const { return m_hints; }

private:
    std::vector<std::int64_t> m_hints;
};

// The child frame's placeholders, with the view above as the document view.
class ProgramPaneFactory : public PlaceholderPaneFactory {
public:
    QWidget* createDocumentView(CChildFrame& frame) override;
};
