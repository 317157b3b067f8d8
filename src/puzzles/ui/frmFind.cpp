#include "frmFind.h"

#include "ClickLabel.h"
#include "Looks.h"
#include "Pictures.h"
#include "Printing.h"
#include "PuzzlePages.h"
#include "UiKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <cstdlib>

namespace lexaroo {

namespace {
// The frame round the grid and the cells, in twips.
constexpr int kFrameLeft = 120, kFrameTop = 120, kFrameSide = 4452;
constexpr int kCell = 252;
} // namespace

frmFind::frmFind(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : PuzzleWindow(state, platform, info, parent)
{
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

    const QFont sans = DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    for (int k = 1; k <= kFindMaxWords; ++k) {
        auto* entry = MakeClickLabel(this, ArrayName(QStringLiteral("lblWord"), k), QString(), 4920,
                                     600 + 240 * (k - 1), 2532, 252);
        entry->setFont(sans);
        entry->setIndent(Twips(90));
        LookCell(entry, QBColor(0), QBColor(15));
        entry->hide();
        connect(entry, &ClickLabel::clicked, this, [this, k] { WordListClick(k); });
        lblWord[k] = entry;
    }

    auto button = [&](const char* name, const char* caption, int left, int top) {
        QPushButton* b = MakeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption),
                                    left, top, 2055, 495);
        b->setFont(sans);
        return b;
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
    lblLetter = MakeGrid(left, top, kCell, DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true),
                         [this](int c) { CellClick(c); });
}

void frmFind::NewClick()
{
    active_ = true;
    cmdExit->setText(QStringLiteral("&Stop"));
    cmdNew->setEnabled(false);
    cmdPrint->setEnabled(true);
    cmdCheck->setEnabled(true);
    cmdClear->setEnabled(true);
    BuildPuzzle();
}

void frmFind::BuildPuzzle()
{
    puzzle_ = lexaroo::BuildPuzzle(platform_.random, state_);
    for (int row = 1; row <= kFindSize; ++row) {
        for (int col = 1; col <= kFindSize; ++col) {
            PaintCell(row, col, Normal);
            Cell(row, col)->setText(QString(puzzle_.grid[row][col]));
        }
    }
    for (int k = 1; k <= kFindMaxWords; ++k) {
        const bool used = k <= puzzle_.placedCount;
        PaintListEntry(k, false);
        lblWord[k]->setText(used ? puzzle_.hidden[k].text : QString());
        lblWord[k]->setVisible(used);
    }
    EmptySelection();
}

void frmFind::CellClick(int c)
{
    if (!active_)
        return;
    const int row = (c - 1) / kFindSize + 1;
    const int col = c - (row - 1) * kFindSize;
    const int dRow = row - lastRow_, dCol = col - lastCol_;
    bool refused = false;
    if (selCount_ == 0) {
        selRow_ = row;
        selCol_ = col;
    } else if (selCount_ == 1) {
        stepRow_ = dRow;
        stepCol_ = dCol;
        refused = std::abs(dRow) > 1 || std::abs(dCol) > 1 || (dRow == 0 && dCol == 0);
        if (refused)
            stepRow_ = stepCol_ = 0;
    } else {
        refused = dRow != stepRow_ || dCol != stepCol_;
    }
    if (refused) {
        PlaySoundData(platform_, sndUhoh_, kSoundWait);
        return;
    }

    PaintCell(row, col, playState_[row][col] == Found ? SelectedFound : Selected);
    Cell(row, col)->repaint();
    PlaySoundData(platform_, sndDing_, kSoundWait);
    lastRow_ = row;
    lastCol_ = col;
    selLetters_ += puzzle_.grid[row][col];
    ++selCount_;
}

void frmFind::CheckWordClick()
{
    for (int k = 1; k <= puzzle_.placedCount; ++k) {
        FindSlot& slot = puzzle_.hidden[k];
        if (slot.found)
            continue;
        if (selRow_ == slot.startRow && selCol_ == slot.startCol && stepRow_ == slot.rowStep
            && stepCol_ == slot.colStep && selLetters_ == slot.text) {
            PlaySoundData(platform_, sndTada_, kSoundWait);
            slot.found = true;
            MarkFound(k);
            return;
        }
    }
    PlaySoundData(platform_, sndUhoh_, kSoundWait);
    ClearHighlight();
}

void frmFind::ClearHighlight()
{
    int row = selRow_, col = selCol_;
    for (int i = 0; i < selCount_; ++i) {
        PaintCell(row, col, playState_[row][col] == Selected ? Normal : Found);
        row += stepRow_;
        col += stepCol_;
    }
    EmptySelection();
}

void frmFind::EmptySelection()
{
    selCount_ = 0;
    stepRow_ = stepCol_ = 0;
    selLetters_.clear();
}

void frmFind::MarkFound(int k)
{
    ClearHighlight();
    PaintListEntry(k, true);
    lblWord[k]->repaint();
    const FindSlot& slot = puzzle_.hidden[k];
    for (int i = 0; i < slot.text.size(); ++i) {
        const int row = slot.startRow + i * slot.rowStep, col = slot.startCol + i * slot.colStep;
        PaintCell(row, col, Found);
        Cell(row, col)->repaint();
    }
    --puzzle_.wordsRemaining;
    EmptySelection();
    if (puzzle_.wordsRemaining == 0)
        ExitClick();
}

void frmFind::WordListClick(int k)
{
    FindSlot& slot = puzzle_.hidden[k];
    if (slot.found)
        return;
    slot.found = true;
    MarkFound(k);
    PlaySoundData(platform_, sndChimes_, kSoundWait);
}

void frmFind::ExitClick()
{
    if (!active_) {
        close();
        return;
    }
    ClearHighlight();
    active_ = false;
    cmdExit->setText(QStringLiteral("&Exit"));
    cmdNew->setEnabled(true);
    cmdCheck->setEnabled(false);
    cmdClear->setEnabled(false);
}

void frmFind::PrintPuzzleClick()
{
    PrintPage(platform_, QStringLiteral("Print Puzzle"),
              QStringLiteral("Lexaroo Find a Word ") + state_.ListName,
              [this](Printer& printer) { PrintFindPage(printer, puzzle_, state_.ListName); });
}

void frmFind::PaintCell(int row, int col, int state)
{
    playState_[row][col] = state;
    ClickLabel* cell = Cell(row, col);
    switch (state) {
    case Selected:
    case SelectedFound: LookCell(cell, QBColor(14), QBColor(5)); break;
    case Found: LookCell(cell, QBColor(14), QBColor(9)); break;
    default: LookCell(cell, QBColor(0), QBColor(15)); break;
    }
}

void frmFind::PaintListEntry(int k, bool found)
{
    if (found)
        LookCell(lblWord[k], QBColor(14), QBColor(9));
    else
        LookCell(lblWord[k], QBColor(0), QBColor(15));
}

} // namespace lexaroo
