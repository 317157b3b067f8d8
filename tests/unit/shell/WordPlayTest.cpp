// Each scored game's rules for one word, from its row in the rules table:
// looks, wrong entries, letters given away, when the word is made or missed.
#include "PlayScript.h"
#include "WordPlay.h"

#include <gtest/gtest.h>

using namespace lexaroo;
using namespace lexaroo::testing;

namespace {

// A word in play under a game's rules, with the list's letter case.
struct WordPlayer {
    WordPlay play;
    int listCase;

    WordPlayer(ScoredGame game, const QString& word, int listCase = 1)
        : play(RulesOf(game)), listCase(listCase)
    {
        play.Present(word);
        play.PutInPlay();
    }
    bool Look() { return play.Look(); }
    EntryResult Enter(int tile, int typedChar) { return play.Enter(tile, typedChar, listCase); }
    EntryResult EnterJudged(bool right) { return play.EnterJudged(right); }
    int LettersMade() const { return play.LettersMade(); }
};

struct Case {
    const char* name;
    ScoredGame game;
    const char* word;
    const char* script; // see PlayScript
    const char* moves;  // what each move came to
    const char* made;   // letters made after each move; "" for a guessing game
    int penalties;
    WordEnd end;
    int listCase = 1;
};

using enum ScoredGame;
using enum WordEnd;

const Case kCases[] = {
    // Spelling Bee: Say Word first, and it is free; every further say and
    // every wrong letter is a try; a say is refused at two tries, and the
    // word starts again from its first letter after each one.
    {"Bee: letters wait for the word to be said", SpellingBee, "cat", "cat^cat", "...Lrrr", "0000123", 0, Made},
    {"Bee: three says, the fourth refused", SpellingBee, "cat", "^^^^cat", "LLLlrrr", "0000123", 2, Made},
    {"Bee: a say mid-word starts the word again", SpellingBee, "cat", "^ca^cat", "LrrLrrr", "0120123", 1, Made},
    {"Bee: a wrong letter, then one say more and no third", SpellingBee, "cat", "^x^^cat", "LwLlrrr", "0000123", 2, Made},
    {"Bee: the third wrong letter misses; then nothing counts", SpellingBee, "ox", "^oyzq^o", "Lrwwwl.", "0111111", 3, Missed},
    {"Bee: a mixed list wants the case of typed keys, not of tiles", SpellingBee, "Ab", "^a#Ab", "Lwrr", "0012", 1, Made, 3},
    // Magic Hat plays its flashes by the same rules.
    {"Hat: letters wait for the flash; two wrong letters block it", MagicHat, "cat", "c^xx^cat", ".Lwwlrrr", "00000123", 2, Made},
    {"Hat: three flashes and one wrong letter lose the word", MagicHat, "cat", "^^^cx", "LLLrw", "00011", 3, Missed},
    // Scrambled Word: no looks; a slip on letter 1 or 2 gives it away.
    {"Scram: no looks, letters at once", ScrambledWord, "cats", "^cats", "lrrrr", "01234", 0, Made},
    {"Scram: slips on the first two letters give them away", ScrambledWord, "cats", "xxts", "ggrr", "1234", 2, Made},
    {"Scram: a slip from the third letter on gives nothing", ScrambledWord, "cats", "catxs", "rrrwr", "12334", 1, Made},
    {"Scram: the third slip misses, whatever the letter", ScrambledWord, "cats", "xxxc", "ggw.", "1222", 3, Missed},
    {"Scram: a one-letter word given away is made", ScrambledWord, "a", "xa", "g.", "11", 1, Made},
    {"Scram: a two-letter word given away is made", ScrambledWord, "at", "xx", "gg", "12", 2, Made},
    {"Scram: a typed key must match a mixed list's case", ScrambledWord, "Ab", "a#b", "gr", "12", 1, Made, 3},
    {"Scram: a character no tile enters is missed", ScrambledWord, "o.k", "oxxx", "rgww", "1222", 3, Missed},
    // Word Worm: the field judges each letter met; every flash costs, two
    // at most, and the letters eaten stay.
    {"Worm: letters need no look", WordWorm, "cat", "!!!", "rrr", "123", 0, Made},
    {"Worm: every look costs, and a third is refused", WordWorm, "cat", "^^^!!!", "LLlrrr", "000123", 2, Made},
    {"Worm: a look keeps the letters eaten", WordWorm, "cat", "!^!!", "rLrr", "1123", 1, Made},
    {"Worm: two wrong letters refuse a look; the third misses", WordWorm, "cat", "~~^~!", "wwlw.", "00000", 3, Missed},
    // Alien Return: guesses at any letter, case never mattering; the fifth
    // wrong letter loses the word, and no looks.
    {"Alien: four wrong letters, then the word made", AlienReturn, "cat", "zxqjcat", "wwwwrrr", "", 4, Made},
    {"Alien: the fifth wrong letter misses; then nothing counts", AlienReturn, "cat", "zxqjvc", "wwwww.", "", 5, Missed},
    {"Alien: a letter guessed again, in either case, is no guess", AlienReturn, "book", "oOzZ^", "r.w.l", "", 1, None},
    {"Alien: a mixed word is uncovered whatever the case", AlienReturn, "Anna", "a#N", "rr", "", 0, Made, 3},
    {"Alien: a word with a space ends only by five wrong letters", AlienReturn, "ice cream", "icreamzxqjv", "rrrrrrwwwww", "", 5, Missed},
};

} // namespace

TEST(WordPlay, EachGamesLooksWrongEntriesAndEnds)
{
    for (const Case& c : kCases) {
        WordPlayer player(c.game, QString::fromLatin1(c.word), c.listCase);
        const PlayTrace trace = PlayScript(player, QString::fromLatin1(c.script));
        EXPECT_EQ(trace.moves, QString::fromLatin1(c.moves)) << c.name;
        if (*c.made) {
            EXPECT_EQ(trace.made, QString::fromLatin1(c.made)) << c.name;
        }
        EXPECT_EQ(player.play.Penalties(), c.penalties) << c.name;
        EXPECT_EQ(player.play.End(), c.end) << c.name;
        EXPECT_EQ(player.play.InPlay(), c.end == None) << c.name;
    }
}

TEST(WordPlay, AnEntryTellsWhenItEndsTheWord)
{
    // The entry that makes or misses the word says so, once.
    WordPlayer bee(SpellingBee, "at");
    bee.Look();
    EXPECT_EQ(bee.Enter(TileForKey('a'), 'a').end, None);
    const EntryResult last = bee.Enter(TileForKey('t'), 't');
    EXPECT_EQ(last.end, Made);
    EXPECT_EQ(last.lettersMade, 2);
    EXPECT_EQ(bee.Enter(TileForKey('t'), 't').end, None); // ignored

    WordPlayer scram(ScrambledWord, "at");
    EXPECT_EQ(scram.Enter(TileForKey('x'), 'x').end, None);
    const EntryResult givenLast = scram.Enter(TileForKey('x'), 'x');
    EXPECT_TRUE(givenLast.givenAway);
    EXPECT_EQ(givenLast.end, Made);

    WordPlayer worm(WordWorm, "cat");
    worm.EnterJudged(false);
    worm.EnterJudged(false);
    EXPECT_EQ(worm.EnterJudged(false).end, Missed);
}

TEST(WordPlay, AGuessUncoversEveryPlaceOfItsLetter)
{
    WordPlayer alien(AlienReturn, "Anna", 3);
    const EntryResult a = alien.Enter(TileForKey('a'), 'a');
    EXPECT_EQ(a.uncovered, (std::vector<int>{0, 3}));
    const EntryResult n = alien.Enter(TileForKey('N'), 0);
    EXPECT_EQ(n.uncovered, (std::vector<int>{1, 2}));
    EXPECT_EQ(n.end, Made);

    WordPlayer hyphen(AlienReturn, "x-ray");
    EXPECT_EQ(hyphen.Enter(kHyphenTile, 0).uncovered, std::vector<int>{1});
    EXPECT_TRUE(hyphen.Enter(TileForKey('z'), 'z').uncovered.empty());
}

TEST(WordPlay, TheLetterAwaitedFollowsTheWord)
{
    WordPlayer worm(WordWorm, "Anna");
    EXPECT_EQ(worm.play.Awaited(), QChar('A'));
    worm.EnterJudged(true);
    EXPECT_EQ(worm.play.Awaited(), QChar('n'));
    worm.EnterJudged(false);
    EXPECT_EQ(worm.play.Awaited(), QChar('n'));
    worm.EnterJudged(true);
    worm.EnterJudged(true);
    worm.EnterJudged(true);
    EXPECT_EQ(worm.play.End(), Made);
    EXPECT_EQ(worm.play.Awaited(), QChar()); // nothing more is awaited
}

TEST(WordPlay, NothingCountsBeforeTheWordIsInPlayNorOnceItIsAbandoned)
{
    for (const WordRules& rules : kWordRules) {
        WordPlay play(rules);
        play.Present(QStringLiteral("cat"));
        EXPECT_FALSE(play.Look());
        EXPECT_EQ(play.Enter(TileForKey('c'), 'c', 1).verdict, EntryResult::Verdict::Ignored);
        EXPECT_EQ(play.EnterJudged(false).verdict, EntryResult::Verdict::Ignored);
        EXPECT_EQ(play.Penalties(), 0);

        play.PutInPlay();
        if (rules.lookRefusedAt > 0) {
            EXPECT_TRUE(play.Look());
        }
        play.Abandon();
        EXPECT_FALSE(play.InPlay());
        EXPECT_FALSE(play.Look());
        EXPECT_EQ(play.Enter(TileForKey('c'), 'c', 1).verdict, EntryResult::Verdict::Ignored);
        EXPECT_EQ(play.End(), None);

        // The next word starts afresh.
        play.Present(QStringLiteral("dog"));
        play.PutInPlay();
        EXPECT_TRUE(play.InPlay());
        EXPECT_EQ(play.Penalties(), 0);
        EXPECT_EQ(play.LettersMade(), 0);
    }
}

TEST(WordPlay, AWordThatCannotBeLaidOutIsMissedWithEveryPenalty)
{
    WordPlayer worm(WordWorm, QString(176, QLatin1Char('a')));
    worm.play.MissUnplayable();
    EXPECT_EQ(worm.play.End(), Missed);
    EXPECT_EQ(worm.play.Penalties(), 3);
    EXPECT_FALSE(worm.Look());
}
