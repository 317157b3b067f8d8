#include "Scramble.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace lexaroo;

namespace {
// The scramble is the word's own characters, in the order it records.
void ExpectConsistent(const QString& word, const Scramble& s)
{
    ASSERT_EQ(s.letterOrder.size(), static_cast<size_t>(word.size()) + 1);
    std::vector<int> positions(s.letterOrder.begin() + 1, s.letterOrder.end());
    std::sort(positions.begin(), positions.end());
    for (int k = 0; k < word.size(); ++k)
        EXPECT_EQ(positions[static_cast<size_t>(k)], k + 1);
    QString rebuilt;
    for (size_t k = 1; k < s.letterOrder.size(); ++k)
        rebuilt += word[s.letterOrder[k] - 1];
    EXPECT_EQ(rebuilt, s.scrambled);
}
} // namespace

TEST(HasOtherOrder, OnlyWhenTwoCharactersDiffer)
{
    struct Case {
        const char* word;
        bool other;
    } cases[] = {{"a", false}, {"aa", false}, {"AAAA", false}, {"aA", true},
                 {"see", true}, {"ab", true}, {"--'", true},  {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(HasOtherOrder(QString::fromLatin1(c.word)), c.other) << c.word;
}

TEST(ScrambleWord, ADifferentOrderWheneverThereIsOne)
{
    // Over many draws: two different letters always come reversed, and a
    // word with letters alike still never comes back as itself.
    MtRandom random(7);
    for (int run = 0; run < 200; ++run) {
        for (const char* w : {"at", "see", "Ab", "aA", "tattoo", "mississippi"}) {
            const QString word = QString::fromLatin1(w);
            const Scramble s = ScrambleWord(random, word);
            EXPECT_NE(s.scrambled, word);
            ExpectConsistent(word, s);
        }
        EXPECT_EQ(ScrambleWord(random, QStringLiteral("at")).scrambled, QStringLiteral("ta"));
        EXPECT_EQ(ScrambleWord(random, QStringLiteral("aA")).scrambled, QStringLiteral("Aa"));
    }
}

TEST(ScrambleWord, AWordWithNoOtherOrderIsServedAsItIs)
{
    // "aa" could never be changed by shuffling: it must not loop forever.
    MtRandom random(3);
    for (const char* w : {"a", "aa", "ZZZZ"}) {
        const QString word = QString::fromLatin1(w);
        const Scramble s = ScrambleWord(random, word);
        EXPECT_EQ(s.scrambled, word);
        ExpectConsistent(word, s);
    }
}

TEST(ScrambleWord, WordsOfAnyLength)
{
    // Longer than a word list and than the pan: the letter order has room.
    MtRandom random(11);
    const QString word = QStringLiteral("antidisestablishmentarianism-and-more");
    const Scramble s = ScrambleWord(random, word);
    EXPECT_NE(s.scrambled, word);
    ExpectConsistent(word, s);
}
