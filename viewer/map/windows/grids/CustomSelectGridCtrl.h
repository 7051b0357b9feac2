#pragma once

#include <QTableView>
#include <set>

// A grid whose rows the user selects one click at a time: the grid keeps the
// set of selected row numbers (its owners take the smallest as the selected
// item) and shows it as the view's selection. A released left click on a row
// and a double click on one are handed to the subclass; the release that
// ends a double click is not a click of its own.
class CustomSelectGridCtrl : public QTableView {
    Q_OBJECT

public:
    explicit CustomSelectGridCtrl(QWidget* parent = nullptr);

    const std::set<int>& selectedRows() const { return m_selectedRows; }
    bool isSelectedRow(int row) const;
    void selectRow(int row, bool selected);
    void unselectedRow(int row);
    void unselectedRow(const std::set<int>& rows);
    // Unselects every row; nobody is told.
    void unselectAll();

protected:
    virtual void rowClicked(int row) = 0;
    virtual void rowDoubleClicked(int row) = 0;

    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showSelection();

    std::set<int> m_selectedRows;
    bool m_endingDoubleClick = false;
};
