#pragma once
#include <QColor>
#include <QWidget>

namespace lexaroo {

// Shapes drawn on a window: a disc or an oval, and a straight line of some
// thickness. They take no clicks, so whatever lies under them stays usable.
// (Rectangles, rounded or not, are plates: see LookPlate.)

// A filled oval with a border, inside its box; as a circle, the largest
// circle centred in the box.
class RoundShape : public QWidget {
    Q_OBJECT
public:
    RoundShape(QWidget* parent, bool circle, const QColor& fill, const QColor& border,
               int borderPixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool circle_;
    QColor fill_, border_;
    int borderPixels_;
};

// A straight line from one point to another, `pixels` thick with round ends.
class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(QWidget* parent, const QColor& colour, int pixels);
    // Both ends in the parent's twips; the widget covers the line.
    void SetEnds(int x1, int y1, int x2, int y2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    int pixels_;
    QPointF from_, to_; // in the widget's own pixels
};

// Makers in the designs' terms: the box or the ends in twips.
RoundShape* MakeRoundShape(QWidget* parent, const QString& name, bool circle, int left, int top,
                           int width, int height, const QColor& fill, const QColor& border,
                           int borderPixels);
LineShape* MakeLine(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2,
                    const QColor& colour, int pixels);

} // namespace lexaroo
