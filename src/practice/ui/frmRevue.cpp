#include "frmRevue.h"

#include "ClickLabel.h"
#include "Looks.h"
#include "UiKit.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

namespace lexaroo {

namespace {
// The box under the word's middle: an odd word is centred on it, an even
// one has one letter more on its left.
constexpr int kMiddleBox = 7;

QString LetterSoundName(int tile)
{
    if (tile == kApostropheTile)
        return QStringLiteral("Xap.wav");
    if (tile == kHyphenTile)
        return QStringLiteral("Xhy.wav");
    return QStringLiteral("X%1.wav").arg(QChar('A' + tile));
}
} // namespace

frmRevue::frmRevue(GameState& state, Platform& platform, const ActivityInfo& info,
                   QWidget* parent)
    : ActivityWindow(state, platform, info, parent)
{
    BuildWindow();
    SetActivityCaption();
    for (int tile = 0; tile < kTileCount; ++tile)
        letterSounds_[tile] = LoadEffect(state_, LetterSoundName(tile));
    wordNumber_ = 0;
    // Centring comes with the first show; the first word is there by then.
    NextClick();
}

void frmRevue::BuildWindow()
{
    setObjectName(QStringLiteral("frmRevue"));
    SetUpWindow(this, 8445, 4005, QBColor(9));

    // Every control sits on the picture.
    Picture1 = MakePicture(this, QStringLiteral("Picture1"), QStringLiteral(":/pictures/review.svg"),
                           120, 120, 8175, 3735);

    const QFont boxFont = ReadingFont(state_, QStringLiteral("Courier New"), 27.75);
    for (int k = 0; k < kBoxes; ++k) {
        lblLetter[k] = MakeLabel(Picture1, ArrayName(QStringLiteral("lblLetter"), k), QString(),
                                 480 + 480 * k, 720, 495, 615);
        lblLetter[k]->setFont(boxFont);
        lblLetter[k]->setAlignment(Qt::AlignCenter);
        LightBox(k, false);
    }
    if (state_.options.readingFont) {
        // The reading letters are wider than the designed ones: every box
        // takes the size at which the widest capital, lit in bold, fits one.
        QLabel* probe = lblLetter[0];
        QFont widest = boxFont;
        widest.setBold(true);
        probe->setFont(widest);
        probe->setText(QStringLiteral("W"));
        FitTextToWidth(probe);
        QFont fitted = boxFont;
        fitted.setPointSizeF(probe->font().pointSizeF());
        probe->clear();
        for (QLabel* box : lblLetter)
            box->setFont(fitted);
    }

    cmdPrevious = MakePictureButton(Picture1, QStringLiteral("cmdPrevious"),
                                    QStringLiteral(":/pictures/review-previous.svg"), QString(),
                                    3240, 1920, 615, 495);
    cmdNext = MakePictureButton(Picture1, QStringLiteral("cmdNext"),
                                QStringLiteral(":/pictures/review-next.svg"), QString(), 4200, 1920,
                                615, 495);
    // The words beside the arrows do what their arrows do.
    const QFont labelFont = DesignFont(QStringLiteral("Arial"), 9.75, true);
    lblPrevious = MakeClickLabel(Picture1, QStringLiteral("lblPrevious"),
                                 QStringLiteral("Previous Word"), 1440, 2040, 1695, 255);
    lblPrevious->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNext = MakeClickLabel(Picture1, QStringLiteral("lblNext"), QStringLiteral("Next Word"), 4920,
                             2040, 1815, 255);
    lblNext->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (ClickLabel* label : {lblPrevious, lblNext}) {
        label->setFont(labelFont);
        LookCaption(label, QBColor(1));
    }
    cmdPrevious->setAccessibleName(lblPrevious->text());
    cmdNext->setAccessibleName(lblNext->text());
    connect(cmdPrevious, &QPushButton::clicked, this, &frmRevue::PreviousClick);
    connect(lblPrevious, &ClickLabel::clicked, this, &frmRevue::PreviousClick);
    connect(cmdNext, &QPushButton::clicked, this, &frmRevue::NextClick);
    connect(lblNext, &ClickLabel::clicked, this, &frmRevue::NextClick);

    auto* Frame1 = new QGroupBox(Picture1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 0, 2760, 2295, 855);
    LookPanel(Frame1, QBColor(12), QBColor(14));
    cmdSay = MakeBoldButton(Frame1, QStringLiteral("cmdSay"), QStringLiteral("S&ay"), 120, 240,
                            1005, 495);
    cmdSpell = MakeBoldButton(Frame1, QStringLiteral("cmdSpell"), QStringLiteral("S&pell"), 1200,
                              240, 1005, 495);
    connect(cmdSay, &QPushButton::clicked, this, &frmRevue::SayClick);
    connect(cmdSpell, &QPushButton::clicked, this, &frmRevue::SpellClick);

    const HelpStopFrame choice = MakeHelpStopFrame(Picture1, 5880, 2760, 2295, 855, 120, 1200, 975);
    LookPanel(choice.frame, QBColor(12), QBColor(14));
    cmdHelp = choice.help;
    cmdStop = choice.stop;
    connect(cmdHelp, &QPushButton::clicked, this, &frmRevue::ShowHelp);
    connect(cmdStop, &QPushButton::clicked, this, &frmRevue::close);

    // Enter presses the button with the focus, as Space does: the focus
    // comes back to Next Word, so Enter steps through the list.
    for (QPushButton* button : {cmdPrevious, cmdNext, cmdSay, cmdSpell, cmdHelp, cmdStop})
        button->setAutoDefault(true);
}

void frmRevue::ShowReviewWord(int i)
{
    const QString& word = state_.Words[i];
    wordSound_ = LoadWordSound(state_, word);
    for (QLabel* box : lblLetter)
        box->clear();
    // A word too long for the boxes (only a hand-made list file can hold
    // one) shows as much of it as fits.
    shown_ = word.left(kBoxes);
    const int length = static_cast<int>(shown_.size());
    firstBox_ = kMiddleBox - length / 2;
    for (int k = 0; k < length; ++k)
        lblLetter[firstBox_ + k]->setText(shown_.mid(k, 1));
}

void frmRevue::NextClick()
{
    wordNumber_ = wordNumber_ >= state_.WordCount ? 1 : wordNumber_ + 1;
    ShowReviewWord(wordNumber_);
    cmdNext->setFocus();
}

bool frmRevue::PreviewKey(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Left: cmdPrevious->click(); return true;
    case Qt::Key_Right: cmdNext->click(); return true;
    default: return false;
    }
}

void frmRevue::PreviousClick()
{
    wordNumber_ = wordNumber_ <= 1 ? state_.WordCount : wordNumber_ - 1;
    ShowReviewWord(wordNumber_);
    cmdPrevious->setFocus();
}

void frmRevue::SayClick()
{
    // A word with neither a recording nor the computer voice is a
    // half-second silence.
    SayWord(platform_, wordSound_);
    cmdNext->setFocus();
}

void frmRevue::SpellClick()
{
    // Each sound is waited for, so nothing else happens until the word has
    // been spelled. A character without a letter sound (not a letter, "'" or
    // "-", or its file missing) stays lit for a moment in silence, so the
    // child still sees it.
    const QString word = shown_;
    const int first = firstBox_;
    for (int k = 0; k < word.size(); ++k) {
        LightBox(first + k, true);
        const int tile = TileForKey(word[k].unicode());
        if (tile >= 0 && !letterSounds_[tile].isEmpty())
            PlaySoundData(platform_, letterSounds_[tile], kSoundWait);
        else
            Pause(platform_, 0.5);
        LightBox(first + k, false);
    }
    cmdNext->setFocus();
}

void frmRevue::LightBox(int box, bool lit)
{
    QLabel* label = lblLetter[box];
    QFont font = label->font();
    font.setBold(lit);
    label->setFont(font);
    LookBox(label, QBColor(lit ? 12 : 9), QBColor(15));
    label->repaint();
}

} // namespace lexaroo
