// Time a child waits for a puzzle window: from the menu's click (the window
// is made: effects read, 256 squares laid out, the first puzzle built from a
// 30-word list) until the window has been painted for the first time. Runs
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "FakePlatform.h"
#include "FirstPaint.h"
#include "GameState.h"
#include "TableEntry.h"
#include "UiKit.h"
#include "WindowBenchMain.h"
#include "frmCross.h"
#include "frmFind.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>


namespace {

using namespace lexaroo;

const QStringList kThirtyWords = {
    "apple", "banana", "cherry", "dragon", "eagle", "forest", "garden", "harbor", "island", "jungle",
    "kitten", "lemon", "market", "needle", "orange", "pencil", "quiet", "rabbit", "silver", "turtle",
    "umbrella", "violin", "window", "yellow", "zebra", "basket", "candle", "doctor", "finger", "hammer"};

template <class Window, int MenuIndex> void BM_OpenToFirstPaint(benchmark::State& bench)
{
    fakes::FakePlatform fake;
    Platform platform = fake.Get();
    GameState state;
    // The program folder of the build, with the real effect files.
    state.AppFolder = QDir::toNativeSeparators(QStringLiteral(LEXAROO_PROGRAM_DIR)) + QDir::separator();
    state.ListName = QStringLiteral("BENCH");
    state.WordCount = kMaxWords;
    for (int i = 1; i <= kMaxWords; ++i)
        state.Words[i] = kThirtyWords[i - 1];
    const ActivityInfo info = uitest::TableInfo(MenuIndex);
    lexaroo::bench::TimeOpenToFirstPaint(bench, [&] { return new Window(state, platform, info); });
}

// Each repetition opens the window 20 times; the median over the
// repetitions is the figure to read.
BENCHMARK_TEMPLATE(BM_OpenToFirstPaint, frmCross, 9)
    ->Name("CrossWords/OpenToFirstPaint")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_OpenToFirstPaint, frmFind, 8)
    ->Name("FindAWord/OpenToFirstPaint")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

LEXAROO_WINDOW_BENCHMARK_MAIN()
