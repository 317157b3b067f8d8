/*
 * Checks the word-list routines that act on a GameState, whose Words slots run from 1 to 30.
 * CompactList packs words toward slot 1 and recounts them. ComputeListCase grades the list's
 * letter case. NewList empties the list. PronunciationPath names a word's recording and prefers a
 * matching file on disk. PractiseWords turns chosen words into the list.
 */
#include "WordList.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lexaroo;

namespace {
// Fills only the given slots and leaves WordCount at its default, so each test sets the count
// itself where the routine under test reads it.
GameState WithWords(std::initializer_list<std::pair<int, const char*>> words)
{
    GameState s;
    for (const auto& [i, w] : words)
        s.Words[i] = QString::fromLatin1(w);
    return s;
}
} // namespace

TEST(CompactList, MovesWordsDownInOrder)
{
    // Gaps at slots 2–4 and 6–29 must close while keeping the words' order, giving 1 cat, 2 dog, 3
    // emu.
    GameState s = WithWords({{1, "cat"}, {5, "dog"}, {30, "emu"}});
    CompactList(s);
    EXPECT_EQ(s.WordCount, 3);
    EXPECT_EQ(s.Words[1], "cat");
    EXPECT_EQ(s.Words[2], "dog");
    EXPECT_EQ(s.Words[3], "emu");
    // Slots 5 and 30, which dog and emu left, must be emptied too, not just the slots past the
    // count.
    for (int i = 4; i <= 30; ++i)
        EXPECT_TRUE(s.Words[i].isEmpty()) << i;
}

// Both bounds: no words gives a count of 0, and a list with all 30 slots filled is left as it is.
TEST(CompactList, EmptyAndFullLists)
{
    GameState empty;
    CompactList(empty);
    EXPECT_EQ(empty.WordCount, 0);

    GameState full;
    for (int i = 1; i <= 30; ++i)
        full.Words[i] = QString("w%1").arg(i);
    CompactList(full);
    EXPECT_EQ(full.WordCount, 30);
    EXPECT_EQ(full.Words[30], "w30");
}

// Only letters decide the case: 1 for lower-case letters only, 2 for capitals only, 3 for both,
// within one word or across words, and 0 for no letters at all, as with "'-'".
TEST(ListCase, Table)
{
    struct Case {
        std::vector<const char*> words;
        int expected;
    };
    const Case cases[] = {
        {{}, 0},
        {{"Cat"}, 3},
        {{"don't", "well-known"}, 1},
        {{"CAT", "DOG"}, 2},
        {{"cat", "DOG"}, 3},
        {{"'-'"}, 0},
    };
    for (const auto& c : cases) {
        GameState s;
        for (size_t i = 0; i < c.words.size(); ++i)
            s.Words[i + 1] = c.words[i];
        s.WordCount = static_cast<std::int16_t>(c.words.size());
        // The first word labels a failing case; the empty case prints nothing.
        EXPECT_EQ(ComputeListCase(s), c.expected) << (c.words.empty() ? "" : c.words[0]);
    }
}

// Name, count, words and saved flag are reset, but the folder stays so the next list is looked up
// in the same place.
TEST(NewList, ClearsWordsKeepsFolder)
{
    GameState s = WithWords({{1, "cat"}});
    s.WordCount = 1;
    s.ListSaved = 1;
    s.ListFolder = "/lists/";
    NewList(s);
    EXPECT_EQ(s.ListName, "NONE");
    EXPECT_EQ(s.WordCount, 0);
    EXPECT_TRUE(s.Words[1].isEmpty());
    EXPECT_EQ(s.ListSaved, 0);
    EXPECT_EQ(s.ListFolder, "/lists/");
}

// With no file on disk, the path is the folder plus the word's first eight characters plus ".wav",
// so "elephants" and "elephantine1" share elephant.wav.
TEST(PronunciationFile, FirstEightCharactersOfTheWord)
{
    GameState s;
    s.ListFolder = "/home/ann/lists/";
    EXPECT_EQ(PronunciationPath(s, "cat"), "/home/ann/lists/cat.wav");
    EXPECT_EQ(PronunciationPath(s, "elephant"), "/home/ann/lists/elephant.wav");
    // A 12-letter word and a 9-letter word share the file of their first 8.
    EXPECT_EQ(PronunciationPath(s, "elephantine1"), "/home/ann/lists/elephant.wav");
    EXPECT_EQ(PronunciationPath(s, "elephants"), "/home/ann/lists/elephant.wav");
    // An empty folder leaves a bare file name.
    s.ListFolder.clear();
    EXPECT_EQ(PronunciationPath(s, "dog"), "dog.wav");
    // Words from a hand-made file never lead outside the list's folder.
    s.ListFolder = "/home/ann/lists/";
    // "../../etc" is cut to "../../et" first, then each slash becomes an underscore, so no part of
    // the name leaves the folder; a backslash is treated the same way.
    EXPECT_EQ(PronunciationPath(s, "../../etc"), "/home/ann/lists/.._.._et.wav");
    EXPECT_EQ(PronunciationPath(s, "a\\b"), "/home/ann/lists/a_b.wav");
}

// Real files show how a recording is found on disk: the name matches in any letter case, an exact
// match beats the others, and a directory or a longer name such as elephant.wav.bak does not
// count. When nothing matches, the word's own case is used, as with "Owl.wav".
TEST(PronunciationFile, FoundWhateverTheLetterCaseOfItsName)
{
    QTemporaryDir dir;
    GameState s;
    s.ListFolder = dir.path() + "/";
    ASSERT_TRUE(fakes::WriteFile(s.ListFolder + "CAT.WAV", "rec"));
    ASSERT_TRUE(fakes::WriteFile(s.ListFolder + "Dog.wav", "rec"));
    ASSERT_TRUE(fakes::WriteFile(s.ListFolder + "dog.wav", "exact"));
    ASSERT_TRUE(fakes::WriteFile(s.ListFolder + "elephant.wav.bak", "not a recording"));
    ASSERT_TRUE(QDir(s.ListFolder).mkdir("owl.wav")); // a folder is no recording

    EXPECT_EQ(PronunciationPath(s, "cat"), s.ListFolder + "CAT.WAV");
    EXPECT_EQ(PronunciationPath(s, "Cat"), s.ListFolder + "CAT.WAV");
    EXPECT_EQ(PronunciationPath(s, "DOG"), s.ListFolder + "Dog.wav"); // the same one each time
    EXPECT_EQ(PronunciationPath(s, "dog"), s.ListFolder + "dog.wav"); // an exact name wins
    EXPECT_EQ(PronunciationPath(s, "elephants"), s.ListFolder + "elephant.wav");
    EXPECT_EQ(PronunciationPath(s, "Owl"), s.ListFolder + "Owl.wav");
    // The first eight characters still name the file, matched in any case.
    ASSERT_TRUE(fakes::WriteFile(s.ListFolder + "BUTTERFL.wav", "rec"));
    // The word is cut to eight characters before the case-blind match, so "butterfly" finds
    // BUTTERFL.wav.
    EXPECT_EQ(PronunciationPath(s, "butterfly"), s.ListFolder + "BUTTERFL.wav");
}

// The chosen words replace the list in the order given. The name gains " - practice" and the saved
// flag is cleared. ListCase is worked out again from the new words.
TEST(PractiseWords, MakesTheWordsTheListKeepingItsFolder)
{
    GameState s = WithWords({{1, "Cat"}, {2, "dog"}, {3, "emu"}, {4, "fox"}});
    s.WordCount = 4;
    s.ListName = "Animals";
    s.ListFolder = "/lists/animals/";
    s.ListSaved = 1;
    s.ListCase = kBothCases;
    PractiseWords(s, {"emu", "dog"});
    EXPECT_EQ(s.ListName, "Animals - practice");
    EXPECT_EQ(s.ListFolder, "/lists/animals/"); // recordings keep playing
    EXPECT_EQ(s.ListSaved, 0);
    EXPECT_EQ(s.WordCount, 2);
    EXPECT_EQ(s.Words[1], "emu");
    EXPECT_EQ(s.Words[2], "dog");
    for (int i = 3; i <= kMaxWords; ++i)
        EXPECT_TRUE(s.Words[i].isEmpty()) << i;
    EXPECT_EQ(s.ListCase, kLowerCaseOnly); // the capital went with "Cat"

    // Again from the practice list: one tag, not two.
    PractiseWords(s, {"DOG"});
    EXPECT_EQ(s.ListName, "Animals - practice");
    EXPECT_EQ(s.ListCase, kUpperCaseOnly);
}

// An empty choice must leave the list, its name and its saved flag untouched.
TEST(PractiseWords, NoWordsChangesNothing)
{
    GameState s = WithWords({{1, "cat"}});
    s.WordCount = 1;
    s.ListName = "Pets";
    s.ListSaved = 1;
    PractiseWords(s, {});
    EXPECT_EQ(s.ListName, "Pets");
    EXPECT_EQ(s.WordCount, 1);
    EXPECT_EQ(s.Words[1], "cat");
    EXPECT_EQ(s.ListSaved, 1);
}
