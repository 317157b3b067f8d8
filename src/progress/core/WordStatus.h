#pragma once
#include "ProgressStore.h"

#include <QString>
#include <QVector>

namespace lexaroo {

enum class WordStatus { New, Learning, NeedsPractice, Learned };

// How well a word is known from its attempts, oldest first:
// Learned when the last three were all made with no penalty and fall on at
// least two different days; Needs practice when either of the last two was
// missed or made with two or more penalties; Learning otherwise; New when
// never tried.
WordStatus StatusOf(const QVector<Attempt>& attempts);

// "New", "Learning", "Needs practice", "Learned".
QString StatusName(WordStatus status);

// How an attempt is marked: made with no penalty, made with penalties, or
// missed.
enum class AttemptMark { Clean, WithPenalties, Missed };
AttemptMark MarkOf(const Attempt& attempt);

} // namespace lexaroo
