#pragma once
#include "ActivityWindow.h"
#include "RoundButtons.h"
#include "Services.h"
#include "WordOrderRules.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QSvgWidget;

namespace lexaroo {

class ClickLabel;

// Word Order: up to ten words of the list in a mixed-up Unordered column;
// the child clicks them in alphabetical order into the Ordered column, which
// is judged once it is full, until every word is in its place. Nothing is
// scored.
class frmOrder : public ActivityWindow {
    Q_OBJECT
public:
    frmOrder(GameState& state, Platform& platform, const ActivityInfo& info,
             QWidget* parent = nullptr);

protected:
    // Up and Down choose a word of the Unordered column.
    bool PreviewKey(QKeyEvent* event) override;

private:
    void BuildWindow();
    void NewOrderGame();
    void SetUpOrderGame();
    void EntryClick(int k);
    void CheckWordOrder();
    void HintClick();
    void OrderWordsClick();
    void StopClick();
    void EndOrderGame();
    void MoveArrow(int place);
    void ShowEntryWords();
    void SetText(QLabel* label, const QString& text);
    // The column's entry with the keyboard focus, or -1.
    int ChosenEntry() const;
    // Entry k becomes the column's one stop in the Tab chain, and takes the
    // focus if asked.
    void ChooseEntry(int k, bool takeFocus);
    // The nearest entry still to be ordered from k on, going `step`; -1 when
    // none is left that way.
    int EntryToOrder(int k, int step) const;

    QLabel* lblTitle = nullptr;
    std::array<ClickLabel*, OrderBoard::kMaxPlaces> lblNo{};
    std::array<QLabel*, OrderBoard::kMaxPlaces> lblYes{};
    QSvgWidget* imgArrow = nullptr;
    QLabel* lblLetters = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHint = nullptr;
    QPushButton* cmdOver = nullptr;
    QPushButton* cmdOrder = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdStop = nullptr;

    RoundButtons round_;
    int gameSize_ = 0; // words in a game: ten, or the whole of a shorter list
    WordOrder order_{};
    OrderBoard board_;

    EffectSounds effects_;
};

} // namespace lexaroo
