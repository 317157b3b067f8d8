#pragma once
#include "FindPuzzle.h"
#include "GridCell.h"

#include <QChar>
#include <QString>
#include <array>
#include <vector>

namespace lexaroo {

// The letters the child has clicked in a Find a Word grid: a straight line
// of neighbouring cells, clicked in order, in any of the eight directions.
// The first cell may be anywhere, the second must touch it, and each later
// one is a further step the same way.
class FindSelection {
public:
    // Adds a cell and its letter when it goes on the line; false, and
    // nothing changes, when it does not.
    bool Add(GridCell cell, QChar letter);
    void Clear();

    int Count() const { return count_; }
    GridCell Start() const { return start_; }
    // (0, 0) until a second cell is added; else each -1, 0 or 1.
    int RowStep() const { return rowStep_; }
    int ColStep() const { return colStep_; }
    const QString& Letters() const { return letters_; }
    // The cells, in the order they were clicked.
    std::vector<GridCell> Cells() const;

    // The selection spells the hidden word from its first letter, in its
    // direction. A reversed or single-cell selection never does.
    bool Matches(const FindSlot& slot) const;

private:
    int count_ = 0;
    GridCell start_;
    GridCell last_;
    int rowStep_ = 0, colStep_ = 0;
    QString letters_;
};

// Play on a Find a Word puzzle: the selection, the look of every cell, and
// the hidden words found so far. Found words are counted off once, whether
// the child found them or had them revealed from the list. The window paints
// the cells each step names and sounds it.
class FindPlay {
public:
    // How a cell looks: plain, selected, part of a found word, or both.
    enum class Look { Normal, Selected, Found, SelectedFound };

    // A new puzzle: every cell plain, no selection.
    void NewPuzzle(FindPuzzle puzzle);
    const FindPuzzle& Puzzle() const { return puzzle_; }
    const FindSelection& Selection() const { return selection_; }
    Look LookOf(GridCell cell) const { return looks_[cell.row][cell.col]; }

    // A click on a cell: it joins the selection when it goes on the line
    // and is then selected; false when it is refused.
    bool Select(GridCell cell);
    // The first hidden word not yet found that the selection spells, or 0.
    int MatchingWord() const;
    // Lets go of the selection. Returns the cells that were selected, in
    // order; each looks as before it was selected.
    std::vector<GridCell> ClearHighlight();
    // Hidden word k is found and counted off; its cells look found. Returns
    // them. The selection must have been cleared first.
    std::vector<GridCell> MarkFound(int k);
    bool Found(int k) const { return puzzle_.hidden[k].found; }
    int WordsLeft() const { return puzzle_.wordsLeft; }

private:
    FindPuzzle puzzle_;
    FindSelection selection_;
    std::array<std::array<Look, kFindSize + 1>, kFindSize + 1> looks_{};
};

} // namespace lexaroo
