#include "Flight.h"

#include <gtest/gtest.h>

using namespace lexaroo;

TEST(StepsUntilAbove, CountsMovesUntilTheEdgePassesTheLimit)
{
    struct Case {
        int from, limit, step, steps;
    };
    const Case cases[] = {
        {3120, 600, 200, 13}, // the guessed letter rising to the ship (ends at 520)
        {2895, 0, 75, 39},    // the ship's bottom leaving the window (ends at -30)
        {600, 600, 200, 1},   // level with the limit is not above it
        {800, 600, 200, 2},   // a move landing on the limit needs one more
        {599, 600, 200, 0},   // already above
        {-5, 0, 75, 0},
    };
    for (const Case& c : cases) {
        const int steps = StepsUntilAbove(c.from, c.limit, c.step);
        EXPECT_EQ(steps, c.steps) << c.from << " above " << c.limit << " by " << c.step;
        EXPECT_LT(c.from - steps * c.step, c.limit);
        if (steps > 0) {
            EXPECT_GE(c.from - (steps - 1) * c.step, c.limit);
        }
    }
}
