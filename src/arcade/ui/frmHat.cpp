#include "frmHat.h"

#include "FlashPanel.h"
#include "LetterTiles.h"
#include "Looks.h"
#include "Pictures.h"
#include "Shapes.h"
#include "UiKit.h"
#include "WordMask.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lexaroo {

namespace {
const QColor kBackground(128, 128, 255);
const QColor kFrameFill(192, 192, 255);
const QColor kHatGrey(128, 128, 128);
const QColor kBand(255, 128, 128);
const QColor kTitleText(192, 255, 255);

// A filled rectangle without a border: the hat's parts, the cloud's middle.
QFrame* MakeBlock(QWidget* parent, const QString& name, const QColor& fill, int left, int top,
                  int width, int height)
{
    auto* block = new QFrame(parent);
    block->setObjectName(name);
    block->setAttribute(Qt::WA_TransparentForMouseEvents);
    LookPlate(block, fill, fill, 0);
    PlaceTwips(block, left, top, width, height);
    return block;
}
} // namespace

frmHat::frmHat(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : ScoredGameWindow(state, platform, info, ScoredGame::MagicHat, parent)
{
    BuildWindow();
    OpenGame();
}

void frmHat::BuildWindow()
{
    setObjectName(QStringLiteral("frmHat"));
    SetUpWindow(this, 7200, 6510, kBackground);
    MakeLine(this, QStringLiteral("Line1"), 3960, 120, 3960, 6360, QBColor(0), 3);
    BuildHat();
    MakeLetterTiles(QBColor(0));
    tiles->PlaceRows(360, 4560, 7, 480, 480);
    BuildPanel();
}

void frmHat::BuildHat()
{
    // The hat stands upside down, its brim on top; the band runs across the
    // top of the crown.
    MakeBlock(this, QStringLiteral("Shape2"), kHatGrey, 840, 2640, 2295, 255);
    MakeBlock(this, QStringLiteral("Shape1"), kHatGrey, 1080, 2880, 1815, 1545);
    MakeBlock(this, QStringLiteral("Shape3"), kBand, 1080, 2880, 1815, 375);

    lblWord = MakeLabel(this, QStringLiteral("lblWord"), QString(), 120, 720, 495, 495);
    lblWord->setFont(ReadingFont(state_, QStringLiteral("Arial"), 18, true));
    lblWord->setAlignment(Qt::AlignCenter);
    LookBox(lblWord);
    lblWord->hide();

    // The puff of cloud over the hat, in front of the word: four ovals and,
    // filling their middle, a square (the largest in its box). The left and
    // upper right ovals reach out over the whole row where the word shows,
    // from its left end to the width of a long word.
    struct Oval {
        int index, left, top, width, height;
    };
    const Oval ovals[4] = {
        {0, 600, 360, 2295, 2055},
        {1, 0, 240, 2000, 1455},
        {2, 2040, 360, 1815, 1095},
        {4, 1560, 1080, 2175, 1575},
    };
    for (const Oval& o : ovals)
        shpCloud[o.index] = MakeRoundShape(this, ArrayName(QStringLiteral("shpCloud"), o.index), false,
                                           o.left, o.top, o.width, o.height, QBColor(15),
                                           QBColor(15), 0);
    shpCloud[3] = MakeBlock(this, ArrayName(QStringLiteral("shpCloud"), 3), QBColor(15), 1260, 1080,
                            1575, 1575);
    for (QWidget* cloud : shpCloud)
        cloud->hide();

    MakeNextWordButton(1200, 1320, 1575, 465);
}

void frmHat::BuildPanel()
{
    MakeTitle(4200, 120, 2895, 1335, QBColor(9), DesignFont(QStringLiteral("Comic Sans MS"), 24, true),
              kTitleText,
              {{QStringLiteral("lblTitle"), QStringLiteral("Magic"), 4320, 180, 1695, 540},
               {QStringLiteral("Label2"), QStringLiteral("Hat"), 4320, 660, 1695, 540}});
    MakePicture(this, QStringLiteral("Image1"), PicturePath(QStringLiteral("hat")),
                6000, 240, 975, 1095);

    QGroupBox* Frame1 = MakeFrame(QStringLiteral("Frame1"), QString(), 4200, 1560, 2895, 1575);
    flash_ = new FlashPanel(Frame1, state_, platform_, 450, 240);
    cmdFlash = flash_->cmdFlash;
    connect(cmdFlash, &QPushButton::clicked, this, &frmHat::FlashWordClick);

    QGroupBox* Frame3 = MakeFrame(QStringLiteral("Frame3"), QStringLiteral("Words Left"), 4200, 3240,
                                  1455, 855);
    MakeWordsLeft(360, 240, Frame3);

    Frame4 = MakeFrame(QStringLiteral("Frame4"), QStringLiteral("Say Word?"), 5640, 3240, 1455, 855);
    const char* const sayCaptions[2] = {"No", "Yes"};
    for (int i = 0; i < 2; ++i) {
        auto* opt = new QRadioButton(QString::fromLatin1(sayCaptions[i]), Frame4);
        opt->setObjectName(ArrayName(QStringLiteral("optSay"), i));
        PlaceTwips(opt, 360, 240 + 240 * i, 855, 255);
        connect(opt, &QRadioButton::clicked, this, [this, i] { SayWordClick(i); });
        optSay[i] = opt;
    }

    QGroupBox* Frame2 = MakeFrame(QStringLiteral("Frame2"), QStringLiteral("Score"), 4200, 4200, 2895,
                                  1215);
    MakeScorePanel(240, 360, QBColor(5), QBColor(0), Frame2);
    QGroupBox* fraChoice = MakeChoiceFrame(this, 4320, 5520, 2655, 855);
    MakeHelpStop(fraChoice, 120, 240, 1350, 240);

    const QFont frameFont = DesignFont(QStringLiteral("MS Sans Serif"), 8, true);
    for (QGroupBox* frame : {Frame1, Frame3, Frame4, Frame2, fraChoice}) {
        frame->setFont(frameFont);
        LookPanel(frame, kFrameFill, QBColor(0));
    }
}

void frmHat::LoadEffects()
{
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
    sound_ = LoadWordSound(state_, run_.Word());
    cmdFlash->setEnabled(true);
}

QWidget* frmHat::FirstControl() { return cmdFlash; }

void frmHat::FlashWordClick()
{
    // The first look is free, later ones cost; a look can never lose the
    // word, and after one the word is spelled again from its start.
    if (!run_.Look())
        return;
    const QString& word = run_.Word();
    lblWord->hide();
    Puff();
    ShowWord(word);
    // A word that cannot be heard stays a moment longer instead.
    if (state_.HatSayWord == 1)
        SayWord(platform_, sound_);
    flash_->FlashPause();
    lblWord->hide();
    Puff();
    ShowWord(MaskedWord(word, 0));
}

void frmHat::Puff()
{
    PlaySoundData(platform_, sndPoof_, kSoundNoWait);
    for (QWidget* cloud : shpCloud) {
        cloud->show();
        cloud->repaint();
    }
    Pause(platform_, 0.5);
    for (QWidget* cloud : shpCloud)
        cloud->hide();
    repaint();
}

void frmHat::ShowMade(int letters) { ShowWord(MaskedWord(run_.Word(), letters)); }

void frmHat::WordFinishing() { cmdFlash->setEnabled(false); }

void frmHat::SayWordClick(int index) { state_.HatSayWord = static_cast<std::int16_t>(index); }

void frmHat::ShowWord(const QString& text)
{
    // A long word in wide letters is set smaller rather than run off the
    // window; the next word starts again at the full size.
    lblWord->setFont(ReadingFont(state_, QStringLiteral("Arial"), 18, true));
    lblWord->setText(text);
    FitWidthToText(lblWord, width() - lblWord->x() - Twips(120));
    lblWord->show();
    lblWord->repaint();
}

} // namespace lexaroo
