/*
 * The Cross Words play window: it builds a puzzle through BuildFullestCrossPuzzle, hands it to
 * play_, and shows it as squares on the shared grid with a list of word entries beside it. A click
 * on a square starts a word through play_.Select; typed keys then go through PreviewKey to
 * TypeLetter or EraseLetter, and a filled word is judged, then either completed or wiped. A click
 * on a list entry reveals that word. The keyboard cursor on the grid steps among the start squares
 * of unfinished words.
 */
#include "frmCross.h"

#include "ClickLabel.h"
#include "LetterRules.h"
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
#include <QFontMetricsF>
#include <QSvgWidget>
#include <algorithm>
#include <cmath>

namespace lexaroo {

namespace {
// The backdrop and its squares, in twips.
constexpr int kBackLeft = 120, kBackTop = 120, kBackWidth = 6375, kBackHeight = 6615;
constexpr int kSquare = 375;
// The word list: entry s (1..15) is lblWord(15 + s).
constexpr int kListBase = kCrossMaxWords;
} // namespace

frmCross::frmCross(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : PuzzleWindow(state, platform, info, parent)
{
    // Square and the grid's index math both rely on one 16-square side.
    static_assert(kCrossSize == kGridSide);
    OpenPuzzle();
}

void frmCross::BuildWindow()
{
    setObjectName(QStringLiteral("frmCross"));
    SetUpWindow(this, 9480, 6810, QColor(192, 192, 255));

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    LookPlate(Shape1, QBColor(0), QBColor(0), 3);
    PlaceTwips(Shape1, kBackLeft, kBackTop, kBackWidth, kBackHeight);

    shpList = new QFrame(this);
    shpList->setObjectName(QStringLiteral("shpList"));
    LookPlate(shpList, QColor(0, 0, 255), QBColor(0), 2);
    PlaceTwips(shpList, 6600, 120, 2775, 5055);

    shpTitle = new QFrame(this);
    shpTitle->setObjectName(QStringLiteral("shpTitle"));
    LookPlate(shpTitle, QColor(0, 192, 192), QColor(0, 255, 255), 2, 8);
    PlaceTwips(shpTitle, 6720, 240, 2535, 1095);
    auto* picture = new QSvgWidget(PicturePath(QStringLiteral("cross")), this);
    picture->setObjectName(QStringLiteral("imgTitle"));
    PlaceTwips(picture, 6840, 360, 855, 855);
    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Cross\nWords"), 7740,
                         300, 1440, 975);
    lblTitle->setFont(DesignFont(QStringLiteral("Comic Sans MS"), 20.25));
    lblTitle->setAlignment(Qt::AlignCenter);
    LookCaption(lblTitle, QBColor(15));

    const QFont listFont = ReadingFont(state_, QStringLiteral("Courier New"), 12, true);
    for (int s = 1; s <= kCrossMaxWords; ++s) {
        // Entries take indices 16 to 30, so entry s is index 15 + s, and subtracting kListBase
        // turns a list index back into a word position.
        const int index = kListBase + s;
        auto* entry = MakeClickLabel(this, ArrayName(QStringLiteral("lblWord"), index), QString(),
                                     6720, 1440 + 240 * (s - 1), 2535, 255);
        entry->setFont(listFont);
        entry->setIndent(Twips(90));
        LookCell(entry, QBColor(0), QBColor(15));
        // Hidden until a puzzle fills it; BuildCrossPuzzle shows only the entries in use.
        entry->hide();
        connect(entry, &ClickLabel::clicked, this, [this, index] { WordListClick(index); });
        lblWord[index] = entry;
    }

    pnlButtons = new QGroupBox(this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    LookPanel(pnlButtons, QBColor(7), QBColor(0));
    PlaceTwips(pnlButtons, 6600, 5280, 2775, 1455);
    // A blue rule between the two rows of buttons.
    auto* rule = new QFrame(pnlButtons);
    rule->setObjectName(QStringLiteral("linButtons"));
    LookPlate(rule, QColor(0, 0, 255), QColor(0, 0, 255), 0);
    PlaceTwips(rule, 0, 698, 2775, 45);
    cmdNew = MakeBoldButton(pnlButtons, QStringLiteral("cmdNew"), QStringLiteral("&New"), 240, 120,
                            1095, 495);
    cmdPrint = MakeBoldButton(pnlButtons, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 1440,
                              120, 1095, 495);
    cmdHelp = MakeBoldButton(pnlButtons, QStringLiteral("cmdHelp"), QStringLiteral("&Help"), 240, 840,
                             1095, 495);
    cmdExit = MakeBoldButton(pnlButtons, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 1440,
                             840, 1095, 495);
    connect(cmdNew, &QPushButton::clicked, this, &frmCross::NewClick);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCross::PrintClick);
    connect(cmdHelp, &QPushButton::clicked, this, &frmCross::ShowHelp);
    connect(cmdExit, &QPushButton::clicked, this, &frmCross::ExitClick);
    round_ = RoundButtons(cmdNew, cmdExit, RoundButtons::NewButton::DisabledFocused, cmdPrint);
}

// The squares are made once; every New only shows, hides and writes them.
void frmCross::LayOutGrid()
{
    // The 16 x 16 block is centred in the backdrop, to the nearest twip.
    const int left = static_cast<int>(std::lround(kBackLeft + (kBackWidth - kCrossSize * kSquare) / 2.0));
    // Sixteen squares of 375 twips make the block 6000 wide: left = 120 + 375 / 2 = 307.5, rounded
    // to 308; top = 120 + 615 / 2 = 427.5, rounded to 428.
    const int top = static_cast<int>(std::lround(kBackTop + (kBackHeight - kCrossSize * kSquare) / 2.0));
    // The letters for reading stand taller than the designed ones: they are
    // set no taller than a square, so a letter is never cut at its foot.
    QFont letters = ReadingFont(state_, QStringLiteral("Courier New"), 15.75, true);
    // Steps down a quarter point at a time and stops at 6 points even if the font is still too
    // tall.
    while (QFontMetricsF(letters).height() > Twips(kSquare) && letters.pointSizeF() > 6)
        letters.setPointSizeF(letters.pointSizeF() - 0.25);
    lblLetter = MakeGrid(left, top, kSquare, letters, [this](int index) { SquareClick(index); });
}

void frmCross::setVisible(bool visible)
{
    // The constructor has already made a puzzle through OpenPuzzle, so an empty one here means no
    // word of the list was placed; the window closes instead of showing.
    if (visible && play_.Empty()) {
        platform_.dialogs.MsgBox(QStringLiteral("None of the words in this list fit in the puzzle: "
                                                "a word can have at most 16 letters."),
                                 Info().title, MsgIcon::Information);
        close();
        return;
    }
    PuzzleWindow::setVisible(visible);
}

void frmCross::NewClick()
{
    // The round starts before the puzzle is built; the cursor then goes to the lowest-numbered
    // start square, if there is one.
    round_.Start();
    BuildCrossPuzzle();
    if (const std::vector<int> starts = WordStarts(); !starts.empty())
        MoveGridCursor(starts.front());
}

void frmCross::BuildCrossPuzzle()
{
    play_.NewPuzzle(BuildFullestCrossPuzzle(platform_.random, state_));
    const CrossPuzzle& puzzle = play_.Puzzle();
    for (int row = 1; row <= kCrossSize; ++row) {
        for (int col = 1; col <= kCrossSize; ++col) {
            const bool covered = puzzle.cellState[row][col] != kCrossOutside;
            // Squares outside every word are hidden as well as given a dot, so only the word
            // shapes show; covered squares start blank.
            SetSquare({row, col}, covered ? QStringLiteral(" ") : QStringLiteral("."), false);
            Square({row, col})->setVisible(covered);
        }
    }
    for (int s = 1; s <= kCrossMaxWords; ++s) {
        ClickLabel* entry = lblWord[kListBase + s];
        // Each entry, used or not, loses any done colours left from the last puzzle.
        ShowWordDone(kListBase + s, false);
        const bool used = s <= puzzle.placedCount;
        entry->setText(used ? play_.WordAt(s).text : QString());
        entry->setVisible(used);
    }
}

void frmCross::ExitClick()
{
    // Exit first ends a running round, wiping a half-typed word; only when no round runs does it
    // close the window.
    if (!round_.Running()) {
        close();
        return;
    }
    UnmarkActiveWord();
    round_.Stop();
}

void frmCross::PrintClick()
{
    PrintPage(platform_, QStringLiteral("Print Puzzle"),
              QStringLiteral("Lexaroo Cross Words ") + state_.ListName,
              [this](Printer& printer) { PrintCrossPage(printer, play_.Puzzle(), state_.ListName); });
}

void frmCross::SquareClick(int index)
{
    if (!round_.Running())
        return;
    // Any half-typed word is wiped before the click picks a new one, even when the click is then
    // refused.
    UnmarkActiveWord();
    if (!play_.Select({(index - 1) / kCrossSize + 1, (index - 1) % kCrossSize + 1})) {
        // A refused square waits on its sound; an accepted one does not, so the cursor shows at
        // once.
        PlaySoundData(platform_, effects_.uhoh, kSoundWait);
        return;
    }
    PlaySoundData(platform_, effects_.ding, kSoundNoWait);
    GoOn();
}

bool frmCross::PreviewKey(QKeyEvent* event)
{
    if (GridHasFocus() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        switch (event->key()) {
        // Tab and Shift+Tab move between word starts; returning false at either end lets the key
        // take focus out of the grid.
        case Qt::Key_Tab: return StepWordStart(!(event->modifiers() & Qt::ShiftModifier));
        case Qt::Key_Backtab: return StepWordStart(false);
        // Enter on the square is a click on it, even while a word is typed.
        case Qt::Key_Return:
        case Qt::Key_Enter: return false;
        default: break;
        }
    }
    // With no word in play, keys do their usual jobs.
    if (!play_.WordActive())
        return false;
    // Shortcuts, Tab and keys that type nothing (F1, arrows) keep their jobs.
    const int code = TypedCharacter(event->key(), event->modifiers(), event->text());
    if (code == '\b') {
        EraseLetter();
        return true;
    }
    // Zero means the key typed no character.
    if (code == 0)
        return false;
    const QChar c = QChar(code).toUpper();
    if (IsWordCharacter(c))
        TypeLetter(c);
    else
        platform_.keyboard.Beep();
    return true;
}

std::vector<int> frmCross::WordStarts() const
{
    std::vector<int> starts;
    const CrossPuzzle& puzzle = play_.Puzzle();
    for (int n = 1; n <= puzzle.placedCount; ++n) {
        const CrossWord& word = puzzle.placed[n];
        if (!word.completed)
            starts.push_back((word.startRow - 1) * kCrossSize + word.startCol);
    }
    std::sort(starts.begin(), starts.end());
    // Two words can start on one square, one across and one down; the duplicate is dropped so
    // stepping does not stop there twice. A word starting at row 2, column 3 gives 19.
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

bool frmCross::StepWordStart(bool forward)
{
    const std::vector<int> starts = WordStarts();
    const int here = GridCursor();
    // With starts 19, 40 and 70 and the cursor on 40, forward goes to 70 and back goes to 19;
    // forward from 70, or back from 19, finds nothing and returns false.
    if (forward) {
        const auto next = std::upper_bound(starts.begin(), starts.end(), here);
        if (next == starts.end())
            return false;
        MoveGridCursor(*next);
        return true;
    }
    const auto next = std::lower_bound(starts.begin(), starts.end(), here);
    if (next == starts.begin())
        return false;
    MoveGridCursor(*std::prev(next));
    return true;
}

bool frmCross::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the grid by Tab lands on the first word start, by Shift+Tab on the last. The move
    // made here sets focus with another reason, so it does not set this off again.
    if (event->type() == QEvent::FocusIn && watched == focusWidget() && GridHasFocus()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const std::vector<int> starts = WordStarts();
        if (!starts.empty() && reason == Qt::TabFocusReason)
            MoveGridCursor(starts.front());
        else if (!starts.empty() && reason == Qt::BacktabFocusReason)
            MoveGridCursor(starts.back());
    }
    return PuzzleWindow::eventFilter(watched, event);
}

void frmCross::TypeLetter(QChar c)
{
    // The letter is drawn on the cursor square before Type moves play on, and painted at once so
    // it shows during the sound.
    ShowSquare(play_.Cursor(), QString(c), false);
    PlaySoundData(platform_, effects_.ding, kSoundNoWait);
    play_.Type(c);
    GoOn();
}

void frmCross::EraseLetter()
{
    const GridCell erased = play_.Cursor();
    // NothingTyped beeps, OnlyKnownBefore leaves the screen as it is, and Erased blanks the square
    // that was the cursor before the call and redraws the cursor.
    switch (play_.Erase()) {
    case CrossPlay::Erasing::NothingTyped: platform_.keyboard.Beep(); break;
    case CrossPlay::Erasing::OnlyKnownBefore: break;
    case CrossPlay::Erasing::Erased:
        ShowSquare(erased, QStringLiteral(" "), false);
        PlaySoundData(platform_, effects_.ding, kSoundNoWait);
        ShowCursor();
        break;
    }
}

void frmCross::GoOn()
{
    // Once every square of the word holds a letter, the word is judged; until then the cursor is
    // redrawn.
    if (play_.Filled())
        JudgeWord();
    else
        ShowCursor();
}

void frmCross::JudgeWord()
{
    if (play_.TypedRight()) {
        PlaySoundData(platform_, effects_.tada, kSoundWait);
        // Not a reveal: the typed letters are already on the squares.
        CompleteCrossWord(kListBase + play_.Active().position, false);
        return;
    }
    PlaySoundData(platform_, effects_.uhoh, kSoundWait);
    // A wrong word is wiped whole, and the child starts it again.
    UnmarkActiveWord();
}

// Erases the letters typed and the cursor mark.
void frmCross::UnmarkActiveWord()
{
    for (const GridCell& cell : play_.Unmark())
        ShowSquare(cell, QStringLiteral(" "), false);
}

void frmCross::CompleteCrossWord(int index, bool reveal)
{
    // A reveal first wipes any half-typed word so its letters do not stay on the squares.
    if (reveal)
        UnmarkActiveWord();
    ShowWordDone(index, true);
    // Repainted at once so the done colours show while any sound that follows plays.
    lblWord[index]->repaint();
    const CrossWord& word = play_.Complete(index - kListBase);
    if (reveal)
        for (int k = 0; k < word.length; ++k)
            ShowSquare({word.startRow + k * word.down, word.startCol + k * word.across},
                       QString(word.text.at(k)), false);
    // The last word ends the round through ExitClick, which stops the round while it runs rather
    // than closing the window.
    if (play_.WordsLeft() == 0)
        ExitClick();
}

void frmCross::WordListClick(int index)
{
    // The index is the list label's; an entry already completed does nothing.
    if (play_.Completed(index - kListBase))
        return;
    CompleteCrossWord(index, true);
    PlaySoundData(platform_, effects_.chimes, kSoundWait);
}

ClickLabel* frmCross::Square(GridCell cell) const
{
    // Row 2, column 1 is index 17.
    return lblLetter[(cell.row - 1) * kCrossSize + cell.col];
}

void frmCross::SetSquare(GridCell cell, const QString& text, bool cursor)
{
    ClickLabel* square = Square(cell);
    square->setText(text);
    // Only a single letter, apostrophe or hyphen is named to a screen reader; a blank or a dot
    // reads as empty.
    const QChar shown = text.size() == 1 && (text[0].isLetter() || text[0] == u'\'' || text[0] == u'-')
                           ? text[0]
                           : QChar();
    NameSquare((cell.row - 1) * kCrossSize + cell.col, shown);
    square->setAccessibleDescription(cursor ? QStringLiteral("The next letter goes here")
                                            : QString());
    // The cursor square gets its own colours and every other square the plain ones.
    if (cursor)
        LookCell(square, QBColor(15), QBColor(12), true);
    else
        LookCell(square, QBColor(0), QBColor(15), true);
}

// Shown at once: a sound that makes the window wait may follow.
void frmCross::ShowSquare(GridCell cell, const QString& text, bool cursor)
{
    SetSquare(cell, text, cursor);
    Square(cell)->repaint();
}

void frmCross::ShowWordDone(int index, bool done)
{
    if (done)
        LookCell(lblWord[index], QBColor(14), QBColor(12));
    else
        LookCell(lblWord[index], QBColor(0), QBColor(15));
    // What the colours show, for a screen reader.
    lblWord[index]->setAccessibleDescription(done ? QStringLiteral("Completed") : QString());
}

} // namespace lexaroo
