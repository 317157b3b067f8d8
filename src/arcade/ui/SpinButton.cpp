/*
 * Builds a two-arrow spin control. Each arrow is an auto-repeating tool button that never takes
 * the focus, and its clicks are forwarded as the control's SpinDown or SpinUp signals. The control
 * itself takes Tab focus and turns arrow keys into the same signals. While it has the focus, a
 * ring that lets clicks through is shown over both arrows. resizeEvent keeps the arrows splitting
 * the width and the ring covering the whole control.
 */
#include "SpinButton.h"

#include "Looks.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

namespace lexaroo {

namespace {
QToolButton* MakeArrow(QWidget* parent, const QString& name, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // Holding the arrow emits clicked again and again, so the step repeats.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The focus ring, over the arrows and letting every click through to them.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent)
    {
        // Clicks pass through the ring to the arrows beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintFocusRing(painter, rect());
    }
};
} // namespace

SpinButton::SpinButton(QWidget* parent, const QString& name)
    : QWidget(parent),
      down_(MakeArrow(this, name + QStringLiteral("Down"), Qt::LeftArrow)),
      up_(MakeArrow(this, name + QStringLiteral("Up"), Qt::RightArrow)),
      ring_(new FocusRing(this))
{
    setObjectName(name);
    setFocusPolicy(Qt::TabFocus);
    connect(down_, &QToolButton::clicked, this, &SpinButton::SpinDown);
    connect(up_, &QToolButton::clicked, this, &SpinButton::SpinUp);
}

void SpinButton::SetSpokenNames(const QString& whole, const QString& down, const QString& up)
{
    setAccessibleName(whole);
    down_->setAccessibleName(down);
    up_->setAccessibleName(up);
}

void SpinButton::resizeEvent(QResizeEvent*)
{
    // With an odd width the up arrow takes the spare pixel: a width of 31 gives 15 and 16.
    const int half = width() / 2;
    down_->setGeometry(0, 0, half, height());
    up_->setGeometry(half, 0, width() - half, height());
    ring_->setGeometry(rect());
}

void SpinButton::keyPressEvent(QKeyEvent* event)
{
    // The keypad modifier is masked off so keypad arrows work too. Any other modifier sends the
    // key on to QWidget.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right: emit SpinUp(); return;
        case Qt::Key_Down:
        case Qt::Key_Left: emit SpinDown(); return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}

void SpinButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Raised so the ring is drawn above both arrows.
    ring_->raise();
    ring_->show();
}

void SpinButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    ring_->hide();
}

} // namespace lexaroo
