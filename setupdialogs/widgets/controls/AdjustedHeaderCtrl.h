#pragma once

#include "setupdialogs/widgets/controls/PixelGeometry.h"

#include <QWidget>
#include <string>

// The title of an adjusted element, drawn as a header section; also used
// alone as a section header.
class AdjustedHeaderCtrl : public QWidget {
public:
    explicit AdjustedHeaderCtrl(std::string text, QWidget* parent = nullptr);

    const std::string& getText() const { return m_text; }
    // The text on one line in the widget's font, without margin.
    PixelSize GetExtent() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_text;
};
