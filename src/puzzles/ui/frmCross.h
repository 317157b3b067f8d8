#pragma once
#include "CrossPlay.h"
#include "PuzzleWindow.h"
#include "RoundButtons.h"

#include <array>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lexaroo {

class ClickLabel;

// Cross Words: up to 15 words of the list interlocked on a 16 x 16 grid,
// with the words listed beside it and no clues. The child clicks the first
// square of a word and types it; letters known from crossing words are
// skipped. A word in the list can be clicked to have it written in. No score.
class frmCross : public PuzzleWindow {
    Q_OBJECT
public:
    frmCross(GameState& state, Platform& platform, const ActivityInfo& info,
             QWidget* parent = nullptr);

    // A list none of whose words fits the grid gives nothing to play: the
    // child is told so, and the window closes instead of showing.
    void setVisible(bool visible) override;

protected:
    bool PreviewKey(QKeyEvent* event) override;
    // Tab into the grid lands on the first word to do, Shift+Tab on the last.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow() override;
    void LayOutGrid() override;

    void NewClick() override;
    void ExitClick();
    void PrintClick();
    void SquareClick(int index);
    void WordListClick(int index);

    void BuildCrossPuzzle();
    void TypeLetter(QChar c);
    void EraseLetter();
    // After a step of typing: judge a word whose squares are all filled,
    // else show where the next letter goes.
    void GoOn();
    void JudgeWord();
    void UnmarkActiveWord();
    // The word of list entry `index` becomes known; `reveal` writes its
    // letters into its squares (a word revealed from the list).
    void CompleteCrossWord(int index, bool reveal);

    // The squares (grid indexes) where words not yet finished start, row by
    // row: the stops of Tab and Shift+Tab in the grid.
    std::vector<int> WordStarts() const;
    // Tab or Shift+Tab with the grid focused: the next or previous start;
    // false past the last (or first), where the key leaves the grid.
    bool StepWordStart(bool forward);

    ClickLabel* Square(GridCell cell) const;
    // A square's text, black on white or (the cursor) white on light red.
    void SetSquare(GridCell cell, const QString& text, bool cursor);
    void ShowSquare(GridCell cell, const QString& text, bool cursor);
    void ShowCursor() { ShowSquare(play_.Cursor(), QStringLiteral("?"), true); }
    void ShowWordDone(int index, bool done);

    QFrame* Shape1 = nullptr;
    PuzzleGrid lblLetter{};
    QFrame* shpList = nullptr;
    QFrame* shpTitle = nullptr;
    QLabel* lblTitle = nullptr;
    std::array<ClickLabel*, 2 * kCrossMaxWords + 1> lblWord{}; // 16..30: the word list
    QGroupBox* pnlButtons = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdExit = nullptr;

    RoundButtons round_;
    CrossPlay play_;
};

} // namespace lexaroo
