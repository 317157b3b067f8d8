#pragma once
#include <QList>

class QPushButton;
class QWidget;

namespace lexaroo {

// The buttons of a window whose play comes in rounds (a puzzle, a game of
// Word Order). New starts a round. While it runs the Exit button reads
// "&Stop" and stops it; between rounds it reads "&Exit" and closes the
// window. Print, where there is one, is on once a round has started; the
// buttons only a running round uses (Check Word, Hint...) are on while it
// runs and off after it. The window makes and places the buttons and says
// what its own New, Stop and Exit do; this keeps them in step.
class RoundButtons {
public:
    // How New waits while a round runs and is offered after it.
    enum class NewButton {
        Disabled,        // off during a round, on after it
        DisabledFocused, // the same, and it takes the focus when a round stops
        HiddenFocused,   // hidden during a round, shown with the focus after it
    };

    RoundButtons() = default;
    RoundButtons(QPushButton* newRound, QPushButton* exit, NewButton newButton,
                 QPushButton* print = nullptr, QList<QWidget*> roundOnly = {});

    // A round runs: the Exit button stops it.
    bool Running() const { return running_; }
    void Start();
    void Stop();

private:
    void EnableRoundButtons(bool on);

    QPushButton* new_ = nullptr;
    QPushButton* exit_ = nullptr;
    NewButton newButton_ = NewButton::Disabled;
    QPushButton* print_ = nullptr;
    QList<QWidget*> roundOnly_;
    bool running_ = false;
};

} // namespace lexaroo
