/*
 * Holds the Word Worm grid and moves the worm on it, and works out the cells' pixel layout. Clear
 * empties the grid; PickEmptyCell chooses places that PutLetter and PutHead then fill; Step moves
 * the head, turning the cell it leaves into trail.
 */
#include "WormField.h"

namespace lexaroo {

namespace {
// The nearest whole number to numerator / denominator (both positive), an
// exact half going to the even neighbour.
int RoundHalfEven(int numerator, int denominator)
{
    const int whole = numerator / denominator;
    const int twiceRest = 2 * (numerator % denominator);
    // For 70 / 20: whole 3, twiceRest 20 equals the denominator and 3 is odd, so 4; for 50 / 20
    // the even 2 stays.
    if (twiceRest > denominator || (twiceRest == denominator && whole % 2 == 1))
        return whole + 1;
    return whole;
}

int Whole(double draw, int n) { return static_cast<int>(draw * n); }
} // namespace

CellLayout LayOutCells(int innerWidth, int innerHeight)
{
    CellLayout layout;
    layout.width = RoundHalfEven(innerWidth, kFieldColumns);
    layout.height = RoundHalfEven(innerHeight, kFieldRows);
    // Width 250: cells of 12 (12.5 goes to even 12), 240 used, offset 5.
    layout.offsetX = (innerWidth - kFieldColumns * layout.width) / 2;
    layout.offsetY = (innerHeight - kFieldRows * layout.height) / 2;
    return layout;
}

void WormField::Clear()
{
    for (auto& row : grid_)
        row.fill(kCellEmpty);
    // The head goes back to the corner (0, 0).
    head_ = {};
}

Cell WormField::PickEmptyCell(Random& random) const
{
    for (;;) {
        // A draw of 0.999 gives row 12 and column 17, the far corner of the layout area.
        const int row = Whole(random.Draw(), 11) + 2;
        const int column = Whole(random.Draw(), 16) + 2;
        if (grid_[row][column] == kCellEmpty)
            return {row, column};
    }
}

void WormField::PutHead(Cell cell)
{
    grid_[cell.row][cell.column] = kCellHead;
    head_ = cell;
}

WormStep WormField::Step(int rows, int columns, int nextCode)
{
    const Cell target{head_.row + rows, head_.column + columns};
    // The edge is that of the whole 15 by 20 grid, not of the layout area.
    if (target.row < 0 || target.row >= kFieldRows || target.column < 0
        || target.column >= kFieldColumns)
        return WormStep::Edge;
    const int value = At(target);
    WormStep step;
    if (value == kCellEmpty)
        step = WormStep::Moved;
    else if (value == kCellBody)
        step = WormStep::Crossed;
    else if (value == nextCode)
        step = WormStep::Ate;
    else
        return WormStep::Refused;
    // Edge and Refused return before this, so only an accepted step changes the grid.
    grid_[head_.row][head_.column] = kCellBody;
    PutHead(target);
    return step;
}

} // namespace lexaroo
