#pragma once
#include <QString>
#include <QWidget>
#include <vector>

namespace lexaroo {

// A drawing area that text is printed on, line by line, at a print position
// that moves on as it prints: the Typewriter's display. Positions are in
// the area's pixels, with fractions: a character printed on its own after
// another lands where it would stand in a line printed at once, so typed
// characters stay under the text they copy. The area's font and text colour
// are used.
class PrintArea : public QWidget {
    Q_OBJECT
public:
    explicit PrintArea(QWidget* parent = nullptr);

    // Clears the area; the print position goes to the top left corner.
    void Cls();
    // Prints at the print position. With `newline` the position then goes to
    // the start of the next line; without, it moves on by the text's width.
    void Print(const QString& text, bool newline = true);

    int CurrentY() const { return y_; }
    void SetCurrentX(qreal x) { x_ = x; }
    void SetCurrentY(int y) { y_ = y; }
    // The advance of the text in the area's font, as it is laid out when
    // printed: with fractions, never rounded.
    qreal TextWidth(const QString& text) const;
    // Lines stay whole pixels apart.
    int TextHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Run {
        qreal x;
        int y; // top
        QString text;
    };
    std::vector<Run> runs_;
    qreal x_ = 0;
    int y_ = 0;
};

} // namespace lexaroo
