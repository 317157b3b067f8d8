#pragma once
#include "ProgressStore.h"

#include <QDate>
#include <QVector>
#include <QWidget>

class QLabel;
class QChart;
class QChartView;

namespace lexaroo {

// A child's daily average score per game over the last eight weeks, one
// coloured line per game that has scores, for a parent to read at a glance;
// "No games played yet" over empty axes when there is nothing to draw.
class ScoreChart : public QWidget {
    Q_OBJECT
public:
    explicit ScoreChart(QWidget* parent = nullptr);
    // `scores` from ChartStart(today) to today.
    void Show(const QVector<DailyScore>& scores, const QDate& today);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QChartView* view_ = nullptr;
    QLabel* lblNoGames_ = nullptr;
};

} // namespace lexaroo
