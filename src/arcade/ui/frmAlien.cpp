#include "frmAlien.h"

#include "ClickLabel.h"
#include "Flight.h"
#include "LetterTiles.h"
#include "Looks.h"
#include "Pictures.h"
#include "Shapes.h"
#include "UiKit.h"
#include "WordMask.h"

#include <QGroupBox>
#include <QLabel>
#include <QSvgWidget>
#include <algorithm>

namespace lexaroo {

namespace {
// The ship and the guessed letter, where the window opens them (twips).
constexpr int kShipLeft = 1800, kShipHome = 600, kShipWidth = 5175, kShipHeight = 2295;
constexpr int kDisplayLeft = 4080, kDisplayHome = 3120, kDisplayWidth = 495, kDisplayHeight = 420;

// The rise and the fly-away move in fixed steps, about 60 a second, so a
// child sees the letter float up and the ship leave.
constexpr int kRiseStep = 200;
constexpr int kFlyStep = 75;
constexpr double kStepSeconds = 1.0 / 60;

// The word grows to the right from here, and stops short of "Wrong Letters".
constexpr int kWordLeft = 4200, kWordTop = 120, kWordHeight = 495;
constexpr int kWordLeftmost = 120, kWordRightmost = 6900;

const QColor kBlue = QBColor(9);
const QColor kMagenta(255, 0, 255);
const QColor kLightYellow(255, 255, 192);
const QColor kPanelColour = QBColor(1);

QLabel* MakeLetterBox(QWidget* parent, const QString& name, int left, int top, const QFont& font)
{
    QLabel* box = MakeLabel(parent, name, QString(), left, top, 375, 420);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    LookBox(box, kBlue);
    return box;
}
} // namespace

frmAlien::frmAlien(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : ScoredGameWindow(state, platform, info, ScoredGame::AlienReturn, parent)
{
    BuildWindow();
    OpenGame();
}

void frmAlien::BuildWindow()
{
    setObjectName(QStringLiteral("frmAlien"));
    SetUpWindow(this, 8640, 6600, QBColor(0));

    imgShip =
        MakePicture(this, QStringLiteral("imgShip"), PicturePath(QStringLiteral("alien-ship")),
                    kShipLeft, kShipHome, kShipWidth, kShipHeight);
    shipTop_ = kShipHome;

    lblWord = MakeLabel(this, QStringLiteral("lblWord"), QString(), kWordLeft, kWordTop, 495,
                        kWordHeight);
    lblWord->setFont(ReadingFont(state_, QStringLiteral("Arial"), 18, true));
    lblWord->setAlignment(Qt::AlignCenter);
    LookBox(lblWord, kBlue);

    MakeNextWordButton(3480, 720, 1695, 495);

    // The beam comes from under the ship; the letter and the flash go over it.
    linLaser = MakeLine(this, QStringLiteral("linLaser"), 4320, 2040, 4320, 3360, QBColor(12), 10);
    linLaser->hide();
    const QFont letterFont = ReadingFont(state_, QStringLiteral("Arial"), 14.25, true);
    lblDisplay =
        MakeLetterBox(this, QStringLiteral("lblDisplay"), kDisplayLeft, kDisplayHome, letterFont);
    lblDisplay->resize(Twips(kDisplayWidth), Twips(kDisplayHeight));
    lblDisplay->hide();
    displayTop_ = kDisplayHome;
    imgLaser = MakePicture(this, QStringLiteral("imgLaser"),
                           PicturePath(QStringLiteral("alien-hit")), 3840, 2880, 975, 855);
    imgLaser->hide();

    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Wrong Letters"), 6960, 0,
                       1335, 615);
    Label2->setFont(DesignFont(QStringLiteral("Arial"), 12, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    LookTitle(Label2, kMagenta, QBColor(0));
    for (int i = 0; i < kMaxWrong; ++i)
        lblGuess[i] =
            MakeLetterBox(this, ArrayName(QStringLiteral("lblGuess"), i), 7440, 720 + 360 * i,
                          letterFont);

    MakeLetterTiles(kBlue);
    tiles->PlaceRows(1080, 3720, 14, 480, 600);

    MakeLine(this, QStringLiteral("Line1"), 120, 4920, 8520, 4920, QBColor(14), 3);
    BuildPanel();
}

void frmAlien::BuildPanel()
{
    MakeTitle(120, 5160, 2655, 1215, kBlue, DesignFont(QStringLiteral("Comic Sans MS"), 21.75),
              kLightYellow,
              {{QStringLiteral("lblTitle"), QStringLiteral("Alien"), 480, 5220, 1050, 540},
               {QStringLiteral("Label3"), QStringLiteral("Return"), 285, 5700, 1440, 540}});
    MakePicture(this, QStringLiteral("Image1"), PicturePath(QStringLiteral("alien-planet")), 1800,
                5280, 855, 975);

    QGroupBox* Frame2 =
        MakeFrame(QStringLiteral("Frame2"), QStringLiteral("Score"), 2880, 5160, 2895, 1215);
    MakeScorePanel(240, 360, QBColor(10), kLightYellow, Frame2);
    QGroupBox* fraChoice = MakeFrame(QStringLiteral("fraChoice"), QStringLiteral("Words Left"),
                                     5880, 5040, 2655, 1455);
    MakeWordsLeft(360, 480, fraChoice);
    MakeHelpStop(fraChoice, 1440, 240, 1440, 840);
    const QFont frameFont = DesignFont(QStringLiteral("MS Sans Serif"), 8, true);
    for (QGroupBox* frame : {Frame2, fraChoice}) {
        frame->setFont(frameFont);
        LookPanel(frame, kPanelColour, kLightYellow);
    }
}

void frmAlien::LoadEffects()
{
    sndBlast_ = LoadEffect(state_, QStringLiteral("xblast.wav"));
    sndRaise_ = LoadEffect(state_, QStringLiteral("xraise.wav"));
}

void frmAlien::PresentWord()
{
    for (ClickLabel* tile : tiles->lblLetter)
        tile->show();
    for (QLabel* box : lblGuess) {
        box->clear();
        box->repaint();
    }
    PlaceShip(kShipHome);
    imgShip->show();
    masked_ = MaskedWord(run_.Word(), 0);
    ShowWord(masked_);
}

// Keys go to the window itself, so no button waits for an Enter meant for
// a guess.
QWidget* frmAlien::FirstControl() { return this; }

void frmAlien::LetterEntry(int tile, int typedChar)
{
    // A finished word, a lost ship and a letter already guessed take no
    // guess, and say nothing.
    const EntryResult guess = run_.Enter(tile, typedChar);
    if (guess.verdict == EntryResult::Verdict::Ignored)
        return;
    ClickLabel* guessed = tiles->lblLetter[tile];
    lblDisplay->setText(guessed->text());
    lblDisplay->show();
    lblDisplay->repaint();
    guessed->hide();
    Pause(platform_, 0.5);

    if (guess.verdict == EntryResult::Verdict::Right)
        RightLetter(guess);
    else
        WrongLetter(FoldCode(guessed->text().at(0).unicode()), guess.end);
}

void frmAlien::RightLetter(const EntryResult& guess)
{
    PlaySoundData(platform_, sndRaise_, kSoundNoWait);
    RiseToShip();
    lblDisplay->hide();
    PlaceDisplay(kDisplayHome);

    // Every place the letter stands is uncovered, a ding each.
    const QString& word = run_.Word();
    for (int k : guess.uncovered) {
        masked_[k] = word[k];
        ShowWord(masked_);
        PlaySoundData(platform_, effects_.ding, kSoundNoWait);
    }
    if (guess.end != WordEnd::Made)
        return;

    platform_.sound.PlayFile(state_.AppFolder + QStringLiteral("xmusic.wav"));
    FlyAway();
    WordMade();
}

void frmAlien::WrongLetter(int code, WordEnd end)
{
    linLaser->show();
    linLaser->repaint();
    PlaySoundData(platform_, sndBlast_, kSoundWait);
    imgLaser->show();
    imgLaser->repaint();
    lblDisplay->hide();
    Pause(platform_, 1);
    linLaser->hide();
    imgLaser->hide();

    // Wrong letters show in capitals, or small for a list of small letters,
    // each in the next free box.
    const int shown = (state_.ListCase == kLowerCaseOnly && code >= 'A' && code <= 'Z') ? code + 32 : code;
    QLabel* box = lblGuess[run_.Play().Penalties() - 1];
    box->setText(QString(QChar(shown)));
    box->repaint();
    if (end != WordEnd::Missed)
        return;

    PlaySoundData(platform_, effects_.uhoh, kSoundWait);
    imgShip->hide();
    ShowWord(run_.Word());
    WordDone();
}

void frmAlien::RiseToShip()
{
    const int from = displayTop_;
    Animate(platform_, StepsUntilAbove(from, shipTop_, kRiseStep), kStepSeconds,
            [&](int k) { PlaceDisplay(from - kRiseStep * k); });
}

void frmAlien::FlyAway()
{
    const int from = shipTop_;
    Animate(platform_, StepsUntilAbove(from + kShipHeight, 0, kFlyStep), kStepSeconds,
            [&](int k) { PlaceShip(from - kFlyStep * k); });
}

void frmAlien::PlaceShip(int top)
{
    shipTop_ = top;
    PlaceTwips(imgShip, kShipLeft, top, kShipWidth, kShipHeight);
}

void frmAlien::PlaceDisplay(int top)
{
    displayTop_ = top;
    PlaceTwips(lblDisplay, kDisplayLeft, top, kDisplayWidth, kDisplayHeight);
}

void frmAlien::ShowWord(const QString& text)
{
    // The box fits its text, growing to the right from its place. A long
    // word moves it left rather than run into "Wrong Letters"; one too long
    // for the whole row is set smaller.
    const int leftmost = Twips(kWordLeftmost), rightmost = Twips(kWordRightmost);
    lblWord->setFont(ReadingFont(state_, QStringLiteral("Arial"), 18, true));
    lblWord->setText(text);
    FitWidthToText(lblWord, rightmost - leftmost);
    lblWord->move(std::max(leftmost, std::min(Twips(kWordLeft), rightmost - lblWord->width())),
                  Twips(kWordTop));
    lblWord->repaint();
}

} // namespace lexaroo
