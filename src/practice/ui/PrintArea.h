#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace lexaroo {

// A drawing area that text is printed on, line by line, at a print position
// that moves on as it prints: the Typewriter's display. Positions are in
// the area's pixels; the area's font and text colour are used.
class PrintArea : public QWidget {
    Q_OBJECT
public:
    explicit PrintArea(QWidget* parent = nullptr);

    // Clears the area; the print position goes to the top left corner.
    void Cls();
    // Prints at the print position. With `newline` the position then goes to
    // the start of the next line; without, it moves on by the text's width.
    void Print(const QString& text, bool newline = true);

    int CurrentX() const { return x_; }
    int CurrentY() const { return y_; }
    void SetCurrentX(int x) { x_ = x; }
    void SetCurrentY(int y) { y_ = y; }
    int TextWidth(const QString& text) const;
    int TextHeight() const;

    // What has been printed since the last Cls, a line of text for each
    // printed line.
    QString Text() const { return lines_.join(QLatin1Char('\n')); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Run {
        int x;
        int y;
        QString text;
    };
    std::vector<Run> runs_;
    QStringList lines_{QString()};
    int x_ = 0;
    int y_ = 0;
};

} // namespace lexaroo
