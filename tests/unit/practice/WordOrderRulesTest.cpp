#include "WordOrderRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace lexaroo;

namespace {
QStringList Sorted(QStringList words) { return AlphabeticalOrder(std::move(words)); }
} // namespace

TEST(AlphabeticalOrder, PairsComeInTheRuleOrderWhicheverWayTheyStart)
{
    // Each pair: the word that comes first, then the other.
    const std::pair<const char*, const char*> pairs[] = {
        {"apple", "Banana"},   // case does not count
        {"Apple", "banana"},
        {"car", "cart"},       // the word that ends first
        {"canal", "can't"},    // the apostrophe is passed over: "cant"
        {"cook", "co-op"},     // and the hyphen: "coop"
        {"can't", "cants"},
        {"cant", "can't"},     // same letters: no mark first
        {"coo-p", "co-op"},    // where they first differ, the letter before the mark
        {"a'b", "a-b"},        // the apostrophe before the hyphen
        {"polish", "Polish"},  // same but for case: the small letter first
        {"aB", "Ab"},
        {"Polish", "polishes"},
        {"POLISH", "polishes"},
    };
    for (const auto& [first, second] : pairs) {
        const QStringList want{QString::fromLatin1(first), QString::fromLatin1(second)};
        EXPECT_EQ(Sorted(want), want) << first << " / " << second;
        EXPECT_EQ(Sorted({want[1], want[0]}), want) << second << " / " << first;
    }
}

TEST(AlphabeticalOrder, OneOrderWhateverTheStartingOrder)
{
    const QStringList want{"apple", "Apple", "cant", "can't", "cook", "coop", "co-op",
                           "dog",   "dog",   "polish", "Polish", "x-ray"};
    std::mt19937 shuffle(7);
    for (int round = 0; round < 200; ++round) {
        QStringList words = want;
        std::shuffle(words.begin(), words.end(), shuffle);
        ASSERT_EQ(Sorted(words), want) << words.join(' ').toStdString();
    }
}

namespace {
// Moves entries in turn, checking the place each word goes to.
void MoveAll(OrderBoard& board, std::initializer_list<std::pair<int, int>> entryToPlace)
{
    for (const auto& [entry, place] : entryToPlace) {
        ASSERT_EQ(board.NextPlace(), place) << "entry " << entry;
        ASSERT_TRUE(board.Move(entry)) << "entry " << entry;
        EXPECT_TRUE(board.Moved(entry));
    }
}
} // namespace

TEST(OrderBoard, FillsThePlacesInTurnAndIsJudgedAfterTheLastOfASmallGame)
{
    OrderBoard board;
    board.SetUp({"dog", "bat", "ant", "cat"});
    EXPECT_EQ(board.Size(), 4);
    EXPECT_EQ(board.Reference(), (QStringList{"ant", "bat", "cat", "dog"}));
    MoveAll(board, {{2, 0}, {1, 1}, {3, 2}});
    EXPECT_FALSE(board.ReadyToJudge());
    EXPECT_FALSE(board.Move(1)) << "a moved entry stays where it went";
    EXPECT_EQ(board.NextPlace(), 3);
    MoveAll(board, {{0, 3}});
    // Past the game's last place: nothing beyond it is a place to fill.
    EXPECT_EQ(board.NextPlace(), OrderBoard::kPastLastPlace);
    EXPECT_TRUE(board.ReadyToJudge());
    EXPECT_EQ(board.Judge(), QList<int>{});
}

TEST(OrderBoard, AWrongJudgementEmptiesOnlyTheMisplacedAndRefillsThemLowestFirst)
{
    OrderBoard board;
    board.SetUp({"egg", "dog", "bat", "ant", "cat"});
    // ant, dog, cat, bat, egg: places 1 and 3 are wrong.
    MoveAll(board, {{3, 0}, {1, 1}, {4, 2}, {2, 3}, {0, 4}});
    EXPECT_EQ(board.Judge(), (QList<int>{1, 3}));
    EXPECT_FALSE(board.Moved(1));
    EXPECT_FALSE(board.Moved(2));
    // ant, cat and egg stay in places 0, 2 and 4.
    for (int kept : {3, 4, 0})
        EXPECT_TRUE(board.Moved(kept)) << kept;
    EXPECT_FALSE(board.Move(3)) << "a word judged right stays";
    // The next place skips the filled place 2 and never goes back.
    MoveAll(board, {{2, 1}, {1, 3}});
    EXPECT_TRUE(board.ReadyToJudge());
    EXPECT_EQ(board.Judge(), QList<int>{});
}

TEST(OrderBoard, IdenticalWordsAreInterchangeable)
{
    for (const auto& dogs : {std::pair{0, 2}, std::pair{2, 0}}) {
        OrderBoard board;
        board.SetUp({"dog", "cat", "dog"});
        MoveAll(board, {{1, 0}, {dogs.first, 1}, {dogs.second, 2}});
        EXPECT_EQ(board.Judge(), QList<int>{}) << dogs.first;
    }
}

TEST(OrderBoard, WordsEqualButForCaseMustFollowTheRule)
{
    OrderBoard board;
    board.SetUp({"Polish", "polish"});
    MoveAll(board, {{0, 0}, {1, 1}});
    EXPECT_EQ(board.Judge(), (QList<int>{0, 1}));
    EXPECT_EQ(board.NextPlace(), 0);
    MoveAll(board, {{1, 0}, {0, 1}});
    EXPECT_EQ(board.Judge(), QList<int>{});
}

TEST(OrderBoard, AFullGameHasTenPlacesAndAOneWordGameOne)
{
    OrderBoard board;
    board.SetUp({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    for (int k = 0; k < 10; ++k)
        MoveAll(board, {{9 - k, k}});
    EXPECT_TRUE(board.ReadyToJudge());
    EXPECT_EQ(board.Judge().size(), 10);

    board.SetUp({"one"});
    EXPECT_FALSE(board.Moved(0));
    MoveAll(board, {{0, 0}});
    EXPECT_TRUE(board.ReadyToJudge());
    EXPECT_FALSE(board.Move(0));
    EXPECT_EQ(board.Judge(), QList<int>{});
}
