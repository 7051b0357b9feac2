#pragma once

#include <QHeaderView>
#include <QString>
#include <vector>

// Adjacent columns joined under one heading in an upper heading row.
struct HeadingGroup {
    int first;
    int last;
    QString text;
};

// A horizontal heading of one row, or of two rows when groups are set: the
// upper row shows each group's text once across its columns (and an empty
// cell over every other column), the lower row the columns' own headings.
class JoinedHeaderView : public QHeaderView {
    Q_OBJECT

public:
    explicit JoinedHeaderView(QWidget* parent = nullptr);

    void setGroups(std::vector<HeadingGroup> groups);
    const std::vector<HeadingGroup>& groups() const { return m_groups; }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    // The upper row's cell over the column: its group's or its own.
    QRect upperCell(const QRect& section, int logicalIndex, QString& text) const;

    std::vector<HeadingGroup> m_groups;
};
