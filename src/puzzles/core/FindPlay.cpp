/*
 * Keeps the state of play on a Find a Word puzzle: FindSelection grows a straight line of clicked
 * cells, and FindPlay pairs it with the puzzle and a look for each cell. A click goes through
 * Select into Add. The window then asks MatchingWord, and either counts the word off with
 * MarkFound or drops the line with ClearHighlight; both end by clearing the selection.
 */
#include "FindPlay.h"

#include <cstdlib>

namespace lexaroo {

bool FindSelection::Add(GridCell cell, QChar letter)
{
    // Steps from the last cell added; on the first click they are computed but never read.
    const int rowStep = cell.row - last_.row, colStep = cell.col - last_.col;
    if (count_ == 1) {
        // The second cell sets the direction: a neighbour, not the first again.
        if (std::abs(rowStep) > 1 || std::abs(colStep) > 1 || (rowStep == 0 && colStep == 0))
            return false;
        rowStep_ = rowStep;
        colStep_ = colStep;
    } else if (count_ >= 2 && (rowStep != rowStep_ || colStep != colStep_)) {
        return false;
    }
    if (count_ == 0)
        start_ = cell;
    last_ = cell;
    letters_ += letter;
    ++count_;
    return true;
}

void FindSelection::Clear()
{
    count_ = 0;
    rowStep_ = colStep_ = 0;
    letters_.clear();
}

std::vector<GridCell> FindSelection::Cells() const
{
    std::vector<GridCell> cells;
    for (int i = 0; i < count_; ++i)
        cells.push_back({start_.row + i * rowStep_, start_.col + i * colStep_});
    return cells;
}

bool FindSelection::Matches(const FindSlot& slot) const
{
    return count_ > 0 && start_ == GridCell{slot.startRow, slot.startCol}
           && rowStep_ == slot.rowStep && colStep_ == slot.colStep && letters_ == slot.text;
}

void FindPlay::NewPuzzle(FindPuzzle puzzle)
{
    puzzle_ = std::move(puzzle);
    selection_.Clear();
    for (auto& row : looks_)
        row.fill(Look::Normal);
}

bool FindPlay::Select(GridCell cell)
{
    if (!selection_.Add(cell, puzzle_.grid[cell.row][cell.col]))
        return false;
    Look& look = looks_[cell.row][cell.col];
    // A cell already in a found word keeps that mark under the selection, so ClearHighlight can
    // give it back.
    look = look == Look::Found ? Look::SelectedFound : Look::Selected;
    return true;
}

int FindPlay::MatchingWord() const
{
    for (int k = 1; k <= puzzle_.placedCount; ++k)
        if (!puzzle_.hidden[k].found && selection_.Matches(puzzle_.hidden[k]))
            return k;
    return 0;
}

std::vector<GridCell> FindPlay::ClearHighlight()
{
    const std::vector<GridCell> cells = selection_.Cells();
    for (const GridCell& cell : cells) {
        Look& look = looks_[cell.row][cell.col];
        // Selected goes back to Normal and SelectedFound back to Found.
        look = look == Look::Selected ? Look::Normal : Look::Found;
    }
    selection_.Clear();
    return cells;
}

std::vector<GridCell> FindPlay::MarkFound(int k)
{
    FindSlot& slot = puzzle_.hidden[k];
    slot.found = true;
    std::vector<GridCell> cells;
    for (int i = 0; i < slot.text.size(); ++i) {
        const GridCell cell{slot.startRow + i * slot.rowStep, slot.startCol + i * slot.colStep};
        looks_[cell.row][cell.col] = Look::Found;
        cells.push_back(cell);
    }
    --puzzle_.wordsLeft;
    selection_.Clear();
    return cells;
}

} // namespace lexaroo
