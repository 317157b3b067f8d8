/*
 * Base window of the games scored word by word: it builds the controls they share (Next Word,
 * Words Left, a score bar with 0, 50 and 100 marks, Help and Stop, frames, letter tiles, a title
 * plate) and drives the words through run_. OpenGame resets the statuses and sounds. The first
 * show queues NextWord, which presents a word and serves it now or leaves that to the game. Each
 * entry goes through run_.Enter to ShowEntry, and a made or missed word ends in WordDone, which
 * moves the score bar and offers Next Word. When no word is left, StopClick shows the results and
 * closes the window. lblLeft, pnlScore and cmdOK must be made before play starts, since the shared
 * code uses them without checking.
 */
#include "ScoredGameWindow.h"

#include "LetterTiles.h"
#include "Looks.h"
#include "PercentBar.h"
#include "UiKit.h"
#include "frmResults.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace lexaroo {

ScoredGameWindow::ScoredGameWindow(GameState& state, Platform& platform, ActivityInfo info,
                                   ScoredGame game, QWidget* parent)
    : ActivityWindow(state, platform, std::move(info), parent), run_(state, RulesOf(game))
{
}

void ScoredGameWindow::OnWordFinished(std::function<void(const WordOutcome&)> hook)
{
    wordFinished_ = std::move(hook);
}

void ScoredGameWindow::MakeNextWordButton(int left, int top, int width, int height)
{
    cmdOK = MakeBoldButton(this, QStringLiteral("cmdOK"), QStringLiteral("&Next Word"), left, top,
                           width, height);
    // It stays hidden until WordDone shows it at the end of a word.
    cmdOK->hide();
    connect(cmdOK, &QPushButton::clicked, this, &ScoredGameWindow::NextWordClick);
}

void ScoredGameWindow::MakeWordsLeft(int left, int top, QWidget* parent)
{
    lblLeft = MakeLabel(parent ? parent : this, QStringLiteral("lblLeft"), QString(), left, top, 735,
                        495);
    lblLeft->setFont(DesignFont(QStringLiteral("Arial"), 18, true));
    lblLeft->setAlignment(Qt::AlignCenter);
    LookBox(lblLeft);
}

void ScoredGameWindow::MakeScorePanel(int left, int top, const QColor& fill, const QColor& marks,
                                      QWidget* parent)
{
    // The sizes are in twips. The "50" mark starts at left + 1207 - 247 = left + 960, so its
    // 495-wide box is centred on the bar, and "100" ends flush with the bar's right edge at left +
    // 2415.
    constexpr int kWidth = 2415, kHeight = 495, kMarkWidth = 495;
    if (!parent)
        parent = this;
    pnlScore = new PercentBar(parent);
    pnlScore->setObjectName(QStringLiteral("pnlScore"));
    pnlScore->setFillColor(fill);
    pnlScore->setMeasure(QStringLiteral("Score"));
    PlaceTwips(pnlScore, left, top, kWidth, kHeight);
    struct Mark {
        int index;
        const char* text;
        int left;
        Qt::Alignment align;
    };
    const Mark marksAt[] = {
        {3, "0", left, Qt::AlignLeft},
        {2, "50", left + kWidth / 2 - kMarkWidth / 2, Qt::AlignHCenter},
        {4, "100", left + kWidth - kMarkWidth, Qt::AlignRight},
    };
    const QFont font = DesignFont(QStringLiteral("Arial"), 9.75, true);
    for (const Mark& m : marksAt) {
        // The marks sit 45 twips below the bar; `index` only names the label and is not its order.
        auto* label = MakeLabel(parent, ArrayName(QStringLiteral("Label1"), m.index),
                                QString::fromLatin1(m.text), m.left, top + kHeight + 45, kMarkWidth,
                                255);
        label->setFont(font);
        label->setAlignment(m.align | Qt::AlignTop);
        LookCaption(label, marks);
    }
}

void ScoredGameWindow::MakeHelpStop(QWidget* parent, int helpLeft, int helpTop, int stopLeft,
                                    int stopTop)
{
    const HelpStopButtons buttons = MakeHelpStopButtons(parent, helpLeft, helpTop, stopLeft, stopTop);
    cmdHelp = buttons.help;
    cmdStop = buttons.stop;
    connect(cmdHelp, &QPushButton::clicked, this, &ScoredGameWindow::ShowHelp);
    connect(cmdStop, &QPushButton::clicked, this, &ScoredGameWindow::StopClick);
}

QGroupBox* ScoredGameWindow::MakeFrame(const QString& name, const QString& caption, int left,
                                       int top, int width, int height)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

void ScoredGameWindow::MakeLetterTiles(const QColor& text, int widthTwips, int heightTwips)
{
    tiles = new LetterTiles(this, state_, platform_.keyboard, text, widthTwips, heightTwips);
    connect(tiles, &LetterTiles::tile, this,
            [this](int index, int typedChar) { LetterEntry(index, typedChar); });
}

QFrame* ScoredGameWindow::MakeTitle(int left, int top, int width, int height, const QColor& fill,
                                    const QFont& font, const QColor& text,
                                    std::initializer_list<TitleLine> lines)
{
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("shpTitle"));
    // Fill and border share one colour, so the plate shows as a rounded fill with no visible edge.
    LookPlate(box, fill, fill, 1, 12);
    PlaceTwips(box, left, top, width, height);
    for (const TitleLine& line : lines) {
        // The lines are children of the window, not of the plate, so their places are window
        // twips; they are made after the plate and lie above it.
        QLabel* label = MakeLabel(this, line.name, line.text, line.left, line.top, line.width,
                                  line.height);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        LookCaption(label, text);
    }
    return box;
}

void ScoredGameWindow::OpenGame()
{
    platform_.random.Randomize();
    // Statuses run from 1 to kMaxWords; slot 0 is left alone.
    for (int i = 1; i <= kMaxWords; ++i)
        state_.WordStatus[i] = 0;
    if (tiles)
        tiles->ShowListCase(state_.ListCase);
    effects_ = LoadEffectSounds(state_);
    LoadEffects();
    SetActivityCaption();
    lblLeft->setText(QString::number(state_.WordCount));
    pnlScore->setValue(0);
    // Centring comes with the window's first show.
    run_.Open(platform_.random);
    Opened();
}

void ScoredGameWindow::showEvent(QShowEvent* event)
{
    ActivityWindow::showEvent(event);
    // The window is hidden and shown again only through StopClick, and the flag keeps any later
    // show from starting a second word. Queuing lets the show finish, so the window is on screen
    // before the first word comes.
    if (started_)
        return;
    started_ = true;
    QMetaObject::invokeMethod(this, &ScoredGameWindow::NextWord, Qt::QueuedConnection);
}

void ScoredGameWindow::NextWord()
{
    if (!run_.NextWord()) {
        // A run with no word left ends the game exactly as Stop does.
        StopClick();
        return;
    }
    PresentWord();
    // A game that does not serve at once calls ServeWord itself, later.
    if (ServesAtOnce())
        ServeWord();
}

void ScoredGameWindow::ServeWord()
{
    // Words Left changes only when a word is served, not when it is presented.
    lblLeft->setText(QString::number(run_.WordsLeft()));
    run_.PutInPlay();
    if (QWidget* first = FirstControl())
        first->setFocus();
}

void ScoredGameWindow::WordDone()
{
    // The game's hook runs before the run records the word and the score bar moves.
    WordFinishing();
    const std::optional<WordOutcome> outcome = run_.FinishWord();
    pnlScore->setValue(run_.ScoreBarPercent());
    cmdOK->show();
    cmdOK->setFocus();
    // With no outcome the hook is skipped, but the bar and Next Word are still shown.
    if (outcome && wordFinished_)
        wordFinished_(*outcome);
}

void ScoredGameWindow::LetterEntry(int tile, int typedChar)
{
    ShowEntry(run_.Enter(tile, typedChar), effects_.ding);
}

void ScoredGameWindow::ShowEntry(const EntryResult& entry, const SoundImage& rightSound)
{
    switch (entry.verdict) {
    case EntryResult::Verdict::Ignored:
        // An ignored entry returns here, so it can never end the word.
        return;
    case EntryResult::Verdict::Right:
        ShowMade(entry.lettersMade);
        PlaySoundData(platform_, rightSound, kSoundNoWait);
        break;
    case EntryResult::Verdict::Wrong:
        PlaySoundData(platform_, effects_.uhoh, kSoundWait);
        // Only a wrong entry that gave a letter away changes the letters shown.
        if (entry.givenAway)
            ShowMade(entry.lettersMade);
        break;
    }
    // The end is handled after the entry's own sound.
    if (entry.end == WordEnd::Made)
        WordMade();
    else if (entry.end == WordEnd::Missed)
        MissWord();
}

void ScoredGameWindow::WordMade()
{
    PlaySoundData(platform_, effects_.tada, kSoundWait);
    WordDone();
}

void ScoredGameWindow::MissWord()
{
    // A missed word shows all of its letters.
    ShowMade(run_.WordLength());
    WordDone();
}

void ScoredGameWindow::NextWordClick()
{
    cmdOK->hide();
    NextWord();
}

void ScoredGameWindow::StopClick()
{
    // Stop, a run out of words and a closing window all come here; close() below calls CanClose,
    // which re-enters and returns at once.
    if (stopped_)
        return;
    stopped_ = true;
    GameEnding();
    // The results screen comes up over the menu only once this window has
    // gone; closing it afterwards brings the menu back.
    hide();
    // The run is stopped before ShowResults is called, so the results screen is given the words
    // played.
    run_.Stop();
    ShowResults(state_, Info().title);
    close();
}

bool ScoredGameWindow::CanClose()
{
    // Closing the window ends the game as Stop does, so the words played
    // still reach the results screen.
    StopClick();
    // Closing is always allowed once the game has been stopped.
    return true;
}

bool ScoredGameWindow::PreviewKey(QKeyEvent* event)
{
    // Enter on the focused Next Word button moves on, as a child expects
    // after finishing a word. Elsewhere Enter and Space are no letters and
    // beep, so a habit of pressing them never presses the focused button.
    if (cmdOK && focusWidget() == cmdOK
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        cmdOK->click();
        return true;
    }
    // Without tiles no other key is used here.
    return tiles && tiles->TypeKey(event);
}

} // namespace lexaroo
