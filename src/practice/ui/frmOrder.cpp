/*
 * Runs the Word Order window. The constructor builds the controls, sizes the game to at most
 * OrderBoard::kMaxPlaces words and starts a round. Each round shuffles the list into order_ and
 * hands the chosen words to board_, which decides which click is taken, which place comes next and
 * which places are wrong. The window mirrors board_ in two label columns, with an arrow at the
 * next place, and plays a sound after each visible change. The keyboard reaches the Unordered
 * column through a single Tab stop, moved by Up, Down and clicks, while round_ tells Stop whether
 * to end the round or close the window.
 */
#include "frmOrder.h"

#include "ClickLabel.h"
#include "Looks.h"
#include "UiKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

#include <algorithm>

namespace lexaroo {

namespace {
constexpr int kColumnTop = 1200; // top of entry and place 0
// Entry k, its Ordered place and the arrow at place k share one top of 1200 + 360·k twips, so row
// 3 sits at 2280.
constexpr int kRowStep = 360;
const QColor kFrameGrey(224, 224, 224);
} // namespace

frmOrder::frmOrder(GameState& state, Platform& platform, const ActivityInfo& info,
                   QWidget* parent)
    : ActivityWindow(state, platform, info, parent)
{
    BuildWindow();
    // Seeded before the first shuffle in NewOrderGame.
    platform_.random.Randomize();
    effects_ = LoadEffectSounds(state_);
    SetActivityCaption();
    // Centring comes with the first show.
    gameSize_ = std::min<int>(OrderBoard::kMaxPlaces, state_.WordCount);
    // Rows from gameSize_ on stay hidden for the window's life; with a seven-word list, only rows
    // 0 to 6 ever show.
    for (int k = 0; k < OrderBoard::kMaxPlaces; ++k) {
        lblNo[k]->setVisible(k < gameSize_);
        lblYes[k]->setVisible(k < gameSize_);
    }
    NewOrderGame();
}

void frmOrder::BuildWindow()
{
    setObjectName(QStringLiteral("frmOrder"));
    SetUpWindow(this, 8190, 6795, QBColor(7));

    auto* shpTitle = new QFrame(this);
    shpTitle->setObjectName(QStringLiteral("shpTitle"));
    PlaceTwips(shpTitle, 2280, 120, 3615, 735);
    LookPlate(shpTitle, QBColor(8), QBColor(14), 4, 12);
    // The label covers the same twips rectangle as shpTitle and is created after it, so it is
    // stacked above the plate.
    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), Info().title, 2280, 120, 3615, 735);
    lblTitle->setFont(DesignFont(QStringLiteral("Comic Sans MS"), 20.25, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    LookCaption(lblTitle, QBColor(15));

    const QFont headingFont = DesignFont(QStringLiteral("Arial"), 15.75, true);
    auto* lblUnordered = MakeLabel(this, QStringLiteral("lblUnordered"), QStringLiteral("Unordered"),
                                   360, 480, 1695, 375);
    lblUnordered->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* lblOrdered = MakeLabel(this, QStringLiteral("lblOrdered"), QStringLiteral("Ordered"), 6120,
                                 480, 1695, 375);
    lblOrdered->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* heading : {lblUnordered, lblOrdered}) {
        heading->setFont(headingFont);
        LookCaption(heading, QBColor(0));
    }

    auto* shpNo = new QFrame(this);
    shpNo->setObjectName(QStringLiteral("shpNo"));
    PlaceTwips(shpNo, 360, 960, 3135, 4095);
    LookPlate(shpNo, QBColor(12), QBColor(0), 2);
    auto* shpYes = new QFrame(this);
    shpYes->setObjectName(QStringLiteral("shpYes"));
    PlaceTwips(shpYes, 4680, 960, 3135, 4095);
    LookPlate(shpYes, QBColor(10), QBColor(0), 2);

    const QFont wordFont = ReadingFont(state_, QStringLiteral("Arial"), 11.25);
    for (int k = 0; k < OrderBoard::kMaxPlaces; ++k) {
        const int top = kColumnTop + kRowStep * k;
        lblNo[k] = MakeClickLabel(this, ArrayName(QStringLiteral("lblNo"), k), QString(), 600, top,
                                  2655, 375);
        connect(lblNo[k], &ClickLabel::clicked, this, [this, k] { EntryClick(k); });
        // Entries start outside the Tab chain; ChooseEntry later makes one of them the column's
        // only stop.
        lblNo[k]->setFocusPolicy(Qt::NoFocus);
        lblYes[k] = MakeLabel(this, ArrayName(QStringLiteral("lblYes"), k), QString(), 4920, top,
                              2655, 375);
        for (QLabel* box : {static_cast<QLabel*>(lblNo[k]), lblYes[k]}) {
            box->setFont(wordFont);
            box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            box->setIndent(4);
            LookBox(box);
        }
    }

    imgArrow = new QSvgWidget(QStringLiteral(":/pictures/order-arrow.svg"), this);
    imgArrow->setObjectName(QStringLiteral("imgArrow"));
    MoveArrow(0);

    lblLetters = MakeLabel(this, QStringLiteral("lblLetters"),
                           QStringLiteral("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"),
                           120, 5160, 7935, 255);
    lblLetters->setFont(ReadingFont(state_, QStringLiteral("Courier New"), 12, true));
    lblLetters->setAlignment(Qt::AlignCenter);
    LookTitle(lblLetters, QBColor(0), QBColor(14));
    // Hidden until Hint is pressed; EndOrderGame hides it again.
    lblLetters->hide();

    cmdOK = MakeBoldButton(this, QStringLiteral("cmdOK"), QStringLiteral("&New  List"), 3120, 5160,
                           1935, 495);
    cmdOK->hide();
    connect(cmdOK, &QPushButton::clicked, this, &frmOrder::NewOrderGame);

    auto* linRule = new QFrame(this);
    linRule->setObjectName(QStringLiteral("linRule"));
    PlaceTwips(linRule, 120, 5745, 7920, 45); // 3 pixels, centred on the line
    LookPlate(linRule, QBColor(0), QBColor(0), 0);

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 360, 5880, 4572, 852);
    LookPanel(Frame1, kFrameGrey, QBColor(0));
    cmdHint = MakeBoldButton(Frame1, QStringLiteral("cmdHint"), QStringLiteral("H&int"), 120, 240,
                             975, 495);
    cmdOver = MakeBoldButton(Frame1, QStringLiteral("cmdOver"), QStringLiteral("Start &Over"), 1200,
                             240, 1575, 495);
    cmdOrder = MakeBoldButton(Frame1, QStringLiteral("cmdOrder"), QStringLiteral("Order &Words"),
                              2880, 240, 1575, 495);
    connect(cmdHint, &QPushButton::clicked, this, &frmOrder::HintClick);
    connect(cmdOver, &QPushButton::clicked, this, &frmOrder::SetUpOrderGame);
    connect(cmdOrder, &QPushButton::clicked, this, &frmOrder::OrderWordsClick);

    const HelpStopFrame choice = MakeHelpStopFrame(this, 5160, 5880, 2655, 855, 120, 1350, 1095);
    LookPanel(choice.frame, kFrameGrey, QBColor(0));
    cmdHelp = choice.help;
    cmdStop = choice.stop;
    connect(cmdHelp, &QPushButton::clicked, this, &frmOrder::ShowHelp);
    connect(cmdStop, &QPushButton::clicked, this, &frmOrder::StopClick);
    round_ = RoundButtons(cmdOK, cmdStop, RoundButtons::NewButton::HiddenFocused, nullptr,
                          {cmdHint, cmdOver, cmdOrder});

    // Enter presses the button with the focus, as Space does.
    for (QPushButton* button : {cmdOK, cmdHint, cmdOver, cmdOrder, cmdHelp, cmdStop})
        button->setAutoDefault(true);
}

void frmOrder::NewOrderGame()
{
    // The round is started before the shuffle, so round_.Running() holds while the first words are
    // set up.
    round_.Start();
    ShuffleOrder(platform_.random, state_.WordCount, order_);
    SetUpOrderGame();
}

// Start Over runs this too: the same words in the same places, and the hint
// stays as it is.
void frmOrder::SetUpOrderGame()
{
    // order_ is read from index 1: the game takes order_[1] to order_[gameSize_], and these index
    // state_.Words directly.
    QStringList words;
    for (int k = 0; k < gameSize_; ++k)
        words << state_.Words[order_[k + 1]];
    // board_ keeps the words in entry order, so lblNo[k] and board_.Word(k) always name the same
    // word.
    board_.SetUp(words);
    for (int k = 0; k < gameSize_; ++k) {
        SetText(lblNo[k], words[k]);
        SetText(lblYes[k], QString());
    }
    MoveArrow(0);
    // EndOrderGame hid the arrow, so it is shown again for the new or restarted round.
    imgArrow->show();
    // Once the keyboard has chosen in the column, it stays a Tab stop; until
    // then the focus a game opens with stays on the buttons.
    if (std::any_of(lblNo.begin(), lblNo.end(),
                    [](ClickLabel* entry) { return entry->focusPolicy() != Qt::NoFocus; }))
        ChooseEntry(0, ChosenEntry() >= 0);
}

void frmOrder::EntryClick(int k)
{
    // The place is read before Move, because a taken move goes on to the following place; when
    // Move returns false, no label changes and no sound plays.
    const int place = board_.NextPlace();
    if (!board_.Move(k))
        return;
    SetText(lblYes[place], board_.Word(k));
    SetText(lblNo[k], QString());
    // SetText has already repainted both columns, so the move is on screen while the ding plays.
    PlaySoundData(platform_, effects_.ding, kSoundWait);
    // Only a full Ordered column is judged; until then, the arrow follows the next empty place.
    if (board_.ReadyToJudge())
        CheckWordOrder();
    else
        MoveArrow(board_.NextPlace());
    // The column's Tab stop goes on to the next word left, and the focus
    // with it when the word was chosen from the keyboard.
    if (lblNo[k]->focusPolicy() != Qt::NoFocus) {
        // Read before ChooseEntry can move the focus.
        const bool focused = ChosenEntry() == k;
        // The search looks below k first, then above it. With five entries where 2 was just moved
        // and 3 and 4 were moved earlier, the downward search finds none and the upward one
        // returns 1.
        int next = EntryToOrder(k, 1);
        if (next < 0)
            next = EntryToOrder(k, -1);
        if (next >= 0) {
            ChooseEntry(next, focused);
        } else {
            // The focus leaves before the entry drops out of the Tab chain, so it is not left on a
            // label that can no longer hold it.
            if (focused)
                focusNextChild();
            lblNo[k]->setFocusPolicy(Qt::NoFocus);
        }
    }
}

bool frmOrder::PreviewKey(QKeyEvent* event)
{
    // Only a plain or keypad Up or Down is handled; any other key, or one with Shift, Ctrl or Alt,
    // goes on as usual.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
        || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down))
        return false;
    const int step = event->key() == Qt::Key_Down ? 1 : -1;
    const int chosen = ChosenEntry();
    // From outside the column, Down comes to its first word and Up to its last.
    const int from = chosen >= 0 ? chosen + step : (step > 0 ? 0 : gameSize_ - 1);
    // If nothing is left that way, the focus stays where it is.
    if (const int k = EntryToOrder(from, step); k >= 0)
        ChooseEntry(k, true);
    // Up and Down are used up even when no entry could be chosen.
    return true;
}

int frmOrder::ChosenEntry() const
{
    // Only shown entries are searched; a hidden one cannot hold the focus.
    for (int k = 0; k < gameSize_; ++k)
        if (focusWidget() == lblNo[k])
            return k;
    return -1;
}

void frmOrder::ChooseEntry(int k, bool takeFocus)
{
    // TabFocus lets Tab reach the entry while a mouse click does not focus it.
    lblNo[k]->setFocusPolicy(Qt::TabFocus);
    if (takeFocus)
        lblNo[k]->setFocus(Qt::OtherFocusReason);
    // All places are cleared, hidden rows included, so at most one entry is a Tab stop.
    for (int other = 0; other < OrderBoard::kMaxPlaces; ++other)
        if (other != k)
            lblNo[other]->setFocusPolicy(Qt::NoFocus);
}

int frmOrder::EntryToOrder(int k, int step) const
{
    // k itself is checked first; a start outside 0 to gameSize_ - 1, such as gameSize_ after Down
    // on the last entry, returns -1 at once.
    for (; k >= 0 && k < gameSize_; k += step)
        if (!board_.Moved(k))
            return k;
    return -1;
}

void frmOrder::CheckWordOrder()
{
    // Each place Judge returns as wrong is emptied in the Ordered column.
    const QList<int> wrong = board_.Judge();
    for (int place : wrong)
        SetText(lblYes[place], QString());
    // Entries the board no longer counts as moved get their words back, ready to be clicked again.
    for (int k = 0; k < gameSize_; ++k)
        if (!board_.Moved(k))
            SetText(lblNo[k], board_.Word(k));
    // After a wrong judgement the round goes on, with the arrow at the board's next place.
    if (!wrong.isEmpty()) {
        PlaySoundData(platform_, effects_.uhoh, kSoundWait);
        MoveArrow(board_.NextPlace());
        return;
    }
    // A right column refills the Unordered column too, so both lists show every word at the end.
    ShowEntryWords();
    PlaySoundData(platform_, effects_.tada, kSoundWait);
    // After a game has ended the column can still be filled; filled right,
    // this is Exit and the window closes.
    StopClick();
}

void frmOrder::HintClick()
{
    // Disabled so the hint is given only once; the letter row then stays up until EndOrderGame.
    cmdHint->setEnabled(false);
    lblLetters->show();
}

void frmOrder::OrderWordsClick()
{
    // Both columns end full: the entries as they stood, and board_.Reference() in its own order as
    // the answer, before the round is stopped.
    ShowEntryWords();
    for (int k = 0; k < gameSize_; ++k)
        SetText(lblYes[k], board_.Reference()[k]);
    StopClick();
}

void frmOrder::StopClick()
{
    // While a round runs, Stop only ends it; once it has ended, the same button closes the window.
    if (round_.Running())
        EndOrderGame();
    else
        close();
}

void frmOrder::EndOrderGame()
{
    imgArrow->hide();
    lblLetters->hide();
    // The arrow and hint are hidden before round_ changes the buttons for the stopped round.
    round_.Stop();
}

void frmOrder::MoveArrow(int place)
{
    // x = 3600 twips puts the arrow in the gap between the columns, which end at 3255 and start at
    // 4920.
    PlaceTwips(imgArrow, 3600, kColumnTop + kRowStep * place, 975, 375);
}

void frmOrder::ShowEntryWords()
{
    // Every entry is filled, including words already moved to the Ordered column.
    for (int k = 0; k < gameSize_; ++k)
        SetText(lblNo[k], board_.Word(k));
}

// Shown at once: the child sees each move before its sound plays.
void frmOrder::SetText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->repaint();
}

} // namespace lexaroo
