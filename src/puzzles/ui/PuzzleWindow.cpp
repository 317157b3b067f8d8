#include "PuzzleWindow.h"

#include "ClickLabel.h"
#include "UiKit.h"

#include <QGuiApplication>

namespace lexaroo {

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
        grid[index] = square;
    }
    return grid;
}

} // namespace lexaroo
