#pragma once

#include "chartbridge/ChartTypes.h"

#include <qcustomplot.h>
#include <vector>

// A contour data set drawn as filled bands: each cell of four neighbouring
// points is split into two triangles, and the part of a triangle where the
// (linearly interpolated) value lies within a band takes the band's colour.
// Cells that touch a point without data stay empty.
class ContourPlottable : public QCPAbstractPlottable {
public:
    ContourPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, chart::ContourData data,
                     std::vector<chart::PackedColor> bandColors, double step);

    double selectTest(const QPointF& pos, bool onlySelectable,
                      QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange,
                         QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;
    // The smallest and largest value with data (both 0 without any).
    QCPRange dataRange() const;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    bool hasData(std::size_t cell) const;
    QCPRange rangeOf(const std::vector<float>& numbers) const;
    void fillCell(QCPPainter* painter, std::size_t row, std::size_t column) const;
    void fillTriangle(QCPPainter* painter, std::size_t a, std::size_t b, std::size_t c) const;

    chart::ContourData m_data;
    std::vector<chart::PackedColor> m_band_colors;
    double m_step;
    double m_origin;
};
