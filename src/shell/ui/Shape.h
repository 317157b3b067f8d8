#pragma once
#include <QColor>
#include <QWidget>

namespace lexaroo {

// A filled shape of a window's design: a rectangle, a square centred in its
// box, an oval, or a rounded rectangle. It only draws; clicks go through to
// whatever lies behind it.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, Oval, RoundedRectangle };

    explicit Shape(QWidget* parent = nullptr, Kind kind = Kind::Rectangle,
                   const QColor& fill = Qt::white);

    Kind kind() const { return kind_; }
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor fill_;
};

// A shape with an object name, placed by its design box in twips.
Shape* MakeShape(QWidget* parent, const QString& name, Shape::Kind kind, const QColor& fill,
                 int left, int top, int width, int height);

} // namespace lexaroo
