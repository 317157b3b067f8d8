#include "WordStatus.h"

#include <gtest/gtest.h>

using namespace lexaroo;

namespace {

// One attempt written as "<day>:<mark>": the day of December, then c (made,
// no penalty), 1, 2, 3 (made with that many penalties) or x (missed).
Attempt Parse(const std::string& text)
{
    const auto colon = text.find(':');
    Attempt a;
    a.when = QDateTime(QDate(2026, 12, std::stoi(text.substr(0, colon))), QTime(10, 0));
    const char mark = text[colon + 1];
    a.made = mark != 'x';
    a.penalties = mark == 'c' || mark == 'x' ? 0 : mark - '0';
    a.word = "cat";
    return a;
}

} // namespace

TEST(WordStatus, Table)
{
    struct Case {
        std::vector<std::string> attempts; // oldest first
        WordStatus expected;
    };
    const Case cases[] = {
        {{}, WordStatus::New},
        {{"1:c"}, WordStatus::Learning},
        {{"1:c", "2:c"}, WordStatus::Learning}, // two are not enough
        {{"1:c", "1:c", "1:c"}, WordStatus::Learning}, // three, but one day
        {{"1:c", "1:c", "2:c"}, WordStatus::Learned},  // exactly two days
        {{"1:c", "2:c", "3:c"}, WordStatus::Learned},
        {{"1:x", "2:c", "2:c", "3:c"}, WordStatus::Learned}, // a miss before the last three
        {{"1:c", "1:c", "1:c", "2:1"}, WordStatus::Learning}, // a penalty in the last three
        {{"1:c", "2:c", "3:1"}, WordStatus::Learning},        // one penalty is not trouble
        {{"1:c", "2:c", "3:2"}, WordStatus::NeedsPractice},   // two are
        {{"1:c", "2:3", "3:c"}, WordStatus::NeedsPractice},   // second to last counts
        {{"1:x", "2:c", "3:c"}, WordStatus::Learning}, // a miss older than the last two
        {{"1:x", "2:c", "3:1"}, WordStatus::Learning},
        {{"1:x"}, WordStatus::NeedsPractice},
        {{"1:c", "2:x"}, WordStatus::NeedsPractice},
        {{"5:2"}, WordStatus::NeedsPractice},
        {{"1:x", "1:x", "2:c", "3:c", "3:c"}, WordStatus::Learned},
    };
    for (const Case& c : cases) {
        QVector<Attempt> attempts;
        std::string name;
        for (const std::string& a : c.attempts) {
            attempts << Parse(a);
            name += a + " ";
        }
        EXPECT_EQ(StatusOf(attempts), c.expected) << name;
    }
}

TEST(WordStatus, DaysAreCalendarDays)
{
    // A minute apart across midnight are two days; 23 hours apart on one are not.
    QVector<Attempt> acrossMidnight{Parse("1:c"), Parse("1:c"), Parse("2:c")};
    acrossMidnight[1].when.setTime(QTime(23, 59));
    acrossMidnight[2].when.setTime(QTime(0, 0));
    EXPECT_EQ(StatusOf(acrossMidnight), WordStatus::Learned);

    QVector<Attempt> oneLongDay{Parse("1:c"), Parse("1:c"), Parse("1:c")};
    oneLongDay[0].when.setTime(QTime(0, 0));
    oneLongDay[2].when.setTime(QTime(23, 59));
    EXPECT_EQ(StatusOf(oneLongDay), WordStatus::Learning);
}

TEST(WordStatus, NamesAndMarks)
{
    EXPECT_EQ(StatusName(WordStatus::New), "New");
    EXPECT_EQ(StatusName(WordStatus::Learning), "Learning");
    EXPECT_EQ(StatusName(WordStatus::NeedsPractice), "Needs practice");
    EXPECT_EQ(StatusName(WordStatus::Learned), "Learned");

    EXPECT_EQ(MarkOf(Parse("1:c")), AttemptMark::Clean);
    EXPECT_EQ(MarkOf(Parse("1:1")), AttemptMark::WithPenalties);
    EXPECT_EQ(MarkOf(Parse("1:3")), AttemptMark::WithPenalties);
    EXPECT_EQ(MarkOf(Parse("1:x")), AttemptMark::Missed);
    Attempt missedWithPenalties = Parse("1:3");
    missedWithPenalties.made = false;
    EXPECT_EQ(MarkOf(missedWithPenalties), AttemptMark::Missed);
}
