#pragma once

#include "setupdialogs/widgets/controls/PixelGeometry.h"

#include <QWidget>
#include <string>

class AdjustedHeaderCtrl;

// One row of a property list: a title on the left, an input control on the
// right with a tooltip. The list gives all its rows one title width.
class AdjustedElementCtrl : public QWidget {
public:
    ~AdjustedElementCtrl() override;

    // Title plus control width, and the taller of the two.
    PixelSize GetExtent() const;
    // The title's area: its text on one line with s_title_text_x on each
    // side, and 4 more in height.
    PixelSize GetTitleExtent() const;
    // The title text on one line, as the list measures it.
    PixelSize GetTitleTextExtent() const;
    virtual PixelSize GetCtrlExtent() const = 0;

    // The least width of the title area.
    void SetTitleWidth(int width);
    void setTooltip(const std::string& text);
    void setVisibility(bool visible) { setVisible(visible); }

    const std::string& getTitle() const { return m_title; }
    AdjustedHeaderCtrl* getHeader() const { return m_header; }

protected:
    AdjustedElementCtrl(std::string title, std::string tooltip);

    // The concrete row's control, made by its constructor as a child of the
    // row.
    void setInnerControl(QWidget* control);
    QWidget* innerControl() const { return m_control; }

    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();

    std::string m_title;
    std::string m_tooltip;
    AdjustedHeaderCtrl* m_header;
    QWidget* m_control = nullptr;
    int m_titleWidth = 0;
};
