/*
 * Draws a bordered oval or circle and a straight line with round ends, as widgets that take
 * neither clicks nor focus. Both are built from twip measurements. A LineShape gets its geometry
 * from SetEnds, which sizes the widget to cover both ends and keeps them relative to it, so
 * paintEvent draws within its own rect. MakeLine calls SetEnds right after construction.
 */
#include "Shapes.h"

#include "UiKit.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lexaroo {

namespace {
void Decorative(QWidget* w)
{
    // The shape takes no mouse events and no focus, so clicks fall through to what lies beneath
    // and tabbing skips it.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
}
} // namespace

RoundShape::RoundShape(QWidget* parent, bool circle, const QColor& fill, const QColor& border,
                       int borderPixels)
    : QWidget(parent), circle_(circle), fill_(fill), border_(border), borderPixels_(borderPixels)
{
    Decorative(this);
}

void RoundShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF box = rect();
    if (circle_) {
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // The border lies inside the box, as the design measures it.
    const double half = borderPixels_ / 2.0;
    // A pen strokes along the outline's centre, so moving the outline in by half the pen keeps the
    // whole border inside the box; a 4-pixel border moves it in by 2.
    box.adjust(half, half, -half, -half);
    p.setBrush(fill_);
    if (borderPixels_ > 0)
        p.setPen(QPen(border_, borderPixels_));
    else
        p.setPen(Qt::NoPen);
    p.drawEllipse(box);
}

LineShape::LineShape(QWidget* parent, const QColor& colour, int pixels)
    : QWidget(parent), colour_(colour), pixels_(std::max(1, pixels))
{
    Decorative(this);
}

void LineShape::SetEnds(int x1, int y1, int x2, int y2)
{
    // The twips are divided by 15.0 rather than passed through Twips, so fractions of a pixel
    // survive.
    const QPointF a(x1 / 15.0, y1 / 15.0), b(x2 / 15.0, y2 / 15.0);
    // Room for the thickness and the round ends around both points.
    const double margin = pixels_ / 2.0 + 1;
    // For example, a 3-pixel line from (0,0) to (150,0) twips runs from (0,0) to (10,0) pixels,
    // with a margin of 2.5. toAlignedRect widens the box to (-3,-3), 16 wide and 6 high.
    const QRect box = QRectF(QPointF(std::min(a.x(), b.x()) - margin, std::min(a.y(), b.y()) - margin),
                             QPointF(std::max(a.x(), b.x()) + margin, std::max(a.y(), b.y()) + margin))
                          .toAlignedRect();
    setGeometry(box);
    // The ends are shifted by the box's corner into the widget's own pixels; in the example, from_
    // becomes (3,3).
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Smooth edges for a slanting line; one along an axis stays sharp.
    p.setRenderHint(QPainter::Antialiasing, from_.x() != to_.x() && from_.y() != to_.y());
    p.setPen(QPen(colour_, pixels_, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from_, to_);
}

RoundShape* MakeRoundShape(QWidget* parent, const QString& name, bool circle, int left, int top,
                           int width, int height, const QColor& fill, const QColor& border,
                           int borderPixels)
{
    auto* shape = new RoundShape(parent, circle, fill, border, borderPixels);
    shape->setObjectName(name);
    PlaceTwips(shape, left, top, width, height);
    return shape;
}

LineShape* MakeLine(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2,
                    const QColor& colour, int pixels)
{
    auto* line = new LineShape(parent, colour, pixels);
    line->setObjectName(name);
    // SetEnds sets the geometry itself, so no PlaceTwips is needed here.
    line->SetEnds(x1, y1, x2, y2);
    return line;
}

} // namespace lexaroo
