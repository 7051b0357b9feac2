#pragma once

#include <QToolButton>

// The ribbon's application button: a flat rectangle of the accent colour
// with its caption centred on one line in the palette's highlighted-text
// colour, ending with an ellipsis when it does not fit; no image.
class CWindows10StyleApplicationButton : public QToolButton {
public:
    explicit CWindows10StyleApplicationButton(const QString& caption, QWidget* parent = nullptr);

    // The caption as drawn in a width, elided at its end when it is too long.
    QString shownCaption(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
