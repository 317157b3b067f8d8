/*
 * A push button that can paint a shared SVG renderer stretched over its whole rectangle, with the
 * caption centred on top in the palette's button-text colour; without a renderer it paints as a
 * plain button. SetColors changes only the button's own palette, so it can be called before or
 * after a picture is set.
 */
#include "KeyButton.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace lexaroo {

KeyButton::KeyButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // The keys only show what to press; typing stays with the display.
    setFocusPolicy(Qt::NoFocus);
}

void KeyButton::SetPicture(QSvgRenderer* picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    update();
}

void KeyButton::SetColors(const QColor& caption, std::optional<QColor> face)
{
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, caption);
    // Without a face colour, the application palette's button colour for this widget is put back,
    // which undoes an earlier face.
    pal.setColor(QPalette::Button, face ? *face : QApplication::palette(this).color(QPalette::Button));
    setPalette(pal);
}

void KeyButton::paintEvent(QPaintEvent* event)
{
    if (!picture_) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    picture_->render(&painter, QRectF(rect()));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace lexaroo
