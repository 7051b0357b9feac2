/*
 * Lays out a row as a header beside a control that the derived class supplies. The header exists
 * from construction, but the control arrives later through setInnerControl(), so m_control may be
 * null until then. A resize, a new title width and a new control all lead to placeChildren(),
 * which works out both rectangles afresh from the row's current size.
 */
#include "setupdialogs/widgets/controls/AdjustedElementCtrl.h"

#include "setupdialogs/widgets/controls/AdjustedHeaderCtrl.h"
#include "setupdialogs/widgets/controls/RowGeometry.h"

#include <QRect>
#include <algorithm>

namespace {

QRect toQRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace

// The header is built from m_title because title has already been moved from. This relies on
// m_title being declared before m_header.
AdjustedElementCtrl::AdjustedElementCtrl(std::string title, std::string tooltip)
    : m_title(std::move(title)), m_tooltip(std::move(tooltip)),
      m_header(new AdjustedHeaderCtrl(m_title, this)) {}

// The header is a Qt child of the row, as the control is meant to be, so the QWidget destructor
// deletes them.
AdjustedElementCtrl::~AdjustedElementCtrl() = default;

PixelSize AdjustedElementCtrl::GetExtent() const {
    const PixelSize title = GetTitleExtent();
    const PixelSize control = GetCtrlExtent();
    return {title.cx + control.cx, std::max(title.cy, control.cy)};
}

PixelSize AdjustedElementCtrl::GetTitleExtent() const {
    return titleExtent(GetTitleTextExtent());
}

PixelSize AdjustedElementCtrl::GetTitleTextExtent() const {
    return m_header->GetExtent();
}

void AdjustedElementCtrl::SetTitleWidth(int width) {
    m_titleWidth = width;
    placeChildren();
}

void AdjustedElementCtrl::setTooltip(const std::string& text) {
    m_tooltip = text;
    if (m_control != nullptr) {
        m_control->setToolTip(QString::fromStdString(m_tooltip));
    }
}

void AdjustedElementCtrl::setInnerControl(QWidget* control) {
    m_control = control;
    // The tooltip given at construction had no control to go to, so it is applied now.
    setTooltip(m_tooltip);
    placeChildren();
}

void AdjustedElementCtrl::resizeEvent(QResizeEvent*) {
    placeChildren();
}

void AdjustedElementCtrl::placeChildren() {
    const RowGeometry geometry =
        rowGeometry(width(), height(), GetTitleTextExtent().cx, m_titleWidth);
    m_header->setGeometry(toQRect(geometry.title));
    if (m_control != nullptr) {
        m_control->setGeometry(toQRect(geometry.control));
    }
}
