/*
 * Tests the worm game's grid. LayOutCells turns the field's inner size into a cell size and a
 * centring offset for a grid of 20 columns by 15 rows. WormField stores what each cell holds,
 * picks empty cells from the random draws FakePlatform scripts (row first, then column), and moves
 * the head one cell per Step, given a row and column delta and the letter to eat. Cells are {row,
 * column}.
 */
#include "FakePlatform.h"
#include "WormField.h"

#include <gtest/gtest.h>

using namespace lexaroo;
using lexaroo::fakes::FakePlatform;

TEST(LayOutCells, NearestWholeCellsWithHalvesToEvenAndTheGridCentred)
{
    struct Case {
        int innerWidth, innerHeight;
        CellLayout expected;
    };
    const Case cases[] = {
        {321, 257, {16, 17, 0, 1}},  // the field as designed
        {330, 255, {16, 17, 5, 0}},  // 16.5 goes down to even 16
        {350, 255, {18, 17, -5, 0}}, // 17.5 goes up to even 18: the grid overhangs evenly
        {331, 263, {17, 18, -4, -3}}, // 16.55 and 17.53 round up
    };
    for (const Case& c : cases) {
        const CellLayout got = LayOutCells(c.innerWidth, c.innerHeight);
        EXPECT_EQ(got.width, c.expected.width) << c.innerWidth;
        EXPECT_EQ(got.height, c.expected.height) << c.innerHeight;
        EXPECT_EQ(got.offsetX, c.expected.offsetX) << c.innerWidth;
        EXPECT_EQ(got.offsetY, c.expected.offsetY) << c.innerHeight;
    }
    // Rect places row 14, column 19 at x = 5 + 19*16 and y = 14*17.
    EXPECT_EQ(LayOutCells(330, 255).Rect({14, 19}), QRect(5 + 19 * 16, 14 * 17, 16, 17));
}

TEST(WormField, LaysOutInsideTheEdgeAndDrawsAgainWhileTaken)
{
    FakePlatform fake;
    WormField field;
    field.Clear();
    // The extreme draws reach the corners of rows 2..12, columns 2..17.
    fake.random.Script({0.0, 0.0, 0.99999, 0.99999});
    EXPECT_EQ(field.PickEmptyCell(fake.random), (Cell{2, 2}));
    EXPECT_EQ(field.PickEmptyCell(fake.random), (Cell{12, 17}));
    field.PutLetter({2, 2}, 'a');
    fake.random.Script({0.0, 0.0, 0.0, 0.99999});
    // The first pair lands on {2,2}, which the letter already holds, so a second pair is drawn.
    EXPECT_EQ(field.PickEmptyCell(fake.random), (Cell{2, 17}));
}

TEST(WormField, StepsAtTheEdgeOnTheTrailAndOntoLetters)
{
    WormField field;
    field.Clear();
    field.PutHead({0, 1});
    EXPECT_EQ(field.Step(-1, 0, 'b'), WormStep::Edge);
    EXPECT_EQ(field.Head(), (Cell{0, 1}));
    EXPECT_EQ(field.Step(0, -1, 'b'), WormStep::Moved);
    EXPECT_EQ(field.Step(0, -1, 'b'), WormStep::Edge);
    EXPECT_EQ(field.At({0, 1}), kCellBody);
    EXPECT_EQ(field.At({0, 0}), kCellHead);
    // Stepping onto the worm's own body reports Crossed but still moves the head, leaving body
    // behind.
    EXPECT_EQ(field.Step(0, 1, 'b'), WormStep::Crossed);
    EXPECT_EQ(field.At({0, 0}), kCellBody);

    field.PutLetter({1, 1}, 'B');
    field.PutLetter({0, 2}, 'b');
    // A refused step leaves both the head and the letter where they were.
    EXPECT_EQ(field.Step(1, 0, 'b'), WormStep::Refused); // exact codes: "B" is not "b"
    EXPECT_EQ(field.Head(), (Cell{0, 1}));
    EXPECT_EQ(field.At({1, 1}), 'B');
    EXPECT_EQ(field.Step(0, 1, 'b'), WormStep::Ate);
    EXPECT_EQ(field.At({0, 2}), kCellHead);

    field.PutHead({14, 19});
    EXPECT_EQ(field.Step(1, 0, 'b'), WormStep::Edge);
    // Row 14 and column 19 are the last ones, so one more step either way is off the grid.
    EXPECT_EQ(field.Step(0, 1, 'b'), WormStep::Edge);
}
