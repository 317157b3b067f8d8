/*
 * Tests whether a word's characters can be reordered and, when they can, shuffles them with
 * ShuffleOrder until the result differs.
 */
#include "Scramble.h"

#include "Services.h"

#include <algorithm>

namespace lexaroo {

bool HasOtherOrder(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [&](QChar c) { return c != word.front(); });
}

Scramble ScrambleWord(Random& random, const QString& word)
{
    const int length = static_cast<int>(word.size());
    Scramble s;
    // One slot more than the length, since index 0 is unused.
    s.letterOrder.assign(static_cast<size_t>(length) + 1, 0);
    const bool canChange = HasOtherOrder(word);
    // Without `canChange`, "aa" would loop forever; an empty word passes once.
    do {
        ShuffleOrder(random, length, s.letterOrder);
        s.scrambled.clear();
        for (int k = 1; k <= length; ++k)
            s.scrambled += word[s.letterOrder[static_cast<size_t>(k)] - 1];
    } while (canChange && s.scrambled == word);
    return s;
}

} // namespace lexaroo
