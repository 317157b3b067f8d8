#pragma once
#include "Random.h"

#include <QRect>
#include <array>

namespace lexaroo {

// The Word Worm field: 15 rows by 20 columns. Each cell is empty, the
// worm's head, a piece of its trail, or a letter of the word still to be
// eaten (held as its character code).
constexpr int kFieldRows = 15;
constexpr int kFieldColumns = 20;
constexpr int kCellEmpty = 0;
constexpr int kCellHead = 1;
constexpr int kCellBody = 2;

// Letters and the worm are laid out away from the edge, in rows 2..12 and
// columns 2..17: 176 cells, so a word of at most 175 characters fits with
// the worm.
constexpr int kLongestFieldWord = 11 * 16 - 1;

struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// Where the cells lie in a field of the given inner size (pixels): each
// cell is the nearest whole number to a twentieth of the width by a
// fifteenth of the height (an exact half goes to the even neighbour), and
// the grid is centred.
struct CellLayout {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    QRect Rect(Cell cell) const
    {
        return {offsetX + cell.column * width, offsetY + cell.row * height, width, height};
    }
};
CellLayout LayOutCells(int innerWidth, int innerHeight);

// What one step of the worm did.
enum class WormStep {
    Edge,    // the field ends there: the worm stays
    Moved,   // onto an empty cell
    Crossed, // onto its own trail
    Ate,     // onto the letter it had to eat next
    Refused, // a letter that is not the next one: the worm stays
};

class WormField {
public:
    void Clear();
    int At(Cell cell) const { return grid_[cell.row][cell.column]; }
    Cell Head() const { return head_; }

    // An empty cell of the layout area, drawn again while the one drawn is
    // taken: row = whole part of (11 x r) + 2, column = whole part of
    // (16 x r') + 2. The area must have an empty cell.
    Cell PickEmptyCell(Random& random) const;
    void PutLetter(Cell cell, int code) { grid_[cell.row][cell.column] = code; }
    void PutHead(Cell cell);

    // Moves the head one cell (by -1, 0 or 1 rows and columns). `nextCode`
    // is the code of the letter to eat next; letters are told apart by
    // their exact codes. On a move the old head's cell becomes trail.
    WormStep Step(int rows, int columns, int nextCode);

private:
    std::array<std::array<int, kFieldColumns>, kFieldRows> grid_{};
    Cell head_;
};

} // namespace lexaroo
