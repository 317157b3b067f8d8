#pragma once

namespace lexaroo {

// A square of a puzzle grid, rows and columns counted from 1 at the top left.
struct GridCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

} // namespace lexaroo
