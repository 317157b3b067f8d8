// The line of an exercise, the keystrokes of a run, and the speed and
// accuracy shown at the end of a line.
#include "TypingRun.h"

#include <gtest/gtest.h>

using namespace lexaroo;

namespace {
// Types `keys` into the run; '\r' is Enter.
void TypeAll(TypingRun& run, const QString& keys)
{
    // Every character goes through Type, with '\r' as Enter; the results are dropped, so any wrong
    // key in `keys` is simply counted as wrong.
    for (const QChar c : keys)
        run.Type(c.unicode());
}
} // namespace

TEST(ExerciseText, ThreeWordsAsStoredJoinedBySpaces)
{
    struct Case {
        const char* name;
        QString first, second, third;
        QString text;
    };
    const QString w12 = QStringLiteral("twelveletter");   // 12 letters
    const QString w15 = QStringLiteral("fifteenletterss"); // 15 letters
    // The first length case adds up to 12 + 1 + 17 + 1 + 9 = 40. With an 11-letter third word the
    // line would run past that, so the whole third word and its space are dropped, not part of the
    // word.
    const Case cases[] = {
        {"case kept", "Cat", "dog", "EMU", "Cat dog EMU"},
        {"one word: the word and two spaces", "cat", "", "", "cat  "},
        {"two words", "cat", "dog", "", "cat dog "},
        {"characters no key types are left out", QStringLiteral("caf\u00e9"), "a\tb", "x", "caf ab x"},
        {"exactly 40 fit", w12, w15 + "xx", "abcdefghi", w12 + " " + w15 + "xx abcdefghi"},
        {"41 are cut after the last whole word", w12, w15 + "xx", "abcdefghijk", w12 + " " + w15 + "xx"},
        {"a 41st character that is a space goes", w15 + w15 + "abcdefghij", "", "",
         w15 + w15 + "abcdefghij"},
        {"a single word longer than a line is cut where the line ends",
         w15 + w15 + w15, "b", "c", (w15 + w15 + w15).left(40)},
        {"no trailing spaces where the cut falls after an empty word", w15 + w15, "", "abcdefghijk",
         w15 + w15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = ExerciseText(c.first, c.second, c.third);
        EXPECT_EQ(text.toStdString(), c.text.toStdString());
        // This is checked for every case apart from the expected text, so a wrong expectation
        // cannot hide a line that is too long.
        EXPECT_LE(text.size(), kMaxExerciseText);
    }
}

TEST(TypingRun, OnlyTheExpectedKeyMovesOnAndEnterEndsTheLine)
{
    TypingRun run;
    EXPECT_EQ(run.Type('a'), TypingRun::Keystroke::Ignored) << "not started";
    run.Start(QStringLiteral("a b"));
    // Three characters plus the Enter that ends the line.
    EXPECT_EQ(run.Count(), 4);
    EXPECT_EQ(run.Type('b'), TypingRun::Keystroke::Wrong);
    EXPECT_EQ(run.Expected(), 'a') << "a wrong key does not move on";
    TypeAll(run, QStringLiteral("a b"));
    EXPECT_FALSE(run.Done());
    EXPECT_EQ(run.Expected(), '\r');
    EXPECT_EQ(run.Type(' '), TypingRun::Keystroke::Wrong) << "only Enter ends the line";
    EXPECT_EQ(run.Type('\r'), TypingRun::Keystroke::Right);
    EXPECT_TRUE(run.Done());
    // The right keys are a, space, b and Enter, and the wrong ones are the early b and the space
    // in place of Enter: 4 / (4 + 2).
    EXPECT_DOUBLE_EQ(run.Accuracy(), 4.0 / 6.0) << "4 right, 2 wrong";
    run.Finish(0);
    EXPECT_FALSE(run.Active());
    EXPECT_EQ(run.Type('x'), TypingRun::Keystroke::Ignored);
    EXPECT_DOUBLE_EQ(run.Accuracy(), 4.0 / 6.0) << "keys after the end are not counted";
}

TEST(TypingRun, SpeedAndAccuracy)
{
    struct Case {
        const char* name;
        const char* text;
        int wrong;            // wrong keys typed along the way
        std::int64_t typedMs; // from the start to Enter, beside the reach for Enter
        const char* shown;
    };
    // The speeds fit this rule: characters typed, not counting Enter, divided by 5, per minute of
    // time once 750 ms are taken off. So 9 characters in 5400 ms give 1.8 / 0.09 = 20, and 10
    // right of 15 keys shows as 67%. A time of zero or below gives 0.
    const Case cases[] = {
        // 9 characters and Enter: ten right, five wrong.
        {"ten right and five wrong give 67%", "abcd efgh", 5, 5400, "20 words per minute\n67% accuracy"},
        {"no mistakes", "cat dog emu", 0, 6600, "20 words per minute\n100% accuracy"},
        {"no time left after the reach for Enter", "cat", 0, 0, "0 words per minute\n100% accuracy"},
        {"Enter faster than the reach", "cat", 0, -500, "0 words per minute\n100% accuracy"},
        {"speed rounds to a whole number", "ab", 0, 1600, "15 words per minute\n100% accuracy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypingRun run;
        run.Start(QString::fromLatin1(c.text));
        run.StartClock(10000);
        for (int i = 0; i < c.wrong; ++i)
            run.Type('#');
        TypeAll(run, QString::fromLatin1(c.text) + '\r');
        // The finish tick is the clock start plus the 750 ms reach plus typedMs, so only typedMs
        // is left for the speed.
        const double speed = run.Finish(static_cast<std::uint32_t>(10000 + 750 + c.typedMs));
        EXPECT_EQ(ResultText(speed, run.Accuracy()).toStdString(), c.shown);
    }
}

TEST(TypingRun, AccuracyCoversEveryLineWhileSpeedIsTheLastOnes)
{
    TypingRun run;
    run.Start(QStringLiteral("abcd efgh"));
    run.StartClock(0);
    for (int i = 0; i < 5; ++i)
        run.Type('#');
    TypeAll(run, QStringLiteral("abcd efgh\r"));
    EXPECT_EQ(ResultText(run.Finish(750 + 5400), run.Accuracy()),
              QStringLiteral("20 words per minute\n67% accuracy"));

    // The second line: 5 right, none wrong, twice as fast.
    run.Start(QStringLiteral("wxyz"));
    run.StartClock(100000);
    TypeAll(run, QStringLiteral("wxyz\r"));
    // Speed uses only this line: 4 characters in 1200 ms give 0.8 / 0.02 = 40. Accuracy counts
    // both lines: 10 + 5 right against 5 wrong.
    EXPECT_EQ(ResultText(run.Finish(100000 + 750 + 1200), run.Accuracy()),
              QStringLiteral("40 words per minute\n75% accuracy")); // 15 of 20
}

TEST(TypingRun, SpeedSurvivesTheTickCounterWrapping)
{
    TypingRun run;
    run.Start(QStringLiteral("cat dog emu"));
    // This start is 4096 below 2^32, so adding 7350 wraps the finish tick round to 3254. The
    // unsigned difference is still 7350, and 11 characters in 6600 ms give 20.
    const std::uint32_t start = 0xFFFFF000u;
    run.StartClock(start);
    TypeAll(run, QStringLiteral("cat dog emu\r"));
    EXPECT_NEAR(run.Finish(start + 750u + 6600u), 20.0, 1e-9);
}
