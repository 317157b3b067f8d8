/*
 * Tests the shell's shared services: the shuffled word order, loading word recordings and effect
 * sounds from disk, playing them, and pausing. Shuffles are checked with real seeded generators
 * for being permutations and for even spread, and with the fake's scripted draws for exact
 * results. Sound tests write files into temporary folders and compare the fake platform's event
 * log, where each play shows as a stop followed by the sound's tag and its wait mode.
 */
#include "FakePlatform.h"
#include "Services.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace lexaroo;
using lexaroo::fakes::FakePlatform;
using lexaroo::fakes::WriteFile;

// Orders are indexed from 1; counts of 0 and 1 must run without trouble, and a single word can
// only land at position 1.
TEST(ShuffleOrder, SmallCases)
{
    MtRandom r(3);
    WordOrder order{};
    ShuffleOrder(r, 0, order);
    ShuffleOrder(r, 1, order);
    EXPECT_EQ(order[1], 1);
}

TEST(ShuffleOrder, IsAPermutation)
{
    MtRandom r(11);
    for (int run = 0; run < 50; ++run) {
        WordOrder order{};
        ShuffleOrder(r, 20, order);
        // Twenty distinct values whose smallest is 1 and largest is 20 can only be 1 to 20 each
        // once, so this proves a permutation.
        std::set<int> seen(order.begin() + 1, order.begin() + 21);
        ASSERT_EQ(seen.size(), 20u);
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), 20);
    }
}

TEST(ShuffleOrder, AnyLengthWithinTheRoomGiven)
{
    // A letter order can be longer than a word list; a count beyond the
    // array's room is cut to it.
    MtRandom r(5);
    // Index 0 is unused, so 41 entries give room for positions 1 to 40.
    std::vector<int> order(41, 0);
    ShuffleOrder(r, 40, order);
    EXPECT_EQ(std::set<int>(order.begin() + 1, order.end()).size(), 40u);
    std::vector<int> small(4, 0);
    // There is room only for positions 1 to 3, so the count of 10 is cut to 3.
    ShuffleOrder(r, 10, small);
    EXPECT_EQ(std::set<int>(small.begin() + 1, small.end()), (std::set<int>{1, 2, 3}));
}

TEST(ShuffleOrder, EachPositionIsUniform)
{
    // Chi-square over 20 x 20 (position, value) counts. With 19 degrees of
    // freedom per position, 50 is far beyond the 99.9th percentile (43.8).
    MtRandom r(2024);
    constexpr int n = 20;
    constexpr int runs = 20000;
    int counts[n + 1][n + 1] = {};
    for (int run = 0; run < runs; ++run) {
        WordOrder order{};
        ShuffleOrder(r, n, order);
        for (int p = 1; p <= n; ++p)
            ++counts[p][order[p]];
    }
    // Each value should land at each position in 20000 / 20 = 1000 runs.
    const double expected = static_cast<double>(runs) / n;
    for (int p = 1; p <= n; ++p) {
        double chi = 0;
        for (int v = 1; v <= n; ++v)
            chi += (counts[p][v] - expected) * (counts[p][v] - expected) / expected;
        EXPECT_LT(chi, 50.0) << "position " << p;
    }
}

TEST(ShuffleOrder, FollowsTheDrawsFromTheTop)
{
    // Draws 0.0 then 0.0: i=3 swaps with 1, i=2 swaps with 1.
    FakePlatform fake;
    fake.random.Script({0.0, 0.0});
    WordOrder order{};
    // Starting from 1, 2, 3: the swap at i=3 gives 3, 2, 1 and the swap at i=2 gives 2, 3, 1.
    ShuffleOrder(fake.random, 3, order);
    EXPECT_EQ(order[1], 2);
    EXPECT_EQ(order[2], 3);
    EXPECT_EQ(order[3], 1);
}

TEST(LoadSoundFile, MissingEmptyReadableAndOtherFailures)
{
    QTemporaryDir dir;
    GameState s;
    ASSERT_TRUE(WriteFile(dir.filePath("empty.wav"), {}));
    ASSERT_TRUE(WriteFile(dir.filePath("cat.wav"), QByteArray(3000, 'x')));
    QDir(dir.path()).mkdir("folder.wav");

    struct Case {
        QString path;
        int missing;
        qsizetype size;
    };
    const Case cases[] = {
        {dir.filePath("none.wav"), 1, 0},
        {dir.filePath("empty.wav"), 1, 0},
        {dir.filePath("cat.wav"), 0, 3000},
        // A path that is a folder cannot be read: silence, but not "missing".
        {dir.filePath("folder.wav"), 0, 0},
        // A folder that is gone: the word has no recording to play.
        {dir.filePath("gone/cat.wav"), 1, 0},
    };
    for (const auto& c : cases) {
        // 7 is neither expected answer, so every case proves the call sets the flag itself rather
        // than leaving the old value.
        s.SoundMissing = 7;
        const auto image = LoadSoundFile(s, c.path);
        EXPECT_EQ(s.SoundMissing, c.missing) << c.path.toStdString();
        EXPECT_EQ(image.size(), c.size) << c.path.toStdString();
    }
}

TEST(WordSound, TheRecordingFirstThenTheComputerVoiceOrHalfASecondOfSilence)
{
    QTemporaryDir dir;
    // Recordings are named after the word's first eight characters, in any
    // letter case; an empty file is no recording.
    ASSERT_TRUE(WriteFile(dir.filePath("elephant.wav"), lexaroo::fakes::MakeTaggedSound("elephant")));
    // "elephants" must find elephant.wav by its first eight letters and "cat" must find this
    // upper-case name; dog.wav is empty and owl has no file at all.
    ASSERT_TRUE(WriteFile(dir.filePath("CAT.WAV"), lexaroo::fakes::MakeTaggedSound("CAT")));
    ASSERT_TRUE(WriteFile(dir.filePath("dog.wav"), {}));

    struct Case {
        bool voiceOn;
        bool voiceSilent; // the voice can say nothing
        QStringList events;
    };
    const Case cases[] = {
        {true, false,
         {"sound stop", "sound elephant wait", "sound stop", "sound CAT wait", "voice dog",
          "sound stop", "sound voice dog wait", "voice owl", "sound stop", "sound voice owl wait"}},
        {false, false,
         {"sound stop", "sound elephant wait", "sound stop", "sound CAT wait", "pause 0.5",
          "pause 0.5"}},
        {true, true,
         {"sound stop", "sound elephant wait", "sound stop", "sound CAT wait", "voice dog",
          "pause 0.5", "voice owl", "pause 0.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events.join(", ").toStdString());
        GameState s;
        // Recordings are looked up in the list folder, given here with its trailing separator.
        s.ListFolder = dir.path() + QLatin1Char('/');
        s.options.voiceEnabled = c.voiceOn;
        s.options.voiceName = QStringLiteral("second");
        FakePlatform fake;
        fake.voice.silent = c.voiceSilent;
        auto p = fake.Get();
        for (const char* word : {"elephants", "cat"}) {
            WordSound recorded = LoadWordSound(s, QString::fromLatin1(word));
            EXPECT_FALSE(recorded.missing) << word;
            EXPECT_EQ(s.SoundMissing, 0) << word;
            EXPECT_TRUE(WordHeard(p, recorded)) << word;
            SayWord(p, recorded);
        }
        for (const char* word : {"dog", "owl"}) {
            WordSound unrecorded = LoadWordSound(s, QString::fromLatin1(word));
            EXPECT_TRUE(unrecorded.missing) << word;
            EXPECT_EQ(s.SoundMissing, 1) << word;
            // An unrecorded word is heard only when the voice is on and can say something; with
            // the voice on, the log's "voice dog" comes from this check, and SayWord then plays
            // the voice's sound, while otherwise it pauses half a second.
            EXPECT_EQ(WordHeard(p, unrecorded), c.voiceOn && !c.voiceSilent) << word;
            SayWord(p, unrecorded); // the voice is asked once, not again
        }
        EXPECT_EQ(fake.log.Events(), c.events);
        if (c.voiceOn) {
            EXPECT_EQ(fake.voice.lastVoiceName, "second");
        }
    }
}

TEST(LoadEffectSounds, ReadsTheFourSharedEffectsFromTheProgramFolder)
{
    QTemporaryDir dir;
    GameState s;
    s.AppFolder = dir.path() + QLatin1Char('/');
    for (const char* name : {"xding.wav", "xuhoh.wav", "xtada.wav", "xchimes.wav"})
        ASSERT_TRUE(WriteFile(dir.filePath(name), lexaroo::fakes::MakeTaggedSound(name)));
    const EffectSounds effects = LoadEffectSounds(s);
    FakePlatform fake;
    auto p = fake.Get();
    // Each effect file carries its own name as tag, so the log shows the four were read from the
    // right files in this order.
    for (const SoundImage* image : {&effects.ding, &effects.uhoh, &effects.tada, &effects.chimes})
        PlaySoundData(p, *image, kSoundNoWait);
    EXPECT_EQ(fake.log.Events(),
              (QStringList{"sound stop", "sound xding.wav nowait", "sound stop",
                           "sound xuhoh.wav nowait", "sound stop", "sound xtada.wav nowait",
                           "sound stop", "sound xchimes.wav nowait"}));
}

TEST(PlaySoundData, EmptyImageDoesNothingElseStopsThenPlays)
{
    FakePlatform fake;
    auto p = fake.Get();
    // An empty image logs not even a stop, so a sound already playing is not cut off.
    PlaySoundData(p, {}, kSoundWait);
    EXPECT_TRUE(fake.log.Events().isEmpty());
    const QByteArray ding = lexaroo::fakes::MakeTaggedSound("xding.wav");
    PlaySoundData(p, ding, kSoundNoWait);
    PlaySoundData(p, ding, kSoundWait);
    EXPECT_EQ(fake.log.Events(), (QStringList{"sound stop", "sound xding.wav nowait", "sound stop",
                                              "sound xding.wav wait"}));
}

TEST(Pause, ZeroReturnsAtOnce)
{
    FakePlatform fake;
    auto p = fake.Get();
    const double before = fake.clock.Seconds();
    Pause(p, 0);
    // A pause of zero leaves the fake clock exactly where it was, so no wait was taken at all.
    EXPECT_EQ(fake.clock.Seconds(), before);
}
