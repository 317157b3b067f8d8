#pragma once
#include "GameState.h"
#include "Random.h"
#include "WordPlay.h"

#include <QString>
#include <array>
#include <optional>

namespace lexaroo {

// What one finished word came to.
struct WordOutcome {
    QString word;
    int listPosition = 0; // 1..WordCount
    int penalties = 0;    // wrong entries and paid looks (Alien Return: wrong letters)
    bool made = false;    // made, or missed
    int points = 0;       // what the word added to ScorePoints
    bool operator==(const WordOutcome&) const = default;
};

// The run of a scored game, shared by Spelling Bee and the arcade games: each
// word of the list once, in a random order, played by the game's rules
// (WordPlay); a word is attempted, then made or missed; Stop takes back a
// word the child never acted on. It keeps the results members of the state
// up to date as play goes on.
class ScoredRun {
public:
    ScoredRun(GameState& state, const WordRules& rules) : state_(state), play_(rules) {}

    // A new game: every mark 0, counters 0, a fresh play order.
    void Open(Random& random);

    // Presents the next word: WordsTried + 1. False once the list is done,
    // with WordsTried back at WordCount; the game then ends as on Stop.
    bool NextWord();
    // The word presented is in play: entries and looks count from now on.
    void PutInPlay() { play_.PutInPlay(); }

    const QString& Word() const { return word_; }
    int WordLength() const { return static_cast<int>(word_.size()); }
    // List position (1..WordCount) of the current word.
    int ListIndex() const { return order_[state_.WordsTried]; }
    // Words still to come after the current one.
    int WordsLeft() const { return state_.WordCount - state_.WordsTried; }

    // The play of the current word: in play or over, the letters made, the
    // penalties, the letter awaited.
    const WordPlay& Play() const { return play_; }

    // The child acted on the word in play: it counts as tried (mark 1).
    void Attempt();
    // A look at the word: it counts as acting on it. False when refused.
    bool Look();
    // An entry for a letter tile (a click, or the key `typedChar`); one
    // taken counts as acting on the word.
    EntryResult Enter(int tile, int typedChar);
    // A letter entry the game has judged itself.
    EntryResult EnterJudged(bool right);
    // A word the game cannot lay out is missed at once.
    void MissUnplayable();

    // Scores the word once it is made or missed: a missed word is counted
    // (WordsMissed + 1, mark -1), and the points of the game's rule added.
    // Each word yields its outcome once; nothing for a word not over.
    std::optional<WordOutcome> FinishWord();
    // The running score bar, 0..100 per cent.
    int ScoreBarPercent() const;

    // The game ends: a current word never acted on does not count.
    void Stop();

private:
    // The word counts as tried (mark 1), whatever became of it since.
    void Acted();
    // An entry that was taken counts as acting on the word.
    EntryResult Taken(EntryResult result);

    GameState& state_;
    WordPlay play_;
    std::array<int, kMaxWords + 1> order_{};
    QString word_;
    bool attempted_ = false;
    bool finished_ = false;
};

} // namespace lexaroo
