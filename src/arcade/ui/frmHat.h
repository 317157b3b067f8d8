#pragma once
#include "ScoredGameWindow.h"
#include "Services.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lexaroo {

class FlashPanel;

// Magic Hat: each word comes out of a magician's hat for a moment, in a
// puff of cloud, and must then be spelled from memory with the tiles or the
// keyboard. Another look, like a wrong letter, costs a penalty.
class frmHat : public ScoredGameWindow {
    Q_OBJECT
public:
    frmHat(GameState& state, Platform& platform, const ActivityInfo& info,
           QWidget* parent = nullptr);

private:
    void BuildWindow();
    void BuildHat();
    void BuildPanel();
    void LoadEffects() override;
    void Opened() override;
    void PresentWord() override;
    QWidget* FirstControl() override;
    void WordFinishing() override;
    void ShowMade(int letters) override;
    void FlashWordClick();
    void Puff();
    void SayWordClick(int index);
    void ShowWord(const QString& text);

    std::array<QWidget*, 5> shpCloud{};
    QLabel* lblWord = nullptr;
    FlashPanel* flash_ = nullptr;
    QPushButton* cmdFlash = nullptr;
    QGroupBox* Frame4 = nullptr;
    std::array<QRadioButton*, 2> optSay{};

    WordSound sound_;
    SoundImage sndPoof_;
};

} // namespace lexaroo
