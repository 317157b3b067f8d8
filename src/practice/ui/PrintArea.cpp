#include "PrintArea.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

namespace lexaroo {

PrintArea::PrintArea(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    // Keys typed here are the child's typing: the area takes the focus.
    setFocusPolicy(Qt::StrongFocus);
}

void PrintArea::Cls()
{
    runs_.clear();
    x_ = 0;
    y_ = 0;
    update();
}

void PrintArea::Print(const QString& text, bool newline)
{
    const qreal width = TextWidth(text);
    if (!text.isEmpty()) {
        runs_.push_back({x_, y_, text});
        update(QRectF(x_, y_, width, TextHeight()).toAlignedRect());
    }
    if (newline) {
        x_ = 0;
        y_ += TextHeight();
    } else {
        x_ += width;
    }
}

// The fractional advances the painter places each glyph by: a character
// printed on its own then lands where it stands in a line printed at once.
qreal PrintArea::TextWidth(const QString& text) const
{
    return QFontMetricsF(font(), this).horizontalAdvance(text);
}

int PrintArea::TextHeight() const { return fontMetrics().height(); }

void PrintArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int ascent = fontMetrics().ascent();
    for (const Run& run : runs_)
        painter.drawText(QPointF(run.x, run.y + ascent), run.text);
}

} // namespace lexaroo
