#include "viewer/document/windows/grids/JoinedHeaderView.h"

#include <QStyleOptionHeader>
#include <utility>

JoinedHeaderView::JoinedHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void JoinedHeaderView::setGroups(std::vector<HeadingGroup> groups) {
    m_groups = std::move(groups);
    updateGeometry();
    viewport()->update();
}

QSize JoinedHeaderView::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    if (!m_groups.empty())
        size.setHeight(2 * size.height());
    return size;
}

QRect JoinedHeaderView::upperCell(const QRect& section, int logicalIndex, QString& text) const {
    QRect cell(section.left(), section.top(), section.width(), section.height() / 2);
    for (const HeadingGroup& group : m_groups) {
        if (logicalIndex < group.first || logicalIndex > group.last)
            continue;
        const int left = sectionViewportPosition(group.first);
        const int right = sectionViewportPosition(group.last) + sectionSize(group.last);
        cell.setLeft(left);
        cell.setRight(right - 1);
        text = group.text;
    }
    return cell;
}

void JoinedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (m_groups.empty()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QString text;
    const QRect upper = upperCell(rect, logicalIndex, text);
    QStyleOptionHeader heading;
    initStyleOption(&heading);
    heading.rect = upper;
    heading.section = logicalIndex;
    heading.text = text;
    heading.textAlignment = Qt::AlignCenter;
    heading.position = QStyleOptionHeader::OnlyOneSection;
    style()->drawControl(QStyle::CE_Header, &heading, painter, this);
    QHeaderView::paintSection(painter, rect.adjusted(0, upper.height(), 0, 0), logicalIndex);
}
