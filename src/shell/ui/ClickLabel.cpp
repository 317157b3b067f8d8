#include "ClickLabel.h"

#include "Looks.h"
#include "UiKit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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

// Drawn as a label without a focus policy draws its plain text. A label
// that can take the focus would lay its text out as a document instead,
// which sets a letter lower and, in the taller reading letters, cuts it at
// its foot: the square with the Tab stop would not look like the others.
void ClickLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int air = indent();
    if (air < 0 && frameWidth() != 0) // no indent, but a frame: half an x
        air = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (air > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + air);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - air);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + air);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - air);
    }
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, area, int(align) | Qt::TextForceLeftToRight, option.palette,
                          isEnabled(), text(), foregroundRole());
    if (hasFocus())
        PaintFocusRing(painter, rect());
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
