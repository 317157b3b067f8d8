/*
 * Shared plumbing of the puzzle windows: the opening order, the 16 x 16 grid of clickable squares,
 * and a keyboard cursor that makes the grid a single Tab stop. MakeGrid records the squares in
 * grid_, which MoveGridCursor, GridHasFocus and NameSquare then index by square number.
 */
#include "PuzzleWindow.h"

#include "ClickLabel.h"
#include "UiKit.h"

#include <QGuiApplication>

namespace lexaroo {

namespace {
QString SquareName(int index, QChar letter)
{
    // Index 1..256 to row and column: index 17 gives row 2, column 1.
    const int row = (index - 1) / kGridSide + 1, col = (index - 1) % kGridSide + 1;
    const QString square = QStringLiteral("Row %1, column %2, ").arg(row).arg(col);
    return square + (letter.isNull() ? QStringLiteral("empty")
                                     : QStringLiteral("letter ") + letter.toLower());
}
} // namespace

PuzzleWindow::PuzzleWindow(GameState& state, Platform& platform, ActivityInfo info,
                           QWidget* parent)
    : ActivityWindow(state, platform, std::move(info), parent)
{
}

void PuzzleWindow::OpenPuzzle()
{
    platform_.random.Randomize();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    effects_ = LoadEffectSounds(state_);
    // The derived window builds its controls before the grid is laid out and the first puzzle
    // made, all under the busy pointer set just before.
    BuildWindow();
    SetActivityCaption();
    LayOutGrid();
    NewClick();
    QGuiApplication::restoreOverrideCursor();
}

PuzzleGrid PuzzleWindow::MakeGrid(int left, int top, int side, const QFont& font,
                                  const std::function<void(int)>& clicked)
{
    PuzzleGrid grid{};
    for (int index = 1; index <= kGridSide * kGridSide; ++index) {
        const int row = (index - 1) / kGridSide, col = (index - 1) % kGridSide;
        auto* square = MakeClickLabel(this, ArrayName(QStringLiteral("lblLetter"), index), QString(),
                                      left + col * side, top + row * side, side, side);
        square->setFont(font);
        square->setAlignment(Qt::AlignCenter);
        connect(square, &ClickLabel::clicked, this, [clicked, index] { clicked(index); });
        square->setFocusPolicy(Qt::NoFocus);
        square->setAccessibleName(SquareName(index, QChar()));
        grid[index] = square;
    }
    // Stored before the cursor is set, since MoveGridCursor reads grid_.
    grid_ = grid;
    MoveGridCursor(1);
    return grid;
}

void PuzzleWindow::MoveGridCursor(int index)
{
    ClickLabel* old = gridCursor_ ? grid_[gridCursor_] : nullptr;
    ClickLabel* now = grid_[index];
    const bool focused = GridHasFocus();
    // The new square takes Tab focus before the old one gives it up, so the grid always keeps its
    // one stop; whether the grid had focus was read before anything changed.
    now->setFocusPolicy(Qt::TabFocus);
    if (focused)
        now->setFocus(Qt::OtherFocusReason);
    if (old && old != now) {
        old->setFocusPolicy(Qt::NoFocus);
        old->update();
    }
    gridCursor_ = index;
}

bool PuzzleWindow::GridHasFocus() const
{
    return gridCursor_ && focusWidget() == grid_[gridCursor_];
}

void PuzzleWindow::NameSquare(int index, QChar letter)
{
    grid_[index]->setAccessibleName(SquareName(index, letter));
}

} // namespace lexaroo
