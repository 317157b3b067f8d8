#pragma once
#include "GameState.h"
#include "Platform.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lexaroo {

// The options a parent sets for the whole program: whether the computer
// voice says the words that have no recording, and which voice; the window
// size and the letters a child reads; the folder of the children's
// progress. OK keeps
// them in the state and the options file; Cancel leaves both as they were.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    frmOptions(GameState& state, Platform& platform, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Load();
    void ShowVoiceChoice();
    QString ChosenVoiceName() const;
    void TryVoice();
    void ChangeFolderClick();
    void ShowProgressFolder();
    void Keep();

    GameState& state_;
    Platform& platform_;
    std::array<QRadioButton*, 2> optVoice_{};
    QLabel* lblVoice_ = nullptr;
    QComboBox* cboVoice_ = nullptr;
    QLabel* lblTry_ = nullptr;
    QLineEdit* txtTry_ = nullptr;
    QPushButton* cmdTry_ = nullptr;
    QComboBox* cboScale_ = nullptr;
    QComboBox* cboLetters_ = nullptr;
    QLineEdit* txtProgressFolder_ = nullptr;
    QPushButton* cmdDefaultFolder_ = nullptr;
    // The folder chosen in this window, kept only by OK; empty: the default.
    QString progressFolder_;
};

// Shows the options modally over `parent` and returns when they are closed.
void ShowOptions(GameState& state, Platform& platform, QWidget* parent = nullptr);

} // namespace lexaroo
