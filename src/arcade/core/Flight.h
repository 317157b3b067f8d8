#pragma once

namespace lexaroo {

// How many moves of `step` twips upwards carry an edge now at `from` above
// `limit` (to a value smaller than it). An edge level with the limit still
// moves; one already above it does not. `step` must be positive.
int StepsUntilAbove(int from, int limit, int step);

} // namespace lexaroo
