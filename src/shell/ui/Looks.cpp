/*
 * Builds the screens' shared looks, mostly as Qt style sheets whose colours are written as
 * "rgb(r,g,b)" text. Grid cells use the palette and frame settings instead, and the focus ring is
 * painted by hand. The rules for a plate and a panel name their own widget, so their fill and
 * border stay off the controls inside them. Each call replaces the widget's whole style sheet, so
 * two of these looks on one widget do not add up: the last one wins.
 */
#include "Looks.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace lexaroo {

namespace {
// Only red, green and blue go into the text, so any alpha in the colour is dropped.
QString Rgb(const QColor& c) { return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// A frame's rules name it, so its look never leaks into the controls it holds.
QString Scoped(const QFrame* frame, const QString& rules)
{
    // The object name is read now, so the frame must be named before its look is set.
    return QStringLiteral("QFrame#%1 { %2 }").arg(frame->objectName(), rules);
}
} // namespace

void LookCaption(QWidget* label, const QColor& text)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Rgb(text)));
}

void LookBox(QWidget* label, const QColor& text, const QColor& background)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid %3;")
                             .arg(Rgb(text), Rgb(background), Rgb(QBColor(0))));
}

void LookTitle(QWidget* label, const QColor& text, const QColor& background)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(Rgb(text), Rgb(background)));
}

void LookFrameCaption(QGroupBox* frame, const QColor& text)
{
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(Rgb(text)));
}

void LookPanel(QGroupBox* frame, const QColor& fill, const QColor& caption)
{
    frame->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { background-color: %2; border: 2px groove %3;"
                       " margin-top: 0px; padding-top: 0px; }"
                       "QGroupBox#%1::title { color: %4; subcontrol-origin: padding;"
                       " subcontrol-position: top center; padding-top: 3px; }")
            .arg(frame->objectName(), Rgb(fill), Rgb(QBColor(7)), Rgb(caption)));
}

void LookCell(QLabel* cell, const QColor& text, const QColor& background, bool border)
{
    // The cell's own copy of the palette is changed, and autoFillBackground makes the Window
    // colour actually paint behind the text.
    QPalette pal = cell->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    // A one-pixel panel edge is drawn in the light and dark colours: both
    // black, it is a plain border that keeps its colour whatever the text's.
    pal.setColor(QPalette::Light, QBColor(0));
    pal.setColor(QPalette::Dark, QBColor(0));
    cell->setPalette(pal);
    cell->setAutoFillBackground(true);
    // A sunken Panel one pixel wide draws its edge from the Light and Dark colours, both set to
    // black above.
    cell->setFrameStyle(border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    cell->setLineWidth(1);
}

void LookPlate(QFrame* plate, const QColor& fill, const QColor& border, int borderPixels,
               int radiusPixels)
{
    plate->setStyleSheet(Scoped(plate, QStringLiteral("background: %1; border: %2px solid %3; border-radius: %4px;")
                                           .arg(Rgb(fill))
                                           .arg(borderPixels)
                                           .arg(Rgb(border))
                                           .arg(radiusPixels)));
}

void PaintFocusRing(QPainter& painter, const QRect& outer)
{
    // Saving keeps the caller's pen and brush for whatever it paints after the ring.
    painter.save();
    painter.setPen(Qt::NoPen);
    // A path holding two nested rectangles is filled by the odd-even rule, so only the band
    // between them is painted. In a 20 by 20 rect, black covers the outer two pixels on each side
    // and white the next two inward.
    const QRect inner = outer.adjusted(2, 2, -2, -2);
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(inner);
    painter.fillPath(ring, Qt::black);
    QPainterPath innerRing;
    innerRing.addRect(inner);
    innerRing.addRect(inner.adjusted(2, 2, -2, -2));
    painter.fillPath(innerRing, Qt::white);
    painter.restore();
}

} // namespace lexaroo
