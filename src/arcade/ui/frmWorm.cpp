#include "frmWorm.h"

#include "FlashPanel.h"
#include "Looks.h"
#include "Pictures.h"
#include "Shapes.h"
#include "UiKit.h"
#include "WordMask.h"
#include "WormFieldView.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace lexaroo {

namespace {
const QColor kBackground(128, 255, 128);
const QColor kFrameFill(0, 255, 0);
// The letters pop up at least this far apart, so the child sees them come
// even when the ding is silent.
constexpr double kPopUpSeconds = 0.2;
} // namespace

frmWorm::frmWorm(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : ScoredGameWindow(state, platform, info, ScoredGame::WordWorm, parent)
{
    BuildWindow();
    OpenGame();
}

void frmWorm::BuildWindow()
{
    setObjectName(QStringLiteral("frmWorm"));
    SetUpWindow(this, 9420, 6360, kBackground);
    MakeLine(this, QStringLiteral("Line1"), 3360, 120, 3360, 6240, QBColor(0), 3);

    picField = new WormFieldView(this, field_,
                                 ReadingFont(state_, QStringLiteral("Arial"), 12, true));
    picField->setObjectName(QStringLiteral("picField"));
    picField->setAccessibleName(QStringLiteral("Worm field"));
    PlaceTwips(picField, 3960, 1920, 4815, 3855);
    connect(picField, &WormFieldView::keyPressed, this, &frmWorm::FieldKey);

    lblWord = MakeLabel(this, QStringLiteral("lblWord"), QString(), 6240, 240, 495, 495);
    lblWord->setFont(ReadingFont(state_, QStringLiteral("Arial"), 18, true));
    lblWord->setAlignment(Qt::AlignCenter);
    LookBox(lblWord);

    MakeNextWordButton(5520, 840, 1695, 495);
    BuildPanel();
}

void frmWorm::BuildPanel()
{
    MakeTitle(120, 120, 3135, 1575, QBColor(14), DesignFont(QStringLiteral("Comic Sans MS"), 24, true),
              QBColor(0), {{QStringLiteral("lblTitle"), Info().title, 240, 180, 2895, 615}});
    MakePicture(this, QStringLiteral("Image2"), PicturePath(QStringLiteral("worm")),
                960, 840, 1335, 735);

    QGroupBox* Frame1 = MakeFrame(QStringLiteral("Frame1"), QString(), 120, 1800, 3135, 1575);
    flash_ = new FlashPanel(Frame1, state_, platform_, 600, 360);
    cmdFlash = flash_->cmdFlash;
    connect(cmdFlash, &QPushButton::clicked, this, &frmWorm::FlashWordClick);

    QGroupBox* Frame3 = MakeFrame(QStringLiteral("Frame3"), QStringLiteral("Words Left"), 120, 3360,
                                  3135, 855);
    MakeWordsLeft(1200, 240, Frame3);
    QGroupBox* Frame2 = MakeFrame(QStringLiteral("Frame2"), QStringLiteral("Score"), 120, 4200, 3135,
                                  1215);
    MakeScorePanel(360, 360, QBColor(12), QBColor(0), Frame2);
    QGroupBox* fraChoice = MakeChoiceFrame(this, 120, 5400, 3135, 855);
    MakeHelpStop(fraChoice, 360, 240, 1680, 240);
    // Help leaves the keys with the worm.
    connect(cmdHelp, &QPushButton::clicked, this, [this] { picField->setFocus(); });

    const QFont frameFont = DesignFont(QStringLiteral("MS Sans Serif"), 8, true);
    for (QGroupBox* frame : {Frame1, Frame3, Frame2, fraChoice}) {
        frame->setFont(frameFont);
        LookPanel(frame, kFrameFill, QBColor(0));
    }
}

void frmWorm::LoadEffects()
{
    sndEat_ = LoadEffect(state_, QStringLiteral("xeat.wav"));
    sndOuch_ = LoadEffect(state_, QStringLiteral("xouch.wav"));
}

void frmWorm::Opened()
{
    picField->LayOut();
    flash_->ShowSpeed();
}

void frmWorm::PresentWord()
{
    field_.Clear();
    picField->repaint();
    const QString& word = run_.Word();
    const int length = run_.WordLength();
    if (length > kLongestFieldWord) {
        // Its letters and the worm would not fit in the field: the word is
        // shown and missed at once.
        ServeWord();
        run_.MissUnplayable();
        MissWord();
        return;
    }

    std::vector<int> letterOrder(length + 1);
    ShuffleOrder(platform_.random, length, letterOrder);
    ShowMade(0);
    // The letters pop up one at a time in a random order, a ding each, and
    // the worm last.
    Animate(platform_, length + 1, kPopUpSeconds, [&](int k) {
        const Cell cell = field_.PickEmptyCell(platform_.random);
        if (k <= length)
            field_.PutLetter(cell, word[letterOrder[k] - 1].unicode());
        else
            field_.PutHead(cell);
        picField->DrawCells({cell});
        PlaySoundData(platform_, effects_.ding, kSoundWait);
    });
    cmdFlash->setEnabled(true);
    ServeWord();
}

QWidget* frmWorm::FirstControl() { return picField; }

void frmWorm::FieldKey(int key)
{
    if (!run_.Play().InPlay())
        return;
    // Any key counts as acting on the word.
    run_.Attempt();
    int rows = 0, columns = 0;
    switch (key) {
    case Qt::Key_Left: columns = -1; break;
    case Qt::Key_Right: columns = 1; break;
    case Qt::Key_Up: rows = -1; break;
    case Qt::Key_Down: rows = 1; break;
    default: return;
    }
    const Cell from = field_.Head();
    const WormStep step = field_.Step(rows, columns, run_.Play().Awaited().unicode());
    switch (step) {
    case WormStep::Edge:
        PlaySoundData(platform_, effects_.ding, kSoundNoWait);
        return;
    case WormStep::Moved:
        picField->DrawCells({from, field_.Head()});
        PlaySoundData(platform_, effects_.ding, kSoundNoWait);
        return;
    case WormStep::Crossed:
        picField->DrawCells({from, field_.Head()});
        PlaySoundData(platform_, sndOuch_, kSoundWait);
        return;
    case WormStep::Ate:
        picField->DrawCells({from, field_.Head()});
        [[fallthrough]];
    case WormStep::Refused:
        // The letter met was the one awaited, eaten with a munch, or it is
        // refused with the uh-oh and the worm stays.
        ShowEntry(run_.EnterJudged(step == WormStep::Ate), sndEat_);
        return;
    }
}

void frmWorm::FlashWordClick()
{
    // Every look costs, the first one too, but a look can never lose the
    // word; the letters eaten stay uncovered.
    if (run_.Look()) {
        ShowWord(run_.Word());
        flash_->FlashPause();
        ShowMade(run_.Play().LettersMade());
    }
    picField->setFocus();
}

void frmWorm::ShowMade(int letters) { ShowWord(MaskedWord(run_.Word(), letters)); }

void frmWorm::WordFinishing() { cmdFlash->setEnabled(false); }

void frmWorm::ShowWord(const QString& text)
{
    // A long word in wide letters is set smaller rather than run off the
    // window; the next word starts again at the full size.
    lblWord->setFont(ReadingFont(state_, QStringLiteral("Arial"), 18, true));
    lblWord->setText(text);
    FitWidthToText(lblWord, width() - lblWord->x() - Twips(120));
    lblWord->repaint();
}

} // namespace lexaroo
