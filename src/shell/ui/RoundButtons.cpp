#include "RoundButtons.h"

#include <QPushButton>

namespace lexaroo {

RoundButtons::RoundButtons(QPushButton* newRound, QPushButton* exit, NewButton newButton,
                           QPushButton* print, QList<QWidget*> roundOnly)
    : new_(newRound), exit_(exit), newButton_(newButton), print_(print),
      roundOnly_(std::move(roundOnly))
{
}

void RoundButtons::Start()
{
    running_ = true;
    exit_->setText(QStringLiteral("&Stop"));
    // New goes first: when it has the focus, it hands it on to a button
    // that was on before the round.
    if (newButton_ == NewButton::HiddenFocused)
        new_->hide();
    else
        new_->setEnabled(false);
    if (print_)
        print_->setEnabled(true);
    EnableRoundButtons(true);
}

void RoundButtons::Stop()
{
    running_ = false;
    EnableRoundButtons(false);
    if (newButton_ == NewButton::HiddenFocused)
        new_->show();
    else
        new_->setEnabled(true);
    // The button that had the focus may be off now: offer the next round.
    if (newButton_ != NewButton::Disabled)
        new_->setFocus();
    exit_->setText(QStringLiteral("&Exit"));
}

void RoundButtons::EnableRoundButtons(bool on)
{
    for (QWidget* button : roundOnly_)
        button->setEnabled(on);
}

} // namespace lexaroo
