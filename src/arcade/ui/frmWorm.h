#pragma once
#include "ScoredGameWindow.h"
#include "Services.h"
#include "WormField.h"

class QLabel;
class QPushButton;

namespace lexaroo {

class FlashPanel;
class WormFieldView;

// Word Worm: the letters of the word lie scattered on a field, and the
// child steers a worm with the arrow keys to eat them in the word's order.
// A wrong letter, like a look at the word, costs a penalty.
class frmWorm : public ScoredGameWindow {
    Q_OBJECT
public:
    frmWorm(GameState& state, Platform& platform, const ActivityInfo& info,
            QWidget* parent = nullptr);

private:
    void BuildWindow();
    void BuildPanel();
    void LoadEffects() override;
    void Opened() override;
    void PresentWord() override;
    // The word is served once its letters and the worm are on the field.
    bool ServesAtOnce() const override { return false; }
    QWidget* FirstControl() override;
    void WordFinishing() override;
    void FieldKey(int key);
    void FlashWordClick();
    void ShowMade(int letters) override;
    void ShowWord(const QString& text);

    WormFieldView* picField = nullptr;
    QLabel* lblWord = nullptr;
    FlashPanel* flash_ = nullptr;
    QPushButton* cmdFlash = nullptr;

    WormField field_;

    SoundImage sndEat_;
    SoundImage sndOuch_;
};

} // namespace lexaroo
