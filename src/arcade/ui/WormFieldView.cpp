#include "WormFieldView.h"

#include "Pictures.h"
#include "UiKit.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace lexaroo {

namespace {
QPixmap RenderCellPicture(const QString& path, QSize cell, double pixelRatio)
{
    QPixmap picture(cell * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    // Opaque, so copying it into a cell replaces whatever was drawn there.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    QSvgRenderer(path).render(&painter, QRectF(QPointF(0, 0), QSizeF(cell)));
    return picture;
}
} // namespace

WormFieldView::WormFieldView(QWidget* parent, const WormField& field, const QFont& letterFont)
    : QWidget(parent), field_(field), letterFont_(letterFont)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void WormFieldView::LayOut()
{
    cells_ = LayOutCells(width(), height());
    const QSize cell(cells_.width, cells_.height);
    const double ratio = devicePixelRatioF();
    picWorm_ = RenderCellPicture(PicturePath(QStringLiteral("worm-head")), cell, ratio);
    picBody_ = RenderCellPicture(PicturePath(QStringLiteral("worm-body")), cell, ratio);
}

void WormFieldView::DrawCells(std::initializer_list<Cell> cells)
{
    QRegion region;
    for (Cell cell : cells)
        region += cells_.Rect(cell);
    repaint(region);
}

void WormFieldView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    painter.setFont(letterFont_);
    painter.setPen(Qt::white);
    for (int row = 0; row < kFieldRows; ++row)
        for (int column = 0; column < kFieldColumns; ++column)
            if (event->region().intersects(cells_.Rect({row, column})))
                DrawCell(painter, {row, column});
}

void WormFieldView::DrawCell(QPainter& painter, Cell cell)
{
    const QRect box = cells_.Rect(cell);
    const int value = field_.At(cell);
    if (value == kCellHead) {
        painter.drawPixmap(box.topLeft(), picWorm_);
    } else if (value == kCellBody) {
        painter.drawPixmap(box.topLeft(), picBody_);
    } else if (value > kCellBody) {
        // Centred by its own width, its top at the cell's top; raised a
        // little where the font is taller than the cell, so a tail (g, y)
        // still fits. Kept inside its cell, so a cell looks the same however
        // much is repainted.
        const QString letter(QChar(static_cast<char16_t>(value)));
        const QFontMetrics metrics(letterFont_);
        const int baseline = std::min(metrics.ascent(), box.height() - metrics.descent());
        painter.save();
        painter.setClipRect(box);
        painter.drawText(box.left() + (box.width() - metrics.horizontalAdvance(letter)) / 2,
                         box.top() + baseline, letter);
        painter.restore();
    }
}

void WormFieldView::keyPressEvent(QKeyEvent* event)
{
    emit keyPressed(event->key());
    event->accept();
}

} // namespace lexaroo
