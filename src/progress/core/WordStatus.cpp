/*
 * Judges how well a word is known from its attempts, oldest first, and marks each single attempt.
 * StatusOf tests the last three attempts for Learned before the last two for Needs practice, so a
 * Learned word is never reported as Needs practice. Empty history is New.
 */
#include "WordStatus.h"

#include <QSet>

namespace lexaroo {

namespace {

bool Clean(const Attempt& attempt)
{
    return attempt.made && attempt.penalties == 0;
}

// A made attempt with exactly one penalty is neither clean nor troubled, so three such attempts
// give Learning.
bool Troubled(const Attempt& attempt)
{
    return !attempt.made || attempt.penalties >= 2;
}

} // namespace

WordStatus StatusOf(const QVector<Attempt>& attempts)
{
    const qsizetype n = attempts.size();
    if (n == 0)
        return WordStatus::New;
    if (n >= 3) {
        QSet<QDate> days;
        bool allClean = true;
        // Starts three from the end: with n = 5 it checks indices 2, 3 and 4.
        for (qsizetype i = n - 3; i < n; ++i) {
            allClean = allClean && Clean(attempts[i]);
            days.insert(attempts[i].when.date());
        }
        // Three right in one sitting may be short memory; a second day shows
        // the word stayed.
        if (allClean && days.size() >= 2)
            return WordStatus::Learned;
    }
    // Clamped at zero so a single attempt checks only index 0.
    for (qsizetype i = std::max<qsizetype>(0, n - 2); i < n; ++i) {
        if (Troubled(attempts[i]))
            return WordStatus::NeedsPractice;
    }
    return WordStatus::Learning;
}

QString StatusName(WordStatus status)
{
    switch (status) {
    case WordStatus::New: return QStringLiteral("New");
    case WordStatus::Learning: return QStringLiteral("Learning");
    case WordStatus::NeedsPractice: return QStringLiteral("Needs practice");
    case WordStatus::Learned: return QStringLiteral("Learned");
    }
    // Reached only for a value outside the four enumerators; gives an empty string.
    return {};
}

AttemptMark MarkOf(const Attempt& attempt)
{
    if (!attempt.made)
        return AttemptMark::Missed;
    return attempt.penalties == 0 ? AttemptMark::Clean : AttemptMark::WithPenalties;
}

} // namespace lexaroo
