#pragma once
#include "ActivityWindow.h"
#include "LetterRules.h"
#include "Services.h"

#include <array>

class QLabel;
class QPushButton;
class QSvgWidget;

namespace lexaroo {

class ClickLabel;

// List Review: the words of the list one at a time in large letter boxes,
// said from their recordings and spelled letter by letter, forwards and
// backwards through the list. Nothing is scored.
class frmRevue : public ActivityWindow {
    Q_OBJECT
public:
    static constexpr int kBoxes = 15;

    frmRevue(GameState& state, Platform& platform, const ActivityInfo& info,
             QWidget* parent = nullptr);

protected:
    // Left and Right step through the list as the arrow buttons do.
    bool PreviewKey(QKeyEvent* event) override;

private:
    void BuildWindow();
    void ShowReviewWord(int i);
    void NextClick();
    void PreviousClick();
    void SayClick();
    void SpellClick();
    void LightBox(int box, bool lit);

    QSvgWidget* Picture1 = nullptr;
    std::array<QLabel*, kBoxes> lblLetter{};
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    ClickLabel* lblPrevious = nullptr;
    ClickLabel* lblNext = nullptr;
    QPushButton* cmdSay = nullptr;
    QPushButton* cmdSpell = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdStop = nullptr;

    // "XA.wav".."XZ.wav", "Xap.wav", "Xhy.wav", in tile order.
    std::array<SoundImage, kTileCount> letterSounds_;
    int wordNumber_ = 0;
    QString shown_;  // what the boxes hold: the word, at most kBoxes characters
    int firstBox_ = 0;
    WordSound wordSound_;
};

} // namespace lexaroo
