/*
 * Draws the two printed puzzle pages through Printer, each starting with the shared three-line
 * heading. Grids and frames sit at fixed page coordinates, while lists that follow flowing text
 * read CurrentY after each PrintText to find where the next line goes.
 */
#include "PuzzlePages.h"

namespace lexaroo {

namespace {

const QString kCredit = QStringLiteral("Lexaroo 5.0 spelling puzzles - by the Lexaroo team - 2026");

// Three lines at x 100 and y 100, 133 and 167; the Find page starts its word list level with the
// last of these.
void PrintHeading(Printer& printer, const QString& listName, const QString& caption)
{
    printer.SetFont(QStringLiteral("Courier New"), 12);
    printer.SetPos(100, 100);
    printer.PrintText(kCredit);
    printer.SetPos(100, 133);
    printer.PrintText(QStringLiteral("List: ") + listName);
    printer.SetPos(100, 167);
    printer.PrintText(caption);
}

} // namespace

void PrintCrossPage(Printer& printer, const CrossPuzzle& puzzle, const QString& listName)
{
    PrintHeading(printer, listName, QStringLiteral("Cross Words Puzzle:"));

    // Sixteen squares of 38 make a 608-unit block, and the grey box reaches 10 beyond it on every
    // side: x from 100 to 728 and y from 200 to 828, just above the word list at 850.
    constexpr double gridLeft = 110, gridTop = 210, side = 38; // of a square
    printer.Box(gridLeft - 10, gridTop - 10, gridLeft + kCrossSize * side + 10,
                gridTop + kCrossSize * side + 10, Rgb{192, 192, 192});
    for (int row = 1; row <= kCrossSize; ++row) {
        for (int col = 1; col <= kCrossSize; ++col) {
            if (puzzle.cellState[row][col] == kCrossOutside)
                continue;
            const double left = gridLeft + (col - 1) * side, top = gridTop + (row - 1) * side;
            // Filled white first, then outlined, so the fill does not cover the outline.
            printer.Box(left, top, left + side, top + side, Rgb{255, 255, 255});
            printer.Box(left, top, left + side, top + side);
        }
    }

    printer.SetPos(100, 850);
    printer.PrintText(QStringLiteral("Words in Puzzle:"));
    printer.PrintText(QString());
    const double columnTop = printer.CurrentY();
    double x = 100, y = columnTop;
    for (int s = 1; s <= puzzle.placedCount; ++s) {
        printer.SetPos(x, y);
        printer.PrintText(puzzle.placed[puzzle.clueOrder[s]].text);
        y = printer.CurrentY();
        // Every fifth word starts a new column 200 to the right at the same top: words 1 to 5 at x
        // 100, 6 to 10 at 300, 11 to 15 at 500.
        if (s % 5 == 0) {
            x += 200;
            y = columnTop;
        }
    }
}

void PrintFindPage(Printer& printer, const FindPuzzle& puzzle, const QString& listName)
{
    PrintHeading(printer, listName, QStringLiteral("Puzzle:"));

    double y = 225;
    for (int row = 1; row <= kFindSize; ++row) {
        QString letters;
        for (int col = 1; col <= kFindSize; ++col)
            letters += puzzle.grid[row][col] + QLatin1Char(' ');
        printer.SetPos(125, y);
        printer.PrintText(letters);
        // Eight extra units between letter rows; the frame below is drawn at fixed places, not
        // from this y.
        y = printer.CurrentY() + 8;
    }
    printer.Line(480, 660, 480, 210);
    printer.Line(480, 210, 100, 210);
    printer.Line(100, 210, 100, 660);
    printer.Line(100, 660, 480, 660);

    printer.SetPos(520, 167);
    printer.PrintText(QStringLiteral("Words to Find:"));
    printer.PrintText(QString());
    for (int k = 1; k <= puzzle.placedCount; ++k) {
        printer.SetPos(520, printer.CurrentY());
        printer.PrintText(puzzle.hidden[k].text);
    }
}

} // namespace lexaroo
