// Word Worm: the time from an arrow key to the two cells that change being
// painted (and flushed to the screen), as its median and 99th percentile.
// Offscreen unless another platform is asked for (QT_QPA_PLATFORM=xcb on
// Xvfb draws through a real X server). The game runs on the fake platform,
// so no sound or pause is timed.
#include "FakePlatform.h"
#include "GameState.h"
#include "UiKit.h"
#include "frmWorm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

using namespace lexaroo;

namespace {
// Counts the paints of the field, so every timed key is known to have drawn.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

double Percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * v.size()))];
}
} // namespace

static void BM_WormKeyToCellsPainted(benchmark::State& st)
{
    QTemporaryDir dir; // no effect files: the game is silent
    fakes::FakePlatform fake;
    Platform platform = fake.Get();
    GameState state;
    state.AppFolder = dir.path() + QLatin1Char('/');
    state.ListName = QStringLiteral("BENCH");
    state.WordCount = 1;
    state.Words[1] = QStringLiteral("cat");
    // The letters in the bottom row of the layout area, the worm in the middle.
    auto at = [](int row, int column) {
        return std::deque<double>{(row - 2 + 0.5) / 11, (column - 2 + 0.5) / 16};
    };
    std::deque<double> draws{0.999, 0.999};
    for (const auto& cell : {at(12, 2), at(12, 3), at(12, 4), at(7, 10)})
        draws.insert(draws.end(), cell.begin(), cell.end());
    fake.random.Script(draws);

    auto* worm = new frmWorm(state, platform, ActivityInfo{QStringLiteral("Word Worm"), 5});
    worm->show();
    QCoreApplication::processEvents();
    QWidget* field = worm->findChild<QWidget*>(QStringLiteral("picField"));
    PaintCount count;
    field->installEventFilter(&count);

    std::vector<double> ms;
    bool right = true;
    for (auto _ : st) {
        // Back and forth: onto an empty cell, then onto the trail.
        QKeyEvent press(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        right = !right;
        const auto start = std::chrono::steady_clock::now();
        QApplication::sendEvent(field, &press);
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    if (count.paints < static_cast<int>(ms.size()))
        st.SkipWithError("a key did not paint the field");
    st.counters["median_ms"] = Percentile(ms, 0.5);
    st.counters["p99_ms"] = Percentile(ms, 0.99);
    st.SetLabel(QGuiApplication::platformName().toStdString());
    delete worm;
}
BENCHMARK(BM_WormKeyToCellsPainted)->Unit(benchmark::kMicrosecond)->Iterations(3000);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
