#pragma once
// Time from making a window until its first paint, on whatever platform the
// benchmark runs (offscreen unless QT_QPA_PLATFORM says otherwise).
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>

namespace lexaroo::bench {

// Notes the first paint of anything in the window being opened.
class PaintWatch : public QObject {
public:
    bool painted = false;
    QWidget* window = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && window && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window)
            painted = true;
        return false;
    }
};

// Each iteration makes a window with `make`, shows it and times until its
// first paint (manual time), then deletes it.
template <class Make> void TimeOpenToFirstPaint(benchmark::State& bench, Make make)
{
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    for (auto _ : bench) {
        watch.painted = false;
        const auto start = std::chrono::steady_clock::now();
        QWidget* window = make();
        watch.window = window;
        window->show();
        // The pass that delivers the first paint event paints the whole
        // window before processEvents returns.
        while (!watch.painted)
            QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        bench.SetIterationTime(std::chrono::duration<double>(end - start).count());
        watch.window = nullptr;
        delete window;
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&watch);
}

} // namespace lexaroo::bench
