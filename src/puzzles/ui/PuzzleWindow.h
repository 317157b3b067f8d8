#pragma once
#include "ActivityWindow.h"
#include "Services.h"

#include <QFont>
#include <array>
#include <functional>

namespace lexaroo {

class ClickLabel;

constexpr int kGridSide = 16;
// lblLetter(1..256), square (row, column) at index (row - 1) * 16 + column.
using PuzzleGrid = std::array<ClickLabel*, kGridSide * kGridSide + 1>;

// What the two puzzle windows share: the opening steps (clock-seeded draws,
// the busy pointer while the window is built, the four effect sounds read
// once, the caption, the grid and a first puzzle) and the grid of clickable
// squares, made once per window and rewritten by every new puzzle.
class PuzzleWindow : public ActivityWindow {
    Q_OBJECT
protected:
    PuzzleWindow(GameState& state, Platform& platform, ActivityInfo info, QWidget* parent);

    // The opening steps; a window calls it last in its constructor.
    void OpenPuzzle();
    virtual void BuildWindow() = 0;
    virtual void LayOutGrid() = 0;
    // The New button: a new puzzle, and play begins.
    virtual void NewClick() = 0;

    // The 256 squares, `side` twips each, row by row from (left, top); a
    // click calls `clicked` with the square's index.
    PuzzleGrid MakeGrid(int left, int top, int side, const QFont& font,
                        const std::function<void(int)>& clicked);

    // The keyboard's square: the grid's one stop in the Tab chain. Space or
    // Enter on it is a click on it. Moving it takes the focus along when the
    // grid has it.
    int GridCursor() const { return gridCursor_; }
    void MoveGridCursor(int index);
    bool GridHasFocus() const;
    // Tells a screen reader what a square holds (0: nothing known).
    void NameSquare(int index, QChar letter);

    EffectSounds effects_;

private:
    PuzzleGrid grid_{};
    int gridCursor_ = 0;
};

} // namespace lexaroo
