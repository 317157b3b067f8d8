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
#include <QSvgWidget>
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

    const QFont listFont = DesignFont(QStringLiteral("Courier New"), 12, true);
    for (int s = 1; s <= kCrossMaxWords; ++s) {
        const int index = kListBase + s;
        auto* entry = MakeClickLabel(this, ArrayName(QStringLiteral("lblWord"), index), QString(),
                                     6720, 1440 + 240 * (s - 1), 2535, 255);
        entry->setFont(listFont);
        entry->setIndent(Twips(90));
        LookCell(entry, QBColor(0), QBColor(15));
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
    const QFont buttonFont = DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    auto button = [&](const char* name, const char* caption, int left, int top) {
        QPushButton* b = MakeButton(pnlButtons, QString::fromLatin1(name), QString::fromLatin1(caption),
                                    left, top, 1095, 495);
        b->setFont(buttonFont);
        return b;
    };
    cmdNew = button("cmdNew", "&New", 240, 120);
    cmdPrint = button("cmdPrint", "&Print", 1440, 120);
    cmdHelp = button("cmdHelp", "&Help", 240, 840);
    cmdExit = button("cmdExit", "E&xit", 1440, 840);
    connect(cmdNew, &QPushButton::clicked, this, &frmCross::NewClick);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCross::PrintClick);
    connect(cmdHelp, &QPushButton::clicked, this, &frmCross::ShowHelp);
    connect(cmdExit, &QPushButton::clicked, this, &frmCross::ExitClick);
}

// The squares are made once; every New only shows, hides and writes them.
void frmCross::LayOutGrid()
{
    // The 16 x 16 block is centred in the backdrop, to the nearest twip.
    const int left = static_cast<int>(std::lround(kBackLeft + (kBackWidth - kCrossSize * kSquare) / 2.0));
    const int top = static_cast<int>(std::lround(kBackTop + (kBackHeight - kCrossSize * kSquare) / 2.0));
    lblLetter = MakeGrid(left, top, kSquare, DesignFont(QStringLiteral("Courier New"), 15.75, true),
                         [this](int index) { SquareClick(index); });
}

void frmCross::NewClick()
{
    running_ = 1;
    wordActive_ = 0;
    cmdExit->setText(QStringLiteral("&Stop"));
    cmdNew->setEnabled(false);
    cmdPrint->setEnabled(true);
    BuildCrossPuzzle();
}

void frmCross::BuildCrossPuzzle()
{
    puzzle_ = lexaroo::BuildCrossPuzzle(platform_.random, state_);
    for (int row = 1; row <= kCrossSize; ++row) {
        for (int col = 1; col <= kCrossSize; ++col) {
            const bool covered = puzzle_.cellState[row][col] != kCrossOutside;
            SetSquare((row - 1) * kCrossSize + col, covered ? QStringLiteral(" ") : QStringLiteral("."),
                      false);
            Square(row, col)->setVisible(covered);
        }
    }
    for (int s = 1; s <= kCrossMaxWords; ++s) {
        ClickLabel* entry = lblWord[kListBase + s];
        ShowWordDone(kListBase + s, false);
        const bool used = s <= puzzle_.placedCount;
        entry->setText(used ? puzzle_.placed[puzzle_.clueOrder[s]].text : QString());
        entry->setVisible(used);
    }
}

void frmCross::ExitClick()
{
    if (running_ == 0) {
        close();
        return;
    }
    if (wordActive_)
        UnmarkActiveWord();
    running_ = 0;
    cmdExit->setText(QStringLiteral("&Exit"));
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

void frmCross::PrintClick()
{
    PrintPage(platform_, QStringLiteral("Print Puzzle"),
              QStringLiteral("Lexaroo Cross Words ") + state_.ListName,
              [this](Printer& printer) { PrintCrossPage(printer, puzzle_, state_.ListName); });
}

void frmCross::SquareClick(int index)
{
    if (!running_)
        return;
    const int row = (index - 1) / kCrossSize + 1;
    const int col = index - (row - 1) * kCrossSize;
    if (wordActive_)
        UnmarkActiveWord();
    int number = 0;
    for (int j = 1; j <= puzzle_.placedCount && number == 0; ++j) {
        const CrossWord& w = puzzle_.placed[j];
        if (!w.completed && w.startRow == row && w.startCol == col)
            number = j;
    }
    if (number == 0) {
        PlaySoundData(platform_, sndUhoh_, kSoundWait);
        return;
    }

    PlaySoundData(platform_, sndDing_, kSoundNoWait);
    const CrossWord& word = puzzle_.placed[number];
    active_ = ActiveWord{};
    active_.number = number;
    for (int s = 1; s <= puzzle_.placedCount; ++s)
        if (puzzle_.clueOrder[s] == number)
            active_.position = s;
    active_.row = active_.cursorRow = row;
    active_.col = active_.cursorCol = col;
    active_.length = word.length;
    active_.rowStep = word.down;
    active_.colStep = word.across;
    wordActive_ = 1;
    reveal_ = 1;
    if (SkipKnownLetters())
        return;
    ShowCursor();
}

// Letters known from crossing words count as entered; the cursor moves past
// them. True when that completed the word (and it was judged).
bool frmCross::SkipKnownLetters()
{
    while (CursorOnKnownLetter()) {
        ++active_.typedCount;
        active_.typedText += QChar(puzzle_.cellState[active_.cursorRow][active_.cursorCol]);
        if (active_.typedCount == active_.length) {
            JudgeWord();
            return true;
        }
        StepCursor(1);
    }
    return false;
}

bool frmCross::PreviewKey(QKeyEvent* event)
{
    if (!wordActive_)
        return false;
    // Shortcuts, Tab and keys that type nothing (F1, arrows) keep their jobs.
    const int code = TypedCharacter(event->key(), event->modifiers(), event->text());
    if (code == '\b') {
        if (active_.typedCount == 0)
            platform_.keyboard.Beep();
        else
            EraseLetter();
        return true;
    }
    if (code == 0)
        return false;
    const QChar c = QChar(code).toUpper();
    if (IsWordCharacter(c))
        TypeLetter(c);
    else
        platform_.keyboard.Beep();
    return true;
}

void frmCross::TypeLetter(QChar c)
{
    ShowSquare(active_.cursorRow, active_.cursorCol, QString(c), false);
    PlaySoundData(platform_, sndDing_, kSoundNoWait);
    active_.typedText += c;
    ++active_.typedCount;
    if (active_.typedCount == active_.length) {
        JudgeWord();
        return;
    }
    StepCursor(1);
    if (SkipKnownLetters())
        return;
    ShowCursor();
}

// Backspace takes back the last letter the child typed; known letters are
// never taken back, and the cursor never rests on one.
void frmCross::EraseLetter()
{
    bool typedBefore = false;
    for (int k = 0; k < active_.typedCount; ++k)
        if (puzzle_.cellState[active_.row + k * active_.rowStep][active_.col + k * active_.colStep] == 0)
            typedBefore = true;
    if (!typedBefore)
        return;
    ShowSquare(active_.cursorRow, active_.cursorCol, QStringLiteral(" "), false);
    PlaySoundData(platform_, sndDing_, kSoundNoWait);
    do {
        --active_.typedCount;
        active_.typedText.truncate(active_.typedCount);
        StepCursor(-1);
    } while (CursorOnKnownLetter());
    ShowCursor();
}

void frmCross::JudgeWord()
{
    if (active_.typedText == puzzle_.placed[active_.number].text) {
        PlaySoundData(platform_, sndTada_, kSoundWait);
        reveal_ = 0;
        CompleteCrossWord(kListBase + active_.position);
        return;
    }
    PlaySoundData(platform_, sndUhoh_, kSoundWait);
    UnmarkActiveWord();
}

void frmCross::UnmarkActiveWord()
{
    wordActive_ = 0;
    for (int k = 0; k < active_.length; ++k) {
        const int row = active_.row + k * active_.rowStep;
        const int col = active_.col + k * active_.colStep;
        if (puzzle_.cellState[row][col] == 0)
            ShowSquare(row, col, QStringLiteral(" "), false);
    }
}

void frmCross::CompleteCrossWord(int index)
{
    if (wordActive_ && reveal_ == 1)
        UnmarkActiveWord();
    ShowWordDone(index, true);
    lblWord[index]->repaint();
    CrossWord& word = puzzle_.placed[puzzle_.clueOrder[index - kListBase]];
    word.completed = 1;
    for (int k = 0; k < word.length; ++k) {
        const int row = word.startRow + k * word.down;
        const int col = word.startCol + k * word.across;
        puzzle_.cellState[row][col] = word.text.at(k).unicode();
        if (reveal_ == 1)
            ShowSquare(row, col, QString(word.text.at(k)), false);
    }
    --puzzle_.wordsLeft;
    wordActive_ = 0;
    if (puzzle_.wordsLeft == 0)
        ExitClick();
}

void frmCross::WordListClick(int index)
{
    if (puzzle_.placed[puzzle_.clueOrder[index - kListBase]].completed)
        return;
    reveal_ = 1;
    CompleteCrossWord(index);
    PlaySoundData(platform_, sndChimes_, kSoundWait);
}

void frmCross::SetSquare(int index, const QString& text, bool cursor)
{
    lblLetter[index]->setText(text);
    if (cursor)
        LookCell(lblLetter[index], QBColor(15), QBColor(12), true);
    else
        LookCell(lblLetter[index], QBColor(0), QBColor(15), true);
}

// Shown at once: a sound that makes the window wait may follow.
void frmCross::ShowSquare(int row, int col, const QString& text, bool cursor)
{
    const int index = (row - 1) * kCrossSize + col;
    SetSquare(index, text, cursor);
    lblLetter[index]->repaint();
}

void frmCross::StepCursor(int direction)
{
    active_.cursorRow += direction * active_.rowStep;
    active_.cursorCol += direction * active_.colStep;
}

bool frmCross::CursorOnKnownLetter() const
{
    return puzzle_.cellState[active_.cursorRow][active_.cursorCol] != 0;
}

void frmCross::ShowWordDone(int index, bool done)
{
    if (done)
        LookCell(lblWord[index], QBColor(14), QBColor(12));
    else
        LookCell(lblWord[index], QBColor(0), QBColor(15));
}

} // namespace lexaroo
