#pragma once
#include "ActivityWindow.h"
#include "ScoredRun.h"
#include "Services.h"

#include <QColor>
#include <QFont>
#include <functional>
#include <initializer_list>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lexaroo {

class LetterTiles;
class PercentBar;

// The frame of the five scored games. It runs the play every one of them
// shares: open (marks and counters reset, tiles in the list's case, effect
// sounds read, caption, Words Left, score bar at 0, a shuffled order), each
// word once (`NextWord`), finishing a word (`WordDone`), Next Word, Stop
// with an untouched word not counted, and the results screen. A game builds
// its scene, places the shared parts from its own layout, and fills in the
// hooks below.
class ScoredGameWindow : public ActivityWindow {
    Q_OBJECT
public:
    // Each finished word's outcome is handed to `hook`, once the word is
    // scored.
    void OnWordFinished(std::function<void(const WordOutcome&)> hook);

protected:
    // The game's rules for a word come from its row in the rules table.
    ScoredGameWindow(GameState& state, Platform& platform, ActivityInfo info, ScoredGame game,
                     QWidget* parent = nullptr);

    // The shared parts, made where the game's layout puts them (twips).
    void MakeNextWordButton(int left, int top, int width, int height);
    // Words Left and the score bar, on the window or in a frame of the game's.
    void MakeWordsLeft(int left, int top, QWidget* parent = nullptr);
    void MakeScorePanel(int left, int top, const QColor& fill, const QColor& marks,
                        QWidget* parent = nullptr);
    // A frame on the window with a caption ("Words Left", "Score"), for the
    // shared parts to go into.
    QGroupBox* MakeFrame(const QString& name, const QString& caption, int left, int top, int width,
                         int height);
    // Help and Stop, on the window or in a frame of the game's.
    void MakeHelpStop(QWidget* parent, int helpLeft, int helpTop, int stopLeft, int stopTop);
    void MakeLetterTiles(const QColor& text, int widthTwips = 375, int heightTwips = 420);
    // The game's title in its rounded box `shpTitle`, one label a line
    // (`lblTitle`, then `Label2`...), all in one font and colour.
    struct TitleLine {
        QString name;
        QString text;
        int left, top, width, height;
    };
    QFrame* MakeTitle(int left, int top, int width, int height, const QColor& fill,
                      const QFont& font, const QColor& text, std::initializer_list<TitleLine> lines);

    // The opening steps; a game calls it last in its constructor. The first
    // word comes once the window is on screen.
    void OpenGame();

    // --- hooks ---
    // Reads the game's own effect sounds (opening); the shared set, which
    // every game plays from, is read by the frame.
    virtual void LoadEffects() {}
    // Extra opening steps, after the shared ones (settings shown, scene).
    virtual void Opened() {}
    // Sets up the scene for the new word `run_.Word()` (the run keeps the
    // word's letter position, looks and penalties).
    virtual void PresentWord() = 0;
    // A game that first prepares the word (cooking it) serves it later
    // itself with ServeWord; the rest serve it at once.
    virtual bool ServesAtOnce() const { return true; }
    // The control the child uses first on a word.
    virtual QWidget* FirstControl() = 0;
    // A letter entry for tile `tile` (games with tiles). By default the run
    // judges it and ShowEntry shows what became of it.
    virtual void LetterEntry(int tile, int typedChar);
    // What the game stops when a word is finished (its own buttons).
    virtual void WordFinishing() {}
    // What the game silences when it ends (its timers).
    virtual void GameEnding() {}
    // Shows the word as made so far: its first `letters` characters, in the
    // game's own way (plain, on the answer line, the rest starred).
    virtual void ShowMade(int /*letters*/) {}

    // --- the run ---
    // Words Left shown, the word put in play, the focus to FirstControl.
    void ServeWord();
    // The word is over (made or missed): the game stops its own controls,
    // the run scores the word, the score bar follows, Next Word waits, and
    // the word's outcome is handed on.
    void WordDone();
    void StopClick();

    // --- making the word letter by letter, from letter 1 ---
    // Shows what became of a letter entered in turn: a right letter made
    // with `rightSound` started; a wrong one with the uh-oh to its end, and
    // the letter shown when it was given away; then the word made or missed
    // when the entry ended it.
    void ShowEntry(const EntryResult& entry, const SoundImage& rightSound);
    // The word is made: "xtada.wav" to its end, then WordDone.
    void WordMade();
    // The word is missed: shown whole, then WordDone.
    void MissWord();

    // "xding.wav", "xuhoh.wav", "xtada.wav" and "xchimes.wav".
    EffectSounds effects_;

    bool PreviewKey(QKeyEvent* event) override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

    ScoredRun run_;

    QPushButton* cmdOK = nullptr;
    QLabel* lblLeft = nullptr;
    PercentBar* pnlScore = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdStop = nullptr;
    LetterTiles* tiles = nullptr;

private:
    void NextWord();
    void NextWordClick();

    std::function<void(const WordOutcome&)> wordFinished_;
    bool started_ = false;
    bool stopped_ = false;
};

} // namespace lexaroo
