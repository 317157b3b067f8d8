#pragma once
#include "FindPuzzle.h"
#include "PuzzleWindow.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lexaroo {

class ClickLabel;

// Find a Word: up to 20 words of the list hidden across or down in a 16 x 16
// square of letters. The child clicks a word's letters one after another in
// a straight line and presses Check Word; a word in the list can be clicked
// to have it shown. No score.
class frmFind : public PuzzleWindow {
    Q_OBJECT
public:
    frmFind(GameState& state, Platform& platform, const ActivityInfo& info,
            QWidget* parent = nullptr);

private:
    // Play state of a cell.
    enum CellState { Normal = 0, Selected = 1, Found = 2, SelectedFound = 3 };

    void BuildWindow() override;
    void LayOutGrid() override;

    void NewClick() override;
    void CheckWordClick();
    void PrintPuzzleClick();
    void ExitClick();
    void CellClick(int c);
    void WordListClick(int k);

    void BuildPuzzle();
    void ClearHighlight();
    void MarkFound(int k);
    void EmptySelection();

    ClickLabel* Cell(int row, int col) const { return lblLetter[(row - 1) * kFindSize + col]; }
    // A cell's colours for its play state: black on white, light yellow on
    // magenta while selected, light yellow on light blue once found.
    void PaintCell(int row, int col, int state);
    void PaintListEntry(int k, bool found);

    QFrame* Shape1 = nullptr;
    PuzzleGrid lblLetter{};
    QLabel* Label1 = nullptr;
    std::array<ClickLabel*, kFindMaxWords + 1> lblWord{}; // 1..20
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdCheck = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClear = nullptr;
    QGroupBox* fraChoice = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblTitle = nullptr;

    FindPuzzle puzzle_;
    bool active_ = false;
    std::array<std::array<int, kFindSize + 1>, kFindSize + 1> playState_{};
    // The selection: a straight line of cells clicked in order.
    int selCount_ = 0;
    int selRow_ = 0, selCol_ = 0;
    int stepRow_ = 0, stepCol_ = 0;
    int lastRow_ = 0, lastCol_ = 0;
    QString selLetters_;
};

} // namespace lexaroo
