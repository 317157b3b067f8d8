#include "ClickLabel.h"

#include "UiKit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lexaroo {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    const bool inside = rect().contains(event->position().toPoint());
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    if (wasPressed && inside)
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain && !event->isAutoRepeat()) {
            event->accept();
            emit clicked();
            return;
        }
        break;
    default: break;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Two pixels of black round two of white: one of them contrasts with
    // whatever colour the label has.
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(2, 2, -2, -2);
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(inner);
    painter.fillPath(ring, Qt::black);
    QPainterPath innerRing;
    innerRing.addRect(inner);
    innerRing.addRect(inner.adjusted(2, 2, -2, -2));
    painter.fillPath(innerRing, Qt::white);
}

ClickLabel* MakeClickLabel(QWidget* parent, const QString& name, const QString& text, int left,
                           int top, int width, int height)
{
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setText(text);
    PlaceTwips(label, left, top, width, height);
    return label;
}

} // namespace lexaroo
