/*
 * Shows a framed caption in place of a document view; each hint is appended to a list and written
 * under the caption, so hint 409 reads "(hint 409)".
 */
#include "viewer/shell/program/mainframe/PlaceholderDocumentView.h"

namespace {

const QString s_caption = QStringLiteral("Wave graphs");

} // namespace

PlaceholderDocumentView::PlaceholderDocumentView(QWidget* parent) : QLabel(s_caption, parent) {
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(40, 30);
}

void PlaceholderDocumentView::UpdateAllViews(std::int64_t hint) {
    m_hints.push_back(hint);
    setText(QStringLiteral("%1\n(hint %2)").arg(s_caption).arg(hint));
}

QWidget* ProgramPaneFactory::createDocumentView(CChildFrame& /*frame*/) {
    return new PlaceholderDocumentView;
}
