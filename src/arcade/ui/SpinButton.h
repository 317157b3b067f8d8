#pragma once
#include <QWidget>

class QToolButton;

namespace lexaroo {

// A spin control: two arrows side by side. The left arrow steps down, the
// right one up; holding an arrow repeats its step. A click on an arrow never
// takes the keyboard focus, so typed keys keep going to the game; Tab does
// come to the control, where Up and Right step up, Down and Left step down,
// and a ring shows it has the focus.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    // The arrows are named after the control: `name` + "Down" and "Up".
    SpinButton(QWidget* parent, const QString& name);

    // What a screen reader calls the control and its two arrows.
    void SetSpokenNames(const QString& whole, const QString& down, const QString& up);

signals:
    void SpinDown();
    void SpinUp();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QToolButton* down_;
    QToolButton* up_;
    QWidget* ring_; // drawn over the arrows while the control has the focus
};

} // namespace lexaroo
