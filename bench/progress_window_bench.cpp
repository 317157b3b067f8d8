// Time a parent waits for the Progress window: from the menu's click (the
// children listed, the current child's file opened, every word's last
// attempts and eight weeks of daily scores read, the chart laid out) until
// the window has been painted for the first time. The progress folder holds
// 100,000 attempts over five children, made once before the timing. Runs on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "FakePlatform.h"
#include "FirstPaint.h"
#include "GameState.h"
#include "ProgressStore.h"
#include "TableEntry.h"
#include "WindowBenchMain.h"
#include "frmProgress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

using namespace lexaroo;

constexpr int kChildren = 5;
constexpr int kAttempts = 100000;
constexpr int kProgressEntry = 11;

const QStringList kThirtyWords = {
    "apple", "banana", "cherry", "dragon", "eagle", "forest", "garden", "harbor", "island", "jungle",
    "kitten", "lemon", "market", "needle", "orange", "pencil", "quiet", "rabbit", "silver", "turtle",
    "umbrella", "violin", "window", "yellow", "zebra", "basket", "candle", "doctor", "finger", "hammer"};
const QStringList kGames = {"Spelling Bee", "Magic Hat", "Scrambled Word", "Word Worm",
                            "Alien Return"};

// Five children's files with kAttempts between them, over the last half
// year, a third of them at the words of the list shown and the rest at 270
// other words, so the queries find what they need among many.
QString MakeHistory(const QTemporaryDir& dir)
{
    const QString folder = dir.path() + QStringLiteral("/progress");
    std::mt19937 random(2026);
    QElapsedTimer made;
    made.start();
    for (int c = 0; c < kChildren; ++c) {
        QString error;
        auto store = ProgressStore::Open(folder, QStringLiteral("Child %1").arg(c + 1), &error);
        if (!store) {
            std::fprintf(stderr, "cannot make the history: %s\n", qPrintable(error));
            std::exit(1);
        }
        const QDateTime start = QDateTime::currentDateTime().addDays(-182);
        const int each = kAttempts / kChildren;
        for (int k = 0; k < each; ++k) {
            const int pick = static_cast<int>(random() % 300);
            const QString word = pick < 30 ? kThirtyWords[pick] : QStringLiteral("word%1").arg(pick);
            const int penalties = static_cast<int>(random() % 4);
            const bool made = penalties < 3;
            const Attempt a{start.addSecs(static_cast<qint64>(k) * 182 * 86400 / each),
                            QStringLiteral("BENCH"),
                            word,
                            kGames[static_cast<int>(random() % kGames.size())],
                            penalties,
                            made,
                            made ? (10 * (3 - penalties) + 1) / 3 : 0};
            if (!store->Record(a, &error)) {
                std::fprintf(stderr, "cannot record: %s\n", qPrintable(error));
                std::exit(1);
            }
        }
    }
    std::fprintf(stderr, "history of %d attempts over %d children made in %.1f s\n", kAttempts,
                 kChildren, made.elapsed() / 1000.0);
    return folder;
}

void BM_ProgressOpenToFirstPaint(benchmark::State& bench)
{
    static QTemporaryDir dir;
    static const QString folder = MakeHistory(dir);
    fakes::FakePlatform fake;
    Platform platform = fake.Get();
    GameState state;
    state.AppFolder = dir.path() + QStringLiteral("/app/");
    state.options.progressFolder = folder;
    state.options.progressChild = QStringLiteral("Child 3");
    state.ListName = QStringLiteral("BENCH");
    state.WordCount = kMaxWords;
    for (int i = 1; i <= kMaxWords; ++i)
        state.Words[i] = kThirtyWords[i - 1];
    const ActivityInfo info = uitest::TableInfo(kProgressEntry);
    lexaroo::bench::TimeOpenToFirstPaint(bench, [&] { return new frmProgress(state, platform, info); });
}

// Each repetition opens the window 10 times; the median over the
// repetitions is the figure to read.
BENCHMARK(BM_ProgressOpenToFirstPaint)
    ->Name("Progress/OpenToFirstPaint")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

LEXAROO_WINDOW_BENCHMARK_MAIN()
