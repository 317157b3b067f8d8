#pragma once
#include "ScoredGameWindow.h"
#include "Services.h"

#include <array>

class QLabel;
class QSvgWidget;

namespace lexaroo {

class LineShape;

// Alien Return: the child guesses the letters of a hidden word to send an
// alien ship home. A letter in the word rises to the ship and is uncovered
// wherever it stands; a letter not in it is shot by the ship's laser and
// joins the wrong letters. The whole word uncovered sends the ship off; the
// fifth wrong letter loses it.
class frmAlien : public ScoredGameWindow {
    Q_OBJECT
public:
    frmAlien(GameState& state, Platform& platform, const ActivityInfo& info,
             QWidget* parent = nullptr);

    // Wrong letters that lose the ship, one box each.
    static constexpr int kMaxWrong = RulesOf(ScoredGame::AlienReturn).missAt;

private:
    void BuildWindow();
    void BuildPanel();
    void LoadEffects() override;
    void PresentWord() override;
    QWidget* FirstControl() override;
    void LetterEntry(int tile, int typedChar) override;

    void RightLetter(const EntryResult& guess);
    void WrongLetter(int code, WordEnd end);
    void RiseToShip();
    void FlyAway();
    void PlaceShip(int top);
    void PlaceDisplay(int top);
    void ShowWord(const QString& text);

    QSvgWidget* imgShip = nullptr;
    QLabel* lblWord = nullptr;
    QLabel* lblDisplay = nullptr;
    LineShape* linLaser = nullptr;
    QSvgWidget* imgLaser = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, kMaxWrong> lblGuess{};

    int shipTop_ = 0;         // where the ship and the guessed letter are now, in twips
    int displayTop_ = 0;
    QString masked_;          // the word as shown: "*" where still hidden

    SoundImage sndBlast_;
    SoundImage sndRaise_;
};

} // namespace lexaroo
