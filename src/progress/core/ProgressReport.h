#pragma once
#include "Printer.h"
#include "ProgressStore.h"
#include "WordStatus.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace lexaroo {

// How many of a word's latest attempts are shown as marks.
constexpr int kMarksShown = 5;
// How far back the chart of daily scores reaches.
constexpr int kChartDays = 8 * 7;

// One word of the current list as the progress window and page show it.
struct WordProgress {
    QString word;
    WordStatus status = WordStatus::New;
    QVector<AttemptMark> marks; // the latest attempts, oldest first, at most kMarksShown
    bool operator==(const WordProgress&) const = default;
};

// The words of a list with their status and marks from the child's store
// (every word New when the child has no store yet).
QVector<WordProgress> ListProgress(const ProgressStore* store, const QStringList& words);

// The words whose status is Needs practice, in list order.
QStringList WordsNeedingPractice(const QVector<WordProgress>& words);

// "made", "made with penalties", "missed".
QString MarkName(AttemptMark mark);
// What a screen reader says for a word's row: "cat: Needs practice; last
// attempts: made, missed" ("no attempts yet" for a new word).
QString SpokenProgress(const WordProgress& word);

// The colours of the marks and of the statuses, shared by window and page.
Rgb MarkColour(AttemptMark mark);
// A colour for each game's line, in the order the games first appear.
Rgb GameColour(int index);

// The first day of the chart that ends on `today`.
inline QDate ChartStart(const QDate& today) { return today.addDays(1 - kChartDays); }

// The games that have scores, in the order they first appear.
QStringList GamesIn(const QVector<DailyScore>& scores);

// Everything the printed progress page shows.
struct ProgressPage {
    QString child;
    QDate printed;
    QString listName;
    QVector<WordProgress> words;
    QVector<DailyScore> scores; // from ChartStart(printed) to printed
};

// Draws the page: the child's name, the date, the list with each word's
// status and marks as coloured boxes, and the chart of daily scores.
void PrintProgressPage(Printer& printer, const ProgressPage& page);

} // namespace lexaroo
