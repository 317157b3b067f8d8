/*
 * Counts the moves needed by integer division of the distance.
 */
#include "Flight.h"

namespace lexaroo {

int StepsUntilAbove(int from, int limit, int step)
{
    if (from < limit)
        return 0;
    return (from - limit) / step + 1;
}

} // namespace lexaroo
