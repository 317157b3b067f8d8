#pragma once
#include "LetterRules.h"

#include <QString>
#include <bitset>
#include <cstddef>
#include <iterator>
#include <vector>

namespace lexaroo {

// The five games scored word by word.
enum class ScoredGame { SpellingBee, ScrambledWord, AlienReturn, MagicHat, WordWorm };

// How a game judges an entry against its word.
enum class Judging {
    // The letter awaited, in the word's order, by the case-aware rule (or,
    // in Word Worm, by the field the worm moves on, which tells letters
    // apart by their exact codes and reports right or wrong).
    LetterInTurn,
    // Any letter of the word, case never mattering; one guess uncovers it
    // wherever it stands.
    GuessAnyLetter,
};

// What a finished word adds to the score.
enum class WordPoints {
    PenaltyRule, // 10, 7, 3 or 0 by the penalties taken
    TenIfMade,   // 10 for a word made, however many wrong letters it took
};

// One game's rules for a word: its looks, its wrong entries, when the word
// is missed and what it earns.
struct WordRules {
    ScoredGame game;
    Judging judging;
    // A look at the word (Say Word, Flash Word) is refused once the word has
    // this many penalties, so a look never loses it; 0: the game has none.
    int lookRefusedAt;
    // The first look costs nothing; every later one is a penalty.
    bool firstLookFree;
    // Letters are ignored until the word has been looked at once.
    bool lettersWaitForALook;
    // A look sends the child back to the word's first letter.
    bool lookStartsAgain;
    // A wrong entry while letter 1..this is awaited gives that letter away.
    int givenAwayUpTo;
    // Penalties (wrong entries, paid looks) at which the word is missed.
    int missAt;
    WordPoints points;
};

// One row a game. Looks are refused at 2 penalties, so a look can never
// lose a word; Spelling Bee and Magic Hat let the child look first (that
// look is free) and spell from the start after every look, while every
// flash of Word Worm costs and leaves the letters eaten uncovered.
inline constexpr WordRules kWordRules[] = {
    {.game = ScoredGame::SpellingBee, .judging = Judging::LetterInTurn,
     .lookRefusedAt = 2, .firstLookFree = true, .lettersWaitForALook = true,
     .lookStartsAgain = true, .givenAwayUpTo = 0, .missAt = 3, .points = WordPoints::PenaltyRule},
    {.game = ScoredGame::ScrambledWord, .judging = Judging::LetterInTurn,
     .lookRefusedAt = 0, .firstLookFree = false, .lettersWaitForALook = false,
     .lookStartsAgain = false, .givenAwayUpTo = 2, .missAt = 3, .points = WordPoints::PenaltyRule},
    {.game = ScoredGame::AlienReturn, .judging = Judging::GuessAnyLetter,
     .lookRefusedAt = 0, .firstLookFree = false, .lettersWaitForALook = false,
     .lookStartsAgain = false, .givenAwayUpTo = 0, .missAt = 5, .points = WordPoints::TenIfMade},
    {.game = ScoredGame::MagicHat, .judging = Judging::LetterInTurn,
     .lookRefusedAt = 2, .firstLookFree = true, .lettersWaitForALook = true,
     .lookStartsAgain = true, .givenAwayUpTo = 0, .missAt = 3, .points = WordPoints::PenaltyRule},
    {.game = ScoredGame::WordWorm, .judging = Judging::LetterInTurn,
     .lookRefusedAt = 2, .firstLookFree = false, .lettersWaitForALook = false,
     .lookStartsAgain = false, .givenAwayUpTo = 0, .missAt = 3, .points = WordPoints::PenaltyRule},
};

static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kWordRules); ++i)
            if (static_cast<std::size_t>(kWordRules[i].game) != i)
                return false;
        return std::size(kWordRules) == 5;
    }(),
    "one row a game, in the order of ScoredGame");

constexpr const WordRules& RulesOf(ScoredGame game)
{
    return kWordRules[static_cast<std::size_t>(game)];
}

// How a word ended.
enum class WordEnd { None, Made, Missed };

// What became of an entry: a letter entered in turn, or a guess.
struct EntryResult {
    // Ignored: the word is not in play, letters wait for a look, or the
    // letter was guessed before on this word.
    enum class Verdict { Ignored, Right, Wrong } verdict = Verdict::Ignored;
    // A wrong entry gave the letter awaited away.
    bool givenAway = false;
    // Games judging in turn: the word's first letters made, after the entry.
    int lettersMade = 0;
    // Guessing games: the places (0-based) the guess uncovered, in order.
    std::vector<int> uncovered;
    WordEnd end = WordEnd::None;
};

// The play of one word under a game's rules: the letter awaited, the looks
// taken, the wrong entries, and when the word is made or missed. A word is
// presented, then put in play; entries and looks count only while it is in
// play, and none once it is over.
class WordPlay {
public:
    explicit WordPlay(const WordRules& rules) : rules_(&rules) {}

    const WordRules& Rules() const { return *rules_; }

    // A new word, presented but not yet in play.
    void Present(const QString& word);
    // The word is in play: entries and looks count from now on.
    void PutInPlay();
    // The game ends with the word unfinished: nothing more counts.
    void Abandon();

    bool InPlay() const { return phase_ == Phase::InPlay; }
    WordEnd End() const;
    int Penalties() const { return penalties_; }
    // Letters made so far: the word's first ones (games judging in turn).
    int LettersMade() const { return letterPosition_ - 1; }
    // The character awaited (games judging in turn), while one is.
    QChar Awaited() const;

    // A look at the word; false when it is refused (the word not in play,
    // a game without looks, or as many penalties as a look may bring).
    bool Look();
    // An entry for tile `tile`, made by the key `typedChar` (0 for a
    // click), judged as the game judges: the letter in turn by the
    // case-aware rule, or a guess at any letter of the word.
    EntryResult Enter(int tile, int typedChar, int listCase);
    // A letter entry in turn that the game has judged itself.
    EntryResult EnterJudged(bool right);
    // A word the game cannot lay out is missed at once, with every penalty.
    void MissUnplayable();

private:
    enum class Phase { Presented, InPlay, Made, Missed, Abandoned };

    bool TakesLetters() const;
    EntryResult GuessLetter(int tile, int typedChar, int listCase);

    const WordRules* rules_;
    QString word_;
    Phase phase_ = Phase::Presented;
    int letterPosition_ = 1; // 1-based: the letter awaited
    int penalties_ = 0;
    bool looked_ = false;
    int uncovered_ = 0;
    std::bitset<kTileCount> guessed_;
};

} // namespace lexaroo
