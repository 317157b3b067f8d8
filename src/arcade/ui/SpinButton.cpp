#include "SpinButton.h"

#include <QToolButton>

namespace lexaroo {

namespace {
QToolButton* MakeArrow(QWidget* parent, const QString& name, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

SpinButton::SpinButton(QWidget* parent, const QString& name)
    : QWidget(parent),
      down_(MakeArrow(this, name + QStringLiteral("Down"), Qt::LeftArrow)),
      up_(MakeArrow(this, name + QStringLiteral("Up"), Qt::RightArrow))
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    connect(down_, &QToolButton::clicked, this, &SpinButton::SpinDown);
    connect(up_, &QToolButton::clicked, this, &SpinButton::SpinUp);
}

void SpinButton::SetSpokenNames(const QString& down, const QString& up)
{
    down_->setAccessibleName(down);
    up_->setAccessibleName(up);
}

void SpinButton::resizeEvent(QResizeEvent*)
{
    const int half = width() / 2;
    down_->setGeometry(0, 0, half, height());
    up_->setGeometry(half, 0, width() - half, height());
}

} // namespace lexaroo
