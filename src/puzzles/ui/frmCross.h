#pragma once
#include "CrossPuzzle.h"
#include "PuzzleWindow.h"

#include <array>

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

protected:
    bool PreviewKey(QKeyEvent* event) override;

private:
    // The word being typed: where it lies, where the cursor is, and what is
    // in its squares so far (typed letters and known ones, in order).
    struct ActiveWord {
        int number = 0;   // placed-word number
        int position = 0; // its place in the word list (clueOrder)
        int row = 0, col = 0;
        int length = 0;
        int rowStep = 0, colStep = 0;
        int cursorRow = 0, cursorCol = 0;
        int typedCount = 0;
        QString typedText;
    };

    void BuildWindow() override;
    void LayOutGrid() override;

    void NewClick() override;
    void ExitClick();
    void PrintClick();
    void SquareClick(int index);
    void WordListClick(int index);

    void BuildCrossPuzzle();
    bool SkipKnownLetters();
    void TypeLetter(QChar c);
    void EraseLetter();
    void JudgeWord();
    void UnmarkActiveWord();
    void CompleteCrossWord(int index);

    ClickLabel* Square(int row, int col) const { return lblLetter[(row - 1) * kCrossSize + col]; }
    // A square's text, black on white or (the cursor) white on light red.
    void SetSquare(int index, const QString& text, bool cursor);
    void ShowSquare(int row, int col, const QString& text, bool cursor);
    void ShowCursor() { ShowSquare(active_.cursorRow, active_.cursorCol, QStringLiteral("?"), true); }
    void StepCursor(int direction);
    bool CursorOnKnownLetter() const;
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

    CrossPuzzle puzzle_;
    int running_ = 0;
    int wordActive_ = 0;
    int reveal_ = 0;
    ActiveWord active_;
};

} // namespace lexaroo
