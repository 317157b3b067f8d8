#include "frmScram.h"

#include "ClickLabel.h"
#include "LetterTiles.h"
#include "Looks.h"
#include "Pictures.h"
#include "Scramble.h"
#include "Shapes.h"
#include "UiKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace lexaroo {

namespace {
// One tick of the cooking: the fastest rate of the classic platform timer,
// quick enough to look lively and far from a busy loop.
constexpr int kCookIntervalMs = 55;

// The answer line's design width: the widest the scrambled word's box grows.
constexpr int kAnswerWidth = 3615;

const QColor kWindowColour(255, 128, 128);
const QColor kFrameColour(255, 224, 224);
const QColor kFrameCaption(128, 0, 0);
} // namespace

frmScram::frmScram(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : ScoredGameWindow(state, platform, info, ScoredGame::ScrambledWord, parent),
      Timer1(platform.clock.NewTimer())
{
    Timer1->OnTimeout([this] { Timer1Tick(); });
    BuildWindow();
    OpenGame();
}

void frmScram::BuildWindow()
{
    setObjectName(QStringLiteral("frmScram"));
    SetUpWindow(this, 7200, 6315, kWindowColour);

    // The stove under the pan and the kitchen above it, behind everything.
    MakePicture(this, QStringLiteral("Image2"), PicturePath(QStringLiteral("scram-stove")), 360, 3240,
                3255, 1005);
    MakePicture(this, ArrayName(QStringLiteral("Image4"), 0),
                PicturePath(QStringLiteral("scram-chef")), 480, 0, 1095, 1005);
    // Clear of the pan's handle, which passes its lower right corner.
    MakePicture(this, ArrayName(QStringLiteral("Image4"), 1),
                PicturePath(QStringLiteral("scram-shakers")), 2400, 120, 780, 840);
    MakeLine(this, QStringLiteral("Line1"), 3960, 120, 3960, 6120, QBColor(0), 3);

    BuildPan();

    const QFont wordFont = ReadingFont(state_, QStringLiteral("Arial"), 18, true);
    lblScram = MakeLabel(this, QStringLiteral("lblScram"), QString(), 240, 1440, kAnswerWidth, 495);
    lblScram->setFont(wordFont);
    lblScram->setAlignment(Qt::AlignCenter);
    LookBox(lblScram, QBColor(15), QBColor(9));
    lblScram->hide();
    lblWord = MakeLabel(this, QStringLiteral("lblWord"), QString(), 240, 2040, kAnswerWidth, 495);
    lblWord->setFont(wordFont);
    lblWord->setAlignment(Qt::AlignCenter);
    LookBox(lblWord);
    lblWord->hide();

    MakeNextWordButton(1200, 2640, 1695, 495);
    MakeLetterTiles(QBColor(12), 375, 425);
    tiles->PlaceRows(360, 4320, 7, 480, 480);
    for (int i = 21; i < kTileCount; ++i) // the last row is a little lower
        tiles->lblLetter[i]->resize(tiles->lblLetter[i]->width(), Twips(420));

    MakeTitle(4200, 120, 2895, 1335, QBColor(12), DesignFont(QStringLiteral("Comic Sans MS"), 24, true),
              QColor(255, 255, 192),
              {{QStringLiteral("lblTitle"), QStringLiteral("Scrambled "), 4320, 180, 2655, 540},
               {QStringLiteral("Label2"), QStringLiteral("Word"), 4320, 660, 2655, 540}});

    const QFont frameFont = DesignFont(QStringLiteral("MS Sans Serif"), 8, true);
    QGroupBox* Frame3 = MakeFrame(QStringLiteral("Frame3"), QStringLiteral("Words Left"), 4200, 1680,
                                  2895, 855);
    MakeWordsLeft(1080, 240, Frame3);
    QGroupBox* Frame2 = MakeFrame(QStringLiteral("Frame2"), QStringLiteral("Score"), 4200, 2640,
                                  2895, 1215);
    MakeScorePanel(240, 360, QBColor(12), QBColor(0), Frame2);
    QGroupBox* fraChoice = MakeChoiceFrame(this, 4320, 5280, 2655, 855);
    MakeHelpStop(fraChoice, 120, 240, 1350, 240);
    for (QGroupBox* frame : {Frame3, Frame2, fraChoice}) {
        frame->setFont(frameFont);
        LookPanel(frame, kFrameColour, kFrameCaption);
    }
}

void frmScram::BuildPan()
{
    // The handle goes under the pan, so it seems to come out of its rim.
    linHand = MakeLine(this, QStringLiteral("linHand"), 2520, 1560, 3480, 840, QColor(128, 128, 128),
                       12);
    shpPan = MakeRoundShape(this, QStringLiteral("shpPan"), true, 480, 1080, 2535, 2295, QBColor(0),
                            QBColor(0), 3);
    picPan = new QFrame(this);
    picPan->setObjectName(QStringLiteral("picPan"));
    LookPlate(picPan, QBColor(0), QBColor(0), 0);
    PlaceTwips(picPan, 960, 1440, 1575, 1575);
    const QFont font = ReadingFont(state_, QStringLiteral("MS Sans Serif"), 9.75, true);
    for (int i = 0; i < kPanTiles; ++i) {
        QLabel* tile = MakeLabel(picPan, ArrayName(QStringLiteral("lblPan"), i), QString(), 0, 0, 255,
                                 255);
        tile->setFont(font);
        tile->setAlignment(Qt::AlignCenter);
        LookTitle(tile, QBColor(14), QBColor(0));
        tile->hide();
        lblPan[i] = tile;
    }
    cmdPan = MakePictureButton(this, QStringLiteral("cmdPan"), PicturePath(QStringLiteral("scram-serve")),
                               QString(), 3120, 2040, 615, 615);
    cmdPan->setToolTip(QStringLiteral("Serve the word"));
    cmdPan->setAccessibleName(cmdPan->toolTip());
    connect(cmdPan, &QPushButton::clicked, this, &frmScram::PanClick);
    for (QWidget* w : std::initializer_list<QWidget*>{linHand, shpPan, picPan, cmdPan})
        w->hide();
}

void frmScram::LoadEffects()
{
    sndCook_ = LoadEffect(state_, QStringLiteral("xcook.wav"));
}

void frmScram::PresentWord() { FillPan(); }

// After serving, keys go to the window itself: no button is left waiting
// for an Enter meant for the word.
QWidget* frmScram::FirstControl() { return this; }

int frmScram::LettersOnPan() const { return std::min(run_.WordLength(), kPanTiles); }

void frmScram::FillPan()
{
    lblScram->hide();
    lblWord->hide();
    shpPan->show();
    shpPan->repaint();
    linHand->show();
    picPan->show();
    const QString& word = run_.Word();
    for (int i = 0; i < LettersOnPan(); ++i) {
        MovePanTile(i);
        lblPan[i]->setText(word.mid(i, 1));
        lblPan[i]->show();
        lblPan[i]->repaint();
    }
    cmdPan->show();
    Timer1->Start(kCookIntervalMs);
    cmdPan->setFocus();
}

void frmScram::MovePanTile(int index)
{
    QLabel* tile = lblPan[index];
    const int roomX = picPan->contentsRect().width() - lblPan[0]->width();
    const int roomY = picPan->contentsRect().height() - lblPan[0]->height();
    const int left = static_cast<int>(platform_.random.Draw() * roomX);
    const int top = static_cast<int>(platform_.random.Draw() * roomY);
    tile->move(left, top);
}

void frmScram::Timer1Tick()
{
    PlaySoundData(platform_, sndCook_, kSoundNoWait);
    for (int i = 0; i < LettersOnPan(); ++i)
        MovePanTile(i);
}

void frmScram::PanClick()
{
    platform_.sound.Stop();
    Timer1->Stop();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPan, shpPan, linHand, picPan})
        w->hide();
    for (int i = 0; i < LettersOnPan(); ++i)
        lblPan[i]->hide();

    ShowScrambled(ScrambleWord(platform_.random, run_.Word()).scrambled);
    ShowAnswer(QString());
    lblWord->show();
    // While the letters cook, entries are ignored without a sound; from now
    // on they are judged, and a slip on the first or second letter gives
    // that letter away.
    ServeWord();
}

void frmScram::ShowScrambled(const QString& text)
{
    // The box fits its text, up to the width of the answer line's design;
    // a word too long for that is set smaller, so it never runs into the
    // panel.
    lblScram->setFont(ReadingFont(state_, QStringLiteral("Arial"), 18, true));
    lblScram->setText(text);
    FitWidthToText(lblScram, Twips(kAnswerWidth));
    lblWord->setFont(lblScram->font());
    lblScram->show();
    lblScram->repaint();
    lblWord->setGeometry(lblScram->x(), lblWord->y(), lblScram->width(), lblWord->height());
}

void frmScram::ShowAnswer(const QString& text)
{
    lblWord->setText(text);
    lblWord->repaint();
}

void frmScram::ShowMade(int letters) { ShowAnswer(run_.Word().left(letters)); }

void frmScram::GameEnding()
{
    // Stopped while cooking: the sizzle goes with the pan.
    if (Timer1->IsActive()) {
        Timer1->Stop();
        platform_.sound.Stop();
    }
}

bool frmScram::PreviewKey(QKeyEvent* event)
{
    // Enter on the pan button serves the word, as on Next Word.
    if (focusWidget() == cmdPan && cmdPan->isVisible()
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        cmdPan->click();
        return true;
    }
    return ScoredGameWindow::PreviewKey(event);
}

} // namespace lexaroo
