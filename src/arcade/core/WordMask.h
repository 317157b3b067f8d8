#pragma once
#include <QString>
#include <algorithm>

namespace lexaroo {

// The word as the flash games show it while it is being made: its first
// `shown` characters, then one "*" for each character still to come.
inline QString MaskedWord(const QString& word, int shown)
{
    return word.left(shown) + QString(std::max<qsizetype>(0, word.size() - shown), QLatin1Char('*'));
}

} // namespace lexaroo
