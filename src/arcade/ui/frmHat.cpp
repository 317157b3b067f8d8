#include "frmHat.h"

#include "FlashPanel.h"
#include "LetterTiles.h"
#include "Looks.h"
#include "Shape.h"
#include "UiKit.h"
#include "WordList.h"
#include "WordMask.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgWidget>

namespace lexaroo {

namespace {
const QColor kBackground(128, 128, 255);
const QColor kFrameFill(192, 192, 255);
const QColor kHatGrey(128, 128, 128);
const QColor kBand(255, 128, 128);
const QColor kTitleText(192, 255, 255);
} // namespace

frmHat::frmHat(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : ScoredGameWindow(state, platform, info, parent)
{
    BuildWindow();
    OpenGame();
}

void frmHat::BuildWindow()
{
    setObjectName(QStringLiteral("frmHat"));
    SetUpWindow(this, 7200, 6510, kBackground);
    // A 3-pixel line between the play area and the panel.
    MakeShape(this, QStringLiteral("Line1"), Shape::Kind::Rectangle, QBColor(0), 3945, 120, 45, 6240);
    BuildHat();
    MakeLetterTiles(QBColor(0));
    tiles->PlaceRows(360, 4560, 7, 480, 480);
    BuildPanel();
}

void frmHat::BuildHat()
{
    // The hat stands upside down, its brim on top; the band runs across the
    // top of the crown.
    Shape2 = MakeShape(this, QStringLiteral("Shape2"), Shape::Kind::Rectangle, kHatGrey, 840, 2640,
                       2295, 255);
    Shape1 = MakeShape(this, QStringLiteral("Shape1"), Shape::Kind::Rectangle, kHatGrey, 1080, 2880,
                       1815, 1545);
    Shape3 = MakeShape(this, QStringLiteral("Shape3"), Shape::Kind::Rectangle, kBand, 1080, 2880,
                       1815, 375);

    lblWord = MakeLabel(this, QStringLiteral("lblWord"), QString(), 120, 720, 495, 495);
    lblWord->setFont(DesignFont(QStringLiteral("Arial"), 18, true));
    lblWord->setAlignment(Qt::AlignCenter);
    LookBox(lblWord);
    lblWord->hide();

    // The puff of cloud over the hat, in front of the word. Its left and
    // upper right ovals reach out over the whole row where the word shows,
    // from its left end to the width of a long word.
    struct Puff {
        Shape::Kind kind;
        int left, top, width, height;
    };
    const Puff puffs[5] = {
        {Shape::Kind::Oval, 600, 360, 2295, 2055},   {Shape::Kind::Oval, 0, 240, 2000, 1455},
        {Shape::Kind::Oval, 2040, 360, 1815, 1095},  {Shape::Kind::Square, 1080, 1080, 1935, 1575},
        {Shape::Kind::Oval, 1560, 1080, 2175, 1575},
    };
    for (int i = 0; i < 5; ++i) {
        const Puff& p = puffs[i];
        shpCloud[i] = MakeShape(this, ArrayName(QStringLiteral("shpCloud"), i), p.kind, QBColor(15),
                                p.left, p.top, p.width, p.height);
        shpCloud[i]->hide();
    }

    MakeNextWordButton(1200, 1320, 1575, 465);
}

void frmHat::BuildPanel()
{
    MakeShape(this, QStringLiteral("shpTitle"), Shape::Kind::RoundedRectangle, QBColor(9), 4200, 120,
              2895, 1335);
    const QFont titleFont = DesignFont(QStringLiteral("Comic Sans MS"), 24, true);
    const char* const words[2] = {"Magic", "Hat"};
    const char* const names[2] = {"lblTitle", "Label2"};
    for (int i = 0; i < 2; ++i) {
        auto* label = MakeLabel(this, QString::fromLatin1(names[i]), QString::fromLatin1(words[i]),
                                4320, 180 + 480 * i, 1695, 555);
        label->setFont(titleFont);
        label->setAlignment(Qt::AlignCenter);
        LookCaption(label, kTitleText);
    }
    auto* picture = new QSvgWidget(QStringLiteral(":/pictures/hat.svg"), this);
    picture->setObjectName(QStringLiteral("Image1"));
    PlaceTwips(picture, 6000, 240, 975, 1095);

    flash_ = new FlashPanel(this, state_, platform_, 4200, 1560, 2895, 1575, 450, 240, kFrameFill);
    cmdFlash = flash_->cmdFlash;
    connect(cmdFlash, &QPushButton::clicked, this, &frmHat::FlashWordClick);

    LookFrame(MakeWordsLeftFrame(4200, 3240, 1455, 855, 360, 240), kFrameFill);

    Frame4 = MakeFrame(this, QStringLiteral("Frame4"), QStringLiteral("Say Word?"), 5640, 3240, 1455,
                       855);
    LookFrame(Frame4, kFrameFill);
    const char* const sayCaptions[2] = {"No", "Yes"};
    for (int i = 0; i < 2; ++i) {
        auto* opt = new QRadioButton(QString::fromLatin1(sayCaptions[i]), Frame4);
        opt->setObjectName(ArrayName(QStringLiteral("optSay"), i));
        PlaceTwips(opt, 360, 240 + 240 * i, 855, 255);
        connect(opt, &QRadioButton::clicked, this, [this, i] { SayWordClick(i); });
        optSay[i] = opt;
    }

    LookFrame(MakeScoreFrame(4200, 4200, 2895, 1215, 240, 360, QBColor(5), QBColor(0)), kFrameFill);

    QGroupBox* choice = MakeChoiceFrame(4320, 5520, 2655, 855);
    LookFrame(choice, kFrameFill);
    MakeHelpStop(choice, 120, 240, 1350, 240);
}

void frmHat::LoadEffects()
{
    sndTada_ = LoadEffect(state_, QStringLiteral("xtada.wav"));
    sndUhoh_ = LoadEffect(state_, QStringLiteral("xuhoh.wav"));
    sndDing_ = LoadEffect(state_, QStringLiteral("xding.wav"));
    sndPoof_ = LoadEffect(state_, QStringLiteral("xpoof.wav"));
}

void frmHat::Opened()
{
    if (state_.HatSayWord == 0 || state_.HatSayWord == 1)
        optSay[state_.HatSayWord]->setChecked(true);
    flash_->ShowSpeed();
}

void frmHat::PresentWord()
{
    lblWord->hide();
    recording_ = LoadSoundFile(state_, PronunciationPath(state_, run_.Word()));
    noRecording_ = state_.SoundMissing == 1;
    penalties_ = -1;
    letterPosition_ = 1;
    cmdFlash->setEnabled(true);
}

QWidget* frmHat::FirstControl() { return cmdFlash; }

void frmHat::FlashWordClick()
{
    run_.Attempt();
    // Looking can never lose the word.
    if (penalties_ >= 2)
        return;
    ++penalties_; // the first look is free
    const QString& word = run_.Word();
    lblWord->hide();
    Puff();
    ShowWord(word);
    if (state_.HatSayWord == 1) {
        if (noRecording_)
            Pause(platform_, 0.5);
        else
            PlaySoundData(platform_, recording_, kSoundWait);
    }
    flash_->FlashPause();
    lblWord->hide();
    Puff();
    ShowWord(MaskedWord(word, 0));
    // A new look means spelling the word again from its start.
    letterPosition_ = 1;
}

void frmHat::Puff()
{
    PlaySoundData(platform_, sndPoof_, kSoundNoWait);
    for (Shape* cloud : shpCloud) {
        cloud->show();
        cloud->repaint();
    }
    Pause(platform_, 0.5);
    for (Shape* cloud : shpCloud)
        cloud->hide();
    repaint();
}

void frmHat::LetterEntry(int tile, int typedChar)
{
    if (penalties_ == -1 || penalties_ >= 3 || !Accepting())
        return;
    const QString& word = run_.Word();
    if (LetterMatches(word[letterPosition_ - 1], tile, typedChar, state_.ListCase)) {
        ShowWord(MaskedWord(word, letterPosition_));
        PlaySoundData(platform_, sndDing_, kSoundNoWait);
        ++letterPosition_;
        if (letterPosition_ <= run_.WordLength())
            return;
        PlaySoundData(platform_, sndTada_, kSoundWait);
        WordDone(penalties_);
        return;
    }
    PlaySoundData(platform_, sndUhoh_, kSoundWait);
    ++penalties_;
    if (penalties_ < 3)
        return;
    run_.Miss();
    ShowWord(word);
    WordDone(penalties_);
}

void frmHat::WordFinishing() { cmdFlash->setEnabled(false); }

void frmHat::SayWordClick(int index) { state_.HatSayWord = static_cast<std::int16_t>(index); }

void frmHat::ShowWord(const QString& text)
{
    lblWord->setText(text);
    FitWidthToText(lblWord);
    lblWord->show();
    lblWord->repaint();
}

} // namespace lexaroo
