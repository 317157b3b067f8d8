/*
 * Draws a child's daily score per game as a line chart, with a centred "No games played yet" label
 * over the chart when there is nothing to draw. The constructor makes the chart view and the
 * label, and resizeEvent stretches both over the whole widget. Each Show call builds a new QChart
 * with a day axis and a 0 to 100 percent axis, adds one line series per game in the scores, and
 * swaps the new chart into the view. It then sets the view's accessible description to each game's
 * latest score, or to the label's text when there are no games.
 */
#include "ScoreChart.h"

#include "ProgressReport.h"
#include "UiKit.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

namespace lexaroo {

namespace {
QColor ToColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }
// A day's point sits at its noon, so a week's tick falls between two days.
qint64 PointTime(const QDate& day) { return QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch(); }
} // namespace

ScoreChart::ScoreChart(QWidget* parent) : QWidget(parent)
{
    view_ = new QChartView(this);
    view_->setObjectName(QStringLiteral("chtScores"));
    view_->setRenderHint(QPainter::Antialiasing);
    // Nothing in the chart takes input; its figures are in its description.
    view_->setFocusPolicy(Qt::NoFocus);
    view_->viewport()->setFocusPolicy(Qt::NoFocus);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setAccessibleName(QStringLiteral("Daily score per game"));

    lblNoGames_ = new QLabel(QStringLiteral("No games played yet"), this);
    lblNoGames_->setObjectName(QStringLiteral("lblNoGames"));
    lblNoGames_->setAlignment(Qt::AlignCenter);
    lblNoGames_->setFont(DesignFont(QStringLiteral("Arial"), 12, true));
    lblNoGames_->setStyleSheet(QStringLiteral("color: #555555; background: transparent;"));
    // The label covers the whole widget, so mouse events go through it to the chart view
    // underneath.
    lblNoGames_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScoreChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The view and the label share one rectangle; Show raises the label so it is drawn over the
    // view.
    view_->setGeometry(rect());
    lblNoGames_->setGeometry(rect());
}

void ScoreChart::Show(const QVector<DailyScore>& scores, const QDate& today)
{
    // Scores dated before this first charted day, or after today, are skipped below even if the
    // caller passes them.
    const QDate from = ChartStart(today);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Daily score per game, last eight weeks"));
    chart->setTitleFont(DesignFont(QStringLiteral("Arial"), 9, true));
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(DesignFont(QStringLiteral("Arial"), 8));

    const QFont axisFont = DesignFont(QStringLiteral("Arial"), 7.5);
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("d MMM"));
    // A day's room before the first point and after the last (each at its
    // day's noon), so both are drawn whole.
    days->setRange(QDateTime(from.addDays(-1), QTime(12, 0)), QDateTime(today.addDays(1), QTime(12, 0)));
    days->setTickCount(5); // every second week
    days->setLabelsFont(axisFont);
    chart->addAxis(days, Qt::AlignBottom);
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setTickCount(5);
    percent->setLabelFormat(QStringLiteral("%d%"));
    percent->setLabelsFont(axisFont);
    chart->addAxis(percent, Qt::AlignLeft);

    QStringList spoken;
    const QStringList games = GamesIn(scores);
    // The game's index g picks its colour from GameColour, so each game's colour follows its place
    // in the order GamesIn returns.
    for (int g = 0; g < games.size(); ++g) {
        auto* series = new QLineSeries;
        series->setName(games[g]);
        int latest = -1;
        QDate latestDay;
        for (const DailyScore& s : scores) {
            // Each game's scores are scanned in vector order, so the "latest" score spoken is the
            // last one met for that game, not necessarily the one with the highest date.
            if (s.game != games[g] || s.day < from || s.day > today)
                continue;
            series->append(PointTime(s.day), s.percent);
            latest = s.percent;
            latestDay = s.day;
        }
        QPen pen(ToColor(GameColour(g)), 2.5);
        series->setPen(pen);
        series->setColor(ToColor(GameColour(g)));
        // A game played on one day only is still seen.
        series->setPointsVisible(true);
        chart->addSeries(series);
        series->attachAxis(days);
        series->attachAxis(percent);
        // latest stays -1 when none of a game's scores fall inside the window: the game still gets
        // a series and a legend entry, but it is left out of the spoken summary.
        if (latest >= 0)
            spoken << QStringLiteral("%1: %2% on %3")
                          .arg(games[g])
                          .arg(latest)
                          .arg(QLocale().toString(latestDay, QStringLiteral("d MMMM")));
    }
    chart->legend()->setVisible(!games.isEmpty());

    // setChart gives up ownership of the previous chart without freeing it, so it is deleted here,
    // after the view already holds the new chart.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
    lblNoGames_->setVisible(games.isEmpty());
    lblNoGames_->raise();
    view_->setAccessibleDescription(games.isEmpty()
                                        ? lblNoGames_->text()
                                        : QStringLiteral("Latest scores: ") + spoken.join(QStringLiteral("; ")));
}

} // namespace lexaroo
