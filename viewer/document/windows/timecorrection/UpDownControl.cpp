/*
 * Clicks on the arrows and Up or Down keys caught by an event filter all end in stepBy, which
 * reads the number from the line edit, moves it and writes it back. No number is kept here between
 * steps, so each step starts from whatever the field shows at that moment.
 */
#include "viewer/document/windows/timecorrection/UpDownControl.h"

#include "viewer/document/timecorrection/WholeNumber.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QToolButton* makeArrow(Qt::ArrowType arrow) {
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Without a focus policy of their own the arrows leave the keyboard focus where it was, so
    // typing can go on after a click.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(18);
    return button;
}

} // namespace

UpDownControl::UpDownControl(QLineEdit& buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_minimum(minimum), m_maximum(maximum),
      m_up(makeArrow(Qt::UpArrow)), m_down(makeArrow(Qt::DownArrow)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    setFixedHeight(buddy.sizeHint().height());
    m_buddy.setAlignment(Qt::AlignRight);
    m_buddy.installEventFilter(this);
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

int UpDownControl::clamped(long long value) const {
    return static_cast<int>(std::clamp<long long>(value, m_minimum, m_maximum));
}

void UpDownControl::stepBy(int steps) {
    const int current = clamped(wholeNumber(m_buddy.text().toStdString()).value_or(0));
    // The sum is made in long long, so a large step cannot overflow int before the clamp cuts it
    // to the range.
    m_buddy.setText(QString::number(clamped(static_cast<long long>(current) + steps)));
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            // True ends the event here, so the line edit does not also handle the key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
