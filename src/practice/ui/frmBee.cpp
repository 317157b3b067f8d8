#include "frmBee.h"

#include "LetterTiles.h"
#include "Looks.h"
#include "UiKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lexaroo {

frmBee::frmBee(GameState& state, Platform& platform, const ActivityInfo& info, QWidget* parent)
    : ScoredGameWindow(state, platform, info, ScoredGame::SpellingBee, parent)
{
    BuildWindow();
    OpenGame();
}

void frmBee::BuildWindow()
{
    setObjectName(QStringLiteral("frmBee"));
    SetUpWindow(this, 7740, 6315, QBColor(9));

    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), Info().title, 1800, 240, 4140, 735);
    lblTitle->setFont(DesignFont(QStringLiteral("Comic Sans MS"), 24, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    LookTitle(lblTitle, QBColor(14), QBColor(0));

    MakePicture(this, QStringLiteral("imgBee"), QStringLiteral(":/pictures/bee.svg"),
                6060, 120, 975, 975);

    // The word sits on a yellow plate so it stands out from the window.
    shpWord = new QFrame(this);
    shpWord->setObjectName(QStringLiteral("shpWord"));
    LookPlate(shpWord, QBColor(14), QBColor(0), 2, 6);
    PlaceTwips(shpWord, 840, 1440, 3975, 735);
    lblWord = MakeLabel(this, QStringLiteral("lblWord"), QString(), 960, 1560, 3735, 495);
    lblWord->setFont(ReadingFont(state_, QStringLiteral("Arial"), 18, true));
    lblWord->setAlignment(Qt::AlignCenter);
    LookBox(lblWord);

    MakeNextWordButton(1920, 2400, 1815, 465);
    MakeLetterTiles(QBColor(12));
    tiles->PlaceRows(600, 3120, 14, 480, 480);

    cmdFlash = MakeButton(this, QStringLiteral("cmdFlash"), QStringLiteral("&Say Word"), 5160, 1200,
                          1935, 495);
    cmdFlash->setFont(DesignFont(QStringLiteral("Arial"), 12, true));
    connect(cmdFlash, &QPushButton::clicked, this, &frmBee::SayWordClick);

    fraShow = new QGroupBox(QStringLiteral("Show Word?"), this);
    fraShow->setObjectName(QStringLiteral("fraShow"));
    fraShow->setFont(DesignFont(QStringLiteral("Arial"), 9.75, true));
    LookFrameCaption(fraShow);
    PlaceTwips(fraShow, 5160, 1800, 1935, 855);
    const char* const showCaptions[2] = {"No", "Yes"};
    for (int i = 0; i < 2; ++i) {
        auto* opt = new QRadioButton(QString::fromLatin1(showCaptions[i]), fraShow);
        opt->setObjectName(ArrayName(QStringLiteral("optShow"), i));
        // White captions on the blue frame; the round button keeps its dark
        // dot so the choice can be seen.
        QPalette pal = opt->palette();
        pal.setColor(QPalette::WindowText, QBColor(15));
        opt->setPalette(pal);
        PlaceTwips(opt, 240 + 840 * i, 360, 735, 375);
        connect(opt, &QRadioButton::clicked, this, [this, i] { ShowWordClick(i); });
        optShow[i] = opt;
    }

    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Words Left:"), 480, 5070,
                       1695, 375);
    Label2->setFont(DesignFont(QStringLiteral("Arial"), 12, true));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LookCaption(Label2);
    MakeWordsLeft(2280, 4980);
    MakeScorePanel(3360, 4980, QBColor(12), QBColor(14));
    MakeHelpStop(this, 6240, 4800, 6240, 5460);
}

void frmBee::Opened()
{
    if (state_.BeeShowWord == 0 || state_.BeeShowWord == 1)
        optShow[state_.BeeShowWord]->setChecked(true);
}

void frmBee::PresentWord()
{
    ShowWord(QString());
    sound_ = LoadWordSound(state_, run_.Word());
    cmdFlash->setEnabled(true);
}

QWidget* frmBee::FirstControl() { return cmdFlash; }

void frmBee::SayWordClick()
{
    // Every press counts as saying the word, even one refused once two
    // tries are spent. Hearing it again means spelling it from the start.
    if (!run_.Look())
        return;
    // A word that cannot be heard (no recording, no computer voice) is
    // shown while the silence stands in.
    if (state_.BeeShowWord == 1 || !WordHeard(platform_, sound_))
        ShowWord(run_.Word());
    SayWord(platform_, sound_);
    ShowWord(QString());
}

void frmBee::ShowMade(int letters) { ShowWord(run_.Word().left(letters)); }

void frmBee::WordFinishing() { cmdFlash->setEnabled(false); }

void frmBee::ShowWordClick(int index) { state_.BeeShowWord = static_cast<std::int16_t>(index); }

void frmBee::ShowWord(const QString& text)
{
    // A long word in wide letters is set smaller to stay inside its box.
    lblWord->setFont(ReadingFont(state_, QStringLiteral("Arial"), 18, true));
    lblWord->setText(text);
    FitTextToWidth(lblWord);
    lblWord->repaint();
}

} // namespace lexaroo
