#include "PrintArea.h"

#include <QFontMetrics>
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
    lines_ = QStringList{QString()};
    x_ = y_ = 0;
    update();
}

void PrintArea::Print(const QString& text, bool newline)
{
    const int width = TextWidth(text);
    if (!text.isEmpty()) {
        runs_.push_back({x_, y_, text});
        update(x_, y_, width, TextHeight());
    }
    lines_.last() += text;
    if (newline) {
        x_ = 0;
        y_ += TextHeight();
        lines_.append(QString());
    } else {
        x_ += width;
    }
}

int PrintArea::TextWidth(const QString& text) const { return fontMetrics().horizontalAdvance(text); }

int PrintArea::TextHeight() const { return fontMetrics().height(); }

void PrintArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int ascent = fontMetrics().ascent();
    for (const Run& run : runs_)
        painter.drawText(run.x, run.y + ascent, run.text);
}

} // namespace lexaroo
