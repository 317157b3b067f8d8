#pragma once
#include <QWidget>

class QToolButton;

namespace lexaroo {

// A spin control: two arrows side by side. The left arrow steps down, the
// right one up; holding an arrow repeats its step. It never takes the
// keyboard focus, so typed keys keep going to the game.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    // The arrows are named after the control: `name` + "Down" and "Up".
    SpinButton(QWidget* parent, const QString& name);

    // What a screen reader calls the two arrows.
    void SetSpokenNames(const QString& down, const QString& up);

signals:
    void SpinDown();
    void SpinUp();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* down_;
    QToolButton* up_;
};

} // namespace lexaroo
