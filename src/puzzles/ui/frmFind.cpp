/*
 * Builds and runs the Find a Word window. BuildWindow places the frame, word list, buttons and
 * title in twips, and LayOutGrid makes the cells once; each New Puzzle then hands a fresh puzzle
 * to play_ and rewrites cells and list. play_ keeps the selection and the found words; the window
 * asks it for a cell's look, repaints only the cells it hands back, and plays a sound. Cell clicks
 * do nothing unless round_ is running, and Exit first stops a running round, so only a second
 * press closes the window.
 */
#include "frmFind.h"

#include "ClickLabel.h"
#include "Looks.h"
#include "Pictures.h"
#include "Printing.h"
#include "PuzzlePages.h"
#include "UiKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <algorithm>

namespace lexaroo {

namespace {
// The frame round the grid and the cells, in twips.
constexpr int kFrameLeft = 120, kFrameTop = 120, kFrameSide = 4452;
// Sixteen cells take 16 x 252 = 4032 twips, so LayOutGrid leaves (4452 - 4032) / 2 = 210 twips
// between the block and each side of the frame.
constexpr int kCell = 252;
} // namespace

frmFind::frmFind(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : PuzzleWindow(state, platform, info, parent)
{
    // Cell indexes here are worked out with kFindSize while the shared grid is built for
    // kGridSide, so the build fails if the two ever differ.
    static_assert(kFindSize == kGridSide);
    OpenPuzzle();
}

void frmFind::BuildWindow()
{
    setObjectName(QStringLiteral("frmFind"));
    SetUpWindow(this, 7695, 6945, QBColor(7));

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    LookPlate(Shape1, QBColor(1), QBColor(0), 2);
    PlaceTwips(Shape1, kFrameLeft, kFrameTop, kFrameSide, kFrameSide);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Words to Find:"), 4920, 240,
                       2532, 372);
    Label1->setFont(DesignFont(QStringLiteral("Arial"), 13.5, true));
    Label1->setAlignment(Qt::AlignCenter);
    LookTitle(Label1, QBColor(14), QBColor(12));

    const QFont wordFont = ReadingFont(state_, QStringLiteral("MS Sans Serif"), 9.75, true);
    // Entries stack 240 twips apart from 600, so entry 20 sits at 600 + 19 x 240 = 5160; all start
    // hidden until a puzzle places words.
    for (int k = 1; k <= kFindMaxWords; ++k) {
        auto* entry = MakeClickLabel(this, ArrayName(QStringLiteral("lblWord"), k), QString(), 4920,
                                     600 + 240 * (k - 1), 2532, 252);
        entry->setFont(wordFont);
        entry->setIndent(Twips(90));
        LookCell(entry, QBColor(0), QBColor(15));
        entry->hide();
        // k is captured by value, so each entry reports its own list index.
        connect(entry, &ClickLabel::clicked, this, [this, k] { WordListClick(k); });
        lblWord[k] = entry;
    }

    auto button = [this](const char* name, const char* caption, int left, int top) {
        return MakeBoldButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), left,
                              top, 2055, 495);
    };
    cmdNew = button("cmdNew", "&New Puzzle", 240, 4680);
    cmdCheck = button("cmdCheck", "Check &Word", 2400, 4680);
    cmdPrint = button("cmdPrint", "&Print Puzzle", 240, 5280);
    cmdClear = button("cmdClear", "&Clear Highlight", 2400, 5280);
    connect(cmdNew, &QPushButton::clicked, this, &frmFind::NewClick);
    connect(cmdCheck, &QPushButton::clicked, this, &frmFind::CheckWordClick);
    connect(cmdPrint, &QPushButton::clicked, this, &frmFind::PrintPuzzleClick);
    connect(cmdClear, &QPushButton::clicked, this, &frmFind::ClearHighlight);

    const HelpExitFrame choice = MakeHelpExitFrame(this, 4920, 5640, 2532, 855, 120, 240, 1317, 240);
    fraChoice = choice.frame;
    cmdHelp = choice.help;
    cmdExit = choice.exit;
    connect(cmdHelp, &QPushButton::clicked, this, &frmFind::ShowHelp);
    connect(cmdExit, &QPushButton::clicked, this, &frmFind::ExitClick);
    round_ = RoundButtons(cmdNew, cmdExit, RoundButtons::NewButton::Disabled, cmdPrint,
                          {cmdCheck, cmdClear});

    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), Info().title, 240, 5940, 3375, 735);
    lblTitle->setFont(DesignFont(QStringLiteral("Comic Sans MS"), 24, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    LookCaption(lblTitle, QBColor(1));
    auto* picture = new QSvgWidget(PicturePath(QStringLiteral("find")), this);
    picture->setObjectName(QStringLiteral("imgTitle"));
    PlaceTwips(picture, 3735, 5880, 855, 855);
}

// The cells are made once, row by row; every New Puzzle only rewrites them.
void frmFind::LayOutGrid()
{
    // The 16 x 16 block is centred in the frame.
    const int left = kFrameLeft + (kFrameSide - kFindSize * kCell) / 2;
    const int top = kFrameTop + (kFrameSide - kFindSize * kCell) / 2;
    lblLetter = MakeGrid(left, top, kCell, ReadingFont(state_, QStringLiteral("MS Sans Serif"), 9.75, true),
                         [this](int c) { CellClick(c); });
}

void frmFind::NewClick()
{
    round_.Start();
    BuildPuzzle();
}

void frmFind::BuildPuzzle()
{
    // The qualifier reaches the free BuildPuzzle, which this member of the same name would
    // otherwise hide.
    play_.NewPuzzle(lexaroo::BuildPuzzle(platform_.random, state_));
    const FindPuzzle& puzzle = play_.Puzzle();
    for (int row = 1; row <= kFindSize; ++row) {
        for (int col = 1; col <= kFindSize; ++col) {
            // Each cell's colours are taken afresh from play_, so none are carried over from the
            // last puzzle's cells.
            PaintCell({row, col});
            Cell({row, col})->setText(QString(puzzle.grid[row][col]));
            // Squares are numbered row by row from 1: row 2, column 3 is (2 - 1) x 16 + 3 = 19,
            // the numbering Cell, CellClick and PreviewKey share.
            NameSquare((row - 1) * kFindSize + col, puzzle.grid[row][col]);
        }
    }
    for (int k = 1; k <= kFindMaxWords; ++k) {
        // Entries past placedCount are emptied and hidden, and every entry loses its found colour,
        // so a puzzle with fewer words shows nothing of the last list.
        const bool used = k <= puzzle.placedCount;
        PaintListEntry(k, false);
        lblWord[k]->setText(used ? puzzle.hidden[k].text : QString());
        lblWord[k]->setVisible(used);
    }
}

bool frmFind::PreviewKey(QKeyEvent* event)
{
    // Only plain arrows are taken, with the keypad flag allowed; any other modifier, or a grid
    // without focus, passes the key on by returning false.
    if (!GridHasFocus() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Square 19 gives row 18 / 16 + 1 = 2 and column 18 % 16 + 1 = 3.
    int row = (GridCursor() - 1) / kFindSize + 1, col = (GridCursor() - 1) % kFindSize + 1;
    switch (event->key()) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    default: return false;
    }
    // At an edge the square stays where it is.
    row = std::clamp(row, 1, kFindSize);
    col = std::clamp(col, 1, kFindSize);
    MoveGridCursor((row - 1) * kFindSize + col);
    return true;
}

void frmFind::CellClick(int c)
{
    if (!round_.Running())
        return;
    const GridCell cell{(c - 1) / kFindSize + 1, (c - 1) % kFindSize + 1};
    // A square play_ refuses gets the uh-oh sound and nothing is repainted.
    if (!play_.Select(cell)) {
        PlaySoundData(platform_, effects_.uhoh, kSoundWait);
        return;
    }
    PaintCell(cell);
    // repaint draws the new colour at once, so it is on screen before the sound call starts.
    Cell(cell)->repaint();
    PlaySoundData(platform_, effects_.ding, kSoundWait);
}

void frmFind::CheckWordClick()
{
    // A nonzero result is the list entry whose word the selection matches; 0 sends the uh-oh and
    // drops the selection.
    if (const int k = play_.MatchingWord()) {
        PlaySoundData(platform_, effects_.tada, kSoundWait);
        MarkFound(k);
        return;
    }
    PlaySoundData(platform_, effects_.uhoh, kSoundWait);
    ClearHighlight();
}

void frmFind::ClearHighlight()
{
    // Only the cells play_ hands back are repainted.
    for (const GridCell& cell : play_.ClearHighlight())
        PaintCell(cell);
}

void frmFind::MarkFound(int k)
{
    // The selection is dropped first, so its cells lose the magenta before the word's cells turn
    // light blue.
    ClearHighlight();
    PaintListEntry(k, true);
    lblWord[k]->repaint();
    for (const GridCell& cell : play_.MarkFound(k)) {
        PaintCell(cell);
        Cell(cell)->repaint();
    }
    // Finding the last word ends the round through ExitClick, which stops it but leaves the window
    // open.
    if (play_.WordsLeft() == 0)
        ExitClick();
}

void frmFind::WordListClick(int k)
{
    // An entry already found does nothing, not even a sound.
    if (play_.Found(k))
        return;
    // A word revealed from the list is marked just as a checked one, but with chimes in place of
    // the tada.
    MarkFound(k);
    PlaySoundData(platform_, effects_.chimes, kSoundWait);
}

void frmFind::ExitClick()
{
    if (!round_.Running()) {
        close();
        return;
    }
    ClearHighlight();
    round_.Stop();
}

void frmFind::PrintPuzzleClick()
{
    PrintPage(platform_, QStringLiteral("Print Puzzle"),
              QStringLiteral("Lexaroo Find a Word ") + state_.ListName,
              [this](Printer& printer) { PrintFindPage(printer, play_.Puzzle(), state_.ListName); });
}

void frmFind::PaintCell(GridCell cell)
{
    ClickLabel* label = Cell(cell);
    // Selected and SelectedFound share colours, so a found letter picked again looks like any
    // selected one; only the description below tells them apart.
    switch (play_.LookOf(cell)) {
    case FindPlay::Look::Selected:
    case FindPlay::Look::SelectedFound: LookCell(label, QBColor(14), QBColor(5)); break;
    case FindPlay::Look::Found: LookCell(label, QBColor(14), QBColor(9)); break;
    case FindPlay::Look::Normal: LookCell(label, QBColor(0), QBColor(15)); break;
    }
    // What the colours show, for a screen reader.
    switch (play_.LookOf(cell)) {
    case FindPlay::Look::Selected: label->setAccessibleDescription(QStringLiteral("Selected")); break;
    case FindPlay::Look::SelectedFound:
        label->setAccessibleDescription(QStringLiteral("Selected, part of a found word"));
        break;
    case FindPlay::Look::Found:
        label->setAccessibleDescription(QStringLiteral("Part of a found word"));
        break;
    case FindPlay::Look::Normal: label->setAccessibleDescription(QString()); break;
    }
}

void frmFind::PaintListEntry(int k, bool found)
{
    if (found)
        LookCell(lblWord[k], QBColor(14), QBColor(9));
    else
        LookCell(lblWord[k], QBColor(0), QBColor(15));
    // What the colours show, for a screen reader.
    lblWord[k]->setAccessibleDescription(found ? QStringLiteral("Found") : QString());
}

} // namespace lexaroo
