/*
 * Turns a child's stored attempts into per-word rows of status and marks, text for a screen reader
 * and colours, and draws the printed progress page from them. PrintProgressPage prints the heading
 * lines, then PrintWords prints the word table and its colour key, and PrintChart draws the
 * eight-week chart of daily scores per game. All positions are fixed page coordinates from the
 * constants below, passed to Printer. Games are coloured in the order they first appear in the
 * scores, so the chart lines and their legend agree.
 */
#include "ProgressReport.h"

#include <QLocale>
#include <algorithm>

namespace lexaroo {

QVector<WordProgress> ListProgress(const ProgressStore* store, const QStringList& words)
{
    QVector<WordProgress> out;
    out.reserve(words.size());
    for (const QString& word : words) {
        WordProgress row;
        row.word = word;
        // Without a store the row keeps its default status, New, and has no marks.
        if (store) {
            // The status needs at most the last three attempts; the marks
            // show a few more.
            const QVector<Attempt> attempts = store->LastAttempts(word, kMarksShown);
            row.status = StatusOf(attempts);
            for (const Attempt& a : attempts)
                row.marks << MarkOf(a);
        }
        out << row;
    }
    return out;
}

QStringList WordsNeedingPractice(const QVector<WordProgress>& words)
{
    QStringList out;
    for (const WordProgress& w : words)
        if (w.status == WordStatus::NeedsPractice)
            out << w.word;
    return out;
}

QString MarkName(AttemptMark mark)
{
    switch (mark) {
    case AttemptMark::Clean: return QStringLiteral("made");
    case AttemptMark::WithPenalties: return QStringLiteral("made with penalties");
    case AttemptMark::Missed: return QStringLiteral("missed");
    }
    // Reached only for a value outside the three listed marks; it gives an empty name.
    return {};
}

QString SpokenProgress(const WordProgress& word)
{
    QStringList marks;
    for (const AttemptMark m : word.marks)
        marks << MarkName(m);
    // For example, "cat: Needs practice; last attempts: made, missed", or "cat: New; no attempts
    // yet" when there are no marks.
    return word.word + QStringLiteral(": ") + StatusName(word.status)
           + (marks.isEmpty() ? QStringLiteral("; no attempts yet")
                              : QStringLiteral("; last attempts: ") + marks.join(QStringLiteral(", ")));
}

Rgb MarkColour(AttemptMark mark)
{
    switch (mark) {
    case AttemptMark::Clean: return {46, 160, 67};
    case AttemptMark::WithPenalties: return {240, 163, 10};
    case AttemptMark::Missed: return {214, 39, 40};
    }
    return {};
}

Rgb GameColour(int index)
{
    // Told apart on screen and on a colour printer, and by lightness on a
    // grey one.
    static constexpr Rgb kColours[] = {
        {31, 119, 180}, {255, 127, 14}, {148, 103, 189}, {23, 190, 207}, {140, 86, 75},
        {227, 119, 194}, {127, 127, 127},
    };
    constexpr int count = static_cast<int>(std::size(kColours));
    // The double modulo keeps negative indexes in range: -1 gives ((-1 % 7) + 7) % 7 = 6, and 9
    // gives 2.
    return kColours[((index % count) + count) % count];
}

QStringList GamesIn(const QVector<DailyScore>& scores)
{
    QStringList games;
    for (const DailyScore& s : scores)
        if (!games.contains(s.game))
            games << s.game;
    return games;
}

namespace {

constexpr double kLeft = 75;
constexpr double kStatusLeft = 300;
constexpr double kMarksLeft = 470;
constexpr double kRowHeight = 18;
constexpr double kMarkSide = 13;
// Marks are 13 wide and 20 apart, leaving a gap of 7. Five marks run from 470 to 563.
constexpr double kMarkStep = 20;

// The chart's frame on the page.
constexpr double kChartLeft = 120, kChartRight = 800;
constexpr double kChartTop = 800, kChartBottom = 990;

void PrintMarks(Printer& printer, const QVector<AttemptMark>& marks, double left, double top)
{
    for (int k = 0; k < marks.size(); ++k) {
        const double x = left + k * kMarkStep;
        printer.Box(x, top, x + kMarkSide, top + kMarkSide, MarkColour(marks[k]));
    }
}

void PrintWords(Printer& printer, const ProgressPage& page)
{
    printer.SetFont(QStringLiteral("Arial"), 11, true);
    const double headTop = 170;
    printer.SetPos(kLeft, headTop);
    printer.PrintText(QStringLiteral("Word"));
    printer.SetPos(kStatusLeft, headTop);
    printer.PrintText(QStringLiteral("Status"));
    printer.SetPos(kMarksLeft, headTop);
    printer.PrintText(QStringLiteral("Last attempts, oldest first"));
    printer.Line(kLeft, headTop + 20, kChartRight, headTop + 20);

    printer.SetFont(QStringLiteral("Arial"), 11);
    // The first row is printed at 196 and each later row 18 further down.
    double y = headTop + 26;
    for (const WordProgress& w : page.words) {
        printer.SetPos(kLeft, y);
        printer.PrintText(w.word);
        printer.SetPos(kStatusLeft, y);
        printer.PrintText(StatusName(w.status));
        PrintMarks(printer, w.marks, kMarksLeft, y + 2);
        y += kRowHeight;
    }

    // What the colours mean.
    y += 8;
    printer.SetFont(QStringLiteral("Arial"), 9);
    double x = kLeft;
    for (const AttemptMark m : {AttemptMark::Clean, AttemptMark::WithPenalties, AttemptMark::Missed}) {
        printer.Box(x, y + 2, x + kMarkSide - 3, y + kMarkSide - 1, MarkColour(m));
        printer.SetPos(x + kMarkSide + 2, y);
        // Clean is labelled apart from MarkName so the key says no penalty was given.
        printer.PrintText(m == AttemptMark::Clean ? QStringLiteral("made, no penalty") : MarkName(m),
                          false);
        x += 150;
    }
}

void PrintChart(Printer& printer, const ProgressPage& page)
{
    // The chart covers 56 days ending on the printed day: from is printed minus 55 days.
    const QDate from = ChartStart(page.printed);
    printer.SetFont(QStringLiteral("Arial"), 11, true);
    printer.SetPos(kLeft, kChartTop - 45);
    printer.PrintText(QStringLiteral("Daily score per game, last eight weeks"));

    // The frame, a light line every 25 % and the per-cent labels.
    printer.SetFont(QStringLiteral("Arial"), 8);
    const auto yOf = [](double percent) {
        // 0 % maps to 990 (the bottom), 100 % to 800, and 50 % to 895.
        return kChartBottom - percent / 100.0 * (kChartBottom - kChartTop);
    };
    // Each day a column, its point in the middle, so the first and the
    // last day are drawn clear of the frame.
    const double dayWidth = (kChartRight - kChartLeft) / kChartDays;
    const auto xOf = [&](const QDate& day) {
        return kChartLeft + (from.daysTo(day) + 0.5) * dayWidth;
    };
    for (int percent = 0; percent <= 100; percent += 25) {
        const double y = yOf(percent);
        // No grey lines at 0 and 100, since the frame drawn below lies there.
        if (percent != 0 && percent != 100)
            printer.Line(kChartLeft, y, kChartRight, y, Rgb{200, 200, 200}, 0.5);
        printer.SetPos(kChartLeft - 45, y - 6);
        printer.PrintText(QStringLiteral("%1%").arg(percent));
    }
    printer.Box(kChartLeft, kChartTop, kChartRight, kChartBottom);
    // A date under the frame at the start of each week.
    const QLocale locale;
    // Eight ticks, one under the first day of each week.
    for (int week = 0; week < kChartDays / 7; ++week) {
        const QDate day = from.addDays(7 * week);
        const double x = xOf(day);
        printer.Line(x, kChartBottom, x, kChartBottom + 5);
        printer.SetPos(x - 12, kChartBottom + 8);
        printer.PrintText(locale.toString(day, QStringLiteral("d MMM")));
    }

    const QStringList games = GamesIn(page.scores);
    // With no scores the chart keeps its frame and dates and says so in the middle.
    if (games.isEmpty()) {
        printer.SetFont(QStringLiteral("Arial"), 12);
        printer.SetPos((kChartLeft + kChartRight) / 2 - 70, (kChartTop + kChartBottom) / 2 - 8);
        printer.PrintText(QStringLiteral("No games played yet"));
        return;
    }
    // One coloured line per game through its days, each day a dot, and the
    // games named under the dates.
    double legendX = kChartLeft;
    for (int g = 0; g < games.size(); ++g) {
        const Rgb colour = GameColour(g);
        bool first = true;
        double lastX = 0, lastY = 0;
        for (const DailyScore& s : page.scores) {
            // Scores of other games, or outside from…printed, are skipped, so nothing falls
            // outside the frame.
            if (s.game != games[g] || s.day < from || s.day > page.printed)
                continue;
            // Percentages are clamped so a point never leaves the frame.
            const double x = xOf(s.day), y = yOf(std::clamp(s.percent, 0, 100));
            // The first point of a game has no line leading to it.
            if (!first)
                printer.Line(lastX, lastY, x, y, colour, 2.5);
            printer.Box(x - 3, y - 3, x + 3, y + 3, colour);
            lastX = x;
            lastY = y;
            first = false;
        }
        // The legend sits 35 below the frame, under the date labels, its entries 140 apart.
        const double legendY = kChartBottom + 35;
        printer.Line(legendX, legendY + 6, legendX + 22, legendY + 6, colour, 2.5);
        printer.SetPos(legendX + 28, legendY);
        printer.SetFont(QStringLiteral("Arial"), 9);
        printer.PrintText(games[g], false);
        legendX += 140;
    }
}

} // namespace

void PrintProgressPage(Printer& printer, const ProgressPage& page)
{
    printer.SetFont(QStringLiteral("Arial"), 16, true);
    printer.SetPos(kLeft, 60);
    printer.PrintText(QStringLiteral("Progress of ") + page.child);
    printer.SetFont(QStringLiteral("Arial"), 11);
    printer.SetPos(kLeft, 100);
    // The printed date in the user's locale, long format.
    printer.PrintText(QLocale().toString(page.printed, QLocale::LongFormat));
    printer.SetPos(kLeft, 125);
    printer.PrintText(QStringLiteral("List: ") + page.listName);
    PrintWords(printer, page);
    PrintChart(printer, page);
}

} // namespace lexaroo
