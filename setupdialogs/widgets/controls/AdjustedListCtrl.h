#pragma once

#include "setupdialogs/widgets/controls/CScrollHelper.h"
#include "setupdialogs/widgets/controls/ColumnLayout.h"

#include <QAbstractScrollArea>
#include <cstddef>
#include <vector>

class AdjustedElementCtrl;
class QScrollBar;

// A scrolling list of adjusted element rows laid out in as many columns as
// its width holds, with one title width and one row height for all, so that
// titles and controls line up. The layout waits for the next paint after a
// resize or setUpdateLayout; scrolling is the scroll helper's.
class AdjustedListCtrl : public QAbstractScrollArea {
public:
    explicit AdjustedListCtrl(QWidget* parent = nullptr);
    ~AdjustedListCtrl() override;

    // Appends the row and takes it over; no relayout is asked for.
    void AddElement(AdjustedElementCtrl* row);
    // Takes the row out, which goes back to the caller; with relayout, does
    // what a resize does. Throws std::out_of_range "invalid vector subscript"
    // for an index beyond the rows.
    void RemoveElement(std::size_t index, bool relayout);
    AdjustedElementCtrl* GetElement(std::size_t index) const;
    std::size_t GetNElements() const { return m_rows.size(); }

    // The common sizes over the visible rows.
    CommonRowSizes getSizes() const;

    void setUpdateLayout() { m_needResize = true; }
    void setNeedResize(bool needResize) { m_needResize = needResize; }
    // The display size last given to the scroll helper.
    const PixelSize& getIdealSize() const { return m_idealSize; }
    const CScrollHelper& getScrollHelper() const { return m_scroll; }

    // Lays the rows out when a relayout is pending, as the paint does.
    void layoutIfNeeded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    AdjustedElementCtrl* rowAt(std::size_t index) const;
    void resized();
    void updateScrollInfo();
    void layoutRows();
    void showScrollBars();
    void onBarAction(ScrollAxis axis, QScrollBar* bar, int action);

    std::vector<AdjustedElementCtrl*> m_rows;
    QWidget* m_content; // the rows' parent, placed at minus the scroll position
    bool m_needResize = false;
    CScrollHelper m_scroll;
    PixelSize m_idealSize;
};
