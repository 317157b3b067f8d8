#pragma once
#include "ScoredGameWindow.h"
#include "Services.h"

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace lexaroo {

class LineShape;
class RoundShape;
class Timer;

// Scrambled Word: the letters of each word cook in a frying pan, jumping
// about until the child presses the pan button; the word is then served with
// its letters mixed up, and the child rebuilds it letter by letter.
class frmScram : public ScoredGameWindow {
    Q_OBJECT
public:
    frmScram(GameState& state, Platform& platform, const ActivityInfo& info,
             QWidget* parent = nullptr);

    // The pan holds one tile a letter; a longer word cooks its first letters.
    static constexpr int kPanTiles = 15;

private:
    void BuildWindow();
    void BuildPan();
    void LoadEffects() override;
    void PresentWord() override;
    bool ServesAtOnce() const override { return false; }
    QWidget* FirstControl() override;
    void GameEnding() override;
    bool PreviewKey(QKeyEvent* event) override;

    void FillPan();
    void Timer1Tick();
    void MovePanTile(int index);
    void PanClick();
    void ShowScrambled(const QString& text);
    void ShowAnswer(const QString& text);
    void ShowMade(int letters) override;
    int LettersOnPan() const;

    LineShape* linHand = nullptr;
    RoundShape* shpPan = nullptr;
    QFrame* picPan = nullptr;
    std::array<QLabel*, kPanTiles> lblPan{};
    QPushButton* cmdPan = nullptr;
    QLabel* lblScram = nullptr;
    QLabel* lblWord = nullptr;
    std::unique_ptr<Timer> Timer1;

    SoundImage sndCook_;
};

} // namespace lexaroo
