// The progress store at a class's size: five children with 100,000 finished
// words between them, over eight weeks. Storing one more word must stay
// well under what a child could notice between two words (the target is
// 2 ms at the 99th percentile); reading a list's words and the chart's
// scores is what the Progress window does when it opens.
#include "ProgressStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace lexaroo;

namespace {

constexpr int kChildren = 5;
constexpr int kAttempts = 100000;
constexpr int kDistinctWords = 1400; // seventy lists of twenty
const QDate kToday(2026, 12, 13);

QString Word(int i)
{
    return QStringLiteral("word%1").arg(i % kDistinctWords);
}

QString ChildName(int i)
{
    return QStringLiteral("Child %1").arg(i + 1);
}

// The folder with every child's file, made once for every benchmark.
QString Folder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        const char* games[] = {"Spelling Bee", "Magic Hat", "Scrambled Word", "Word Worm",
                               "Alien Return"};
        for (int c = 0; c < kChildren; ++c) {
            QString error;
            auto store = ProgressStore::Open(dir.path(), ChildName(c), &error);
            if (!store)
                qFatal("cannot make the progress files: %s", qPrintable(error));
            for (int i = 0; i < kAttempts / kChildren; ++i) {
                const QDateTime when(kToday.addDays(-(i % 56)), QTime(9 + i % 8, i % 60));
                const int penalties = (i * 7) % 4;
                const Attempt a{when, QStringLiteral("Grade %1 List %2").arg(i % 6).arg(i % 10),
                                Word(i * 13 + c), QString::fromLatin1(games[i % 5]), penalties,
                                penalties < 3, penalties < 3 ? 10 - 3 * penalties : 0};
                if (!store->Record(a, &error))
                    qFatal("cannot fill the progress files: %s", qPrintable(error));
            }
        }
    }
    return dir.path();
}

void ReportPercentiles(benchmark::State& st, std::vector<double>& ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    st.counters["p50_ms"] = ms[ms.size() / 2];
    st.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    st.counters["max_ms"] = ms.back();
}

// One finished word stored (and committed) in the third child's file.
void BM_RecordOneWord(benchmark::State& st)
{
    QString error;
    auto store = ProgressStore::Open(Folder(), ChildName(2), &error);
    if (!store) {
        st.SkipWithError(qPrintable(error));
        return;
    }
    std::vector<double> ms;
    int i = 0;
    for (auto _ : st) {
        const Attempt a{QDateTime::currentDateTime(), QStringLiteral("Grade 3 List 4"), Word(i++),
                        QStringLiteral("Spelling Bee"), 1, true, 7};
        QElapsedTimer timer;
        timer.start();
        const bool stored = store->Record(a, &error);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        st.SetIterationTime(seconds);
        ms.push_back(seconds * 1000.0);
        if (!stored) {
            st.SkipWithError(qPrintable(error));
            break;
        }
    }
    ReportPercentiles(st, ms);
}
BENCHMARK(BM_RecordOneWord)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Opening a child's file as the recorder does when the child changes.
void BM_OpenChild(benchmark::State& st)
{
    int c = 0;
    for (auto _ : st) {
        QString error;
        auto store = ProgressStore::Open(Folder(), ChildName(c++ % kChildren), &error);
        benchmark::DoNotOptimize(store.get());
    }
}
BENCHMARK(BM_OpenChild)->Unit(benchmark::kMillisecond);

// The last five attempts at each of a list's thirty words, and eight weeks of
// daily scores: what the Progress window reads.
void BM_ReadAListAndTheChart(benchmark::State& st)
{
    QString error;
    auto store = ProgressStore::Open(Folder(), ChildName(0), &error);
    if (!store) {
        st.SkipWithError(qPrintable(error));
        return;
    }
    for (auto _ : st) {
        int found = 0;
        for (int w = 0; w < 30; ++w)
            found += static_cast<int>(store->LastAttempts(Word(w * 41), 5).size());
        found += static_cast<int>(store->DailyScores(kToday.addDays(-55), kToday).size());
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ReadAListAndTheChart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the SQL driver is a plugin
    benchmark::Initialize(&argc, argv);
    Folder();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
