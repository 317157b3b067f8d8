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
protected:
    ScoredGameWindow(GameState& state, Platform& platform, ActivityInfo info,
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
    // Reads the game's own effect sounds (opening); "xding.wav", "xuhoh.wav"
    // and "xtada.wav", which every game plays, are read by the frame.
    virtual void LoadEffects() {}
    // Extra opening steps, after the shared ones (settings shown, scene).
    virtual void Opened() {}
    // Sets up the scene for the new word `run_.Word()` and resets the
    // game's per-word counters.
    virtual void PresentWord() = 0;
    // A game that first prepares the word (cooking it) serves it later
    // itself with ServeWord; the rest serve it at once.
    virtual bool ServesAtOnce() const { return true; }
    // The control the child uses first on a word.
    virtual QWidget* FirstControl() = 0;
    // A letter entry for tile `index` (games with tiles).
    virtual void LetterEntry(int /*index*/, int /*typedChar*/) {}
    // What the game stops when a word is finished (its own buttons).
    virtual void WordFinishing() {}
    // What the game silences when it ends (its timers).
    virtual void GameEnding() {}
    // Shows the word as made so far: its first `letters` characters, in the
    // game's own way (plain, on the answer line, the rest starred).
    virtual void ShowMade(int /*letters*/) {}

    // --- the run ---
    // Words Left shown, play accepted, the focus to FirstControl.
    void ServeWord();
    bool Accepting() const { return accepting_; }
    // The word ends with the penalty rule, or with points of the game's own.
    void WordDone(int penalties);
    void WordDoneWithPoints(int points);
    void StopClick();

    // --- making the word letter by letter, from letter 1 ---
    // Judges a letter entry against the letter awaited, by the case-aware
    // rule. A right one is made (below) with a ding; a wrong one plays the
    // uh-oh to its end and costs what the game says. The caller makes sure a
    // letter is awaited. Returns whether the entry was right.
    bool SpellNextLetter(int tile, int typedChar, int penalties);
    // The letter awaited is made: shown, `sound` started, and the next one
    // awaited; after the last letter the word is made.
    void LetterMade(const SoundImage& sound, int penalties);
    // The word is made: "xtada.wav" to its end, then WordDone.
    void WordMade(int penalties);
    // The word is missed: counted so, shown whole, then WordDone.
    void MissWord(int penalties);

    // 1-based position of the letter awaited.
    int letterPosition_ = 1;
    SoundImage sndDing_;
    SoundImage sndUhoh_;
    SoundImage sndTada_;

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
    void EndWord(const std::function<void()>& addPoints);

    bool accepting_ = false;
    bool started_ = false;
    bool stopped_ = false;
};

} // namespace lexaroo
