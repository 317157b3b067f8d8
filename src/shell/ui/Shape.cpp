/*
 * Draws a filled shape of one of four kinds, with no outline, and makes one with an object name,
 * placed by its design box in twips. The widget lets the mouse pass through, so clicks reach
 * whatever lies beneath it.
 */
#include "Shape.h"

#include "UiKit.h"

#include <QPainter>
#include <algorithm>

namespace lexaroo {

Shape::Shape(QWidget* parent, Kind kind, const QColor& fill)
    : QWidget(parent), kind_(kind), fill_(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Antialiasing is on only for the oval and the rounded rectangle, so the edges of a rectangle
    // or square stay sharp on the pixel grid.
    p.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Rectangle && kind_ != Kind::Square);
    QRectF box(rect());
    if (kind_ == Kind::Square) {
        const double side = std::min(box.width(), box.height());
        // For example, a 100 x 60 box gives a 60-pixel square starting 20 pixels from the left.
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    p.setBrush(fill_);
    p.setPen(Qt::NoPen);
    switch (kind_) {
    case Kind::Rectangle:
    case Kind::Square:
        p.drawRect(box);
        break;
    case Kind::Oval:
        p.drawEllipse(box);
        break;
    case Kind::RoundedRectangle: {
        // The corner radius is a sixth of the shorter side; for example, a 60-pixel-high box gets
        // 10-pixel corners.
        const double radius = std::min(box.width(), box.height()) / 6;
        p.drawRoundedRect(box, radius, radius);
        break;
    }
    }
}

Shape* MakeShape(QWidget* parent, const QString& name, Shape::Kind kind, const QColor& fill,
                 int left, int top, int width, int height)
{
    auto* shape = new Shape(parent, kind, fill);
    shape->setObjectName(name);
    PlaceTwips(shape, left, top, width, height);
    return shape;
}

} // namespace lexaroo
