#pragma once
#include "Random.h"

#include <QString>
#include <vector>

namespace lexaroo {

// A word with its letters mixed up for Scrambled Word.
struct Scramble {
    // letterOrder[k] is the position in the word (1-based) of the character
    // shown k-th; index 0 is unused.
    std::vector<int> letterOrder;
    QString scrambled;
};

// Whether some order of the word's characters differs from the word. Not
// for a single character, nor for characters all alike (case counts:
// "aA" can be turned round, "aa" cannot).
bool HasOtherOrder(const QString& word);

// Shuffles the word's characters until they read differently from the word
// (compared exactly, case counting). A word without another order is
// served as it is, since no shuffle could ever change it.
Scramble ScrambleWord(Random& random, const QString& word);

} // namespace lexaroo
