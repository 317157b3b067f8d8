#pragma once
#include "WormField.h"

#include <QList>
#include <algorithm>
#include <deque>

namespace lexaroo::uitest {

// The random draws that lay out a Word Worm word of `length` characters:
// its letters in the word's own order into `cells` (a cell already taken is
// drawn again, so a cell listed twice is a second try), then the worm.
inline std::deque<double> WormLayout(int length, const QList<Cell>& cells)
{
    std::deque<double> draws(std::max(0, length - 1), 0.999); // the letters' order kept
    for (const Cell& c : cells) {
        draws.push_back((c.row - 2 + 0.5) / 11);
        draws.push_back((c.column - 2 + 0.5) / 16);
    }
    return draws;
}

} // namespace lexaroo::uitest
