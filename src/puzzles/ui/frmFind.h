#pragma once
#include "FindPlay.h"
#include "PuzzleWindow.h"
#include "RoundButtons.h"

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

protected:
    // The arrows move the keyboard's square while the grid has the focus.
    bool PreviewKey(QKeyEvent* event) override;

private:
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

    ClickLabel* Cell(GridCell cell) const { return lblLetter[(cell.row - 1) * kFindSize + cell.col]; }
    // A cell's colours for its look: black on white, light yellow on
    // magenta while selected, light yellow on light blue once found.
    void PaintCell(GridCell cell);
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

    RoundButtons round_;
    FindPlay play_;
};

} // namespace lexaroo
