// Time to build one puzzle from a full-size list. Each iteration builds a new
// puzzle from the same generator, so the figure is over many different puzzles.
//
// CrossFill/* build 300 seeded Cross Words puzzles on each built-in list, one
// build and the fullest of up to 32, and count the shares of puzzles with 3
// or fewer words and with 10 or more:
//   lexaroo_puzzles_bench --benchmark_filter=Cross [PROGRAM_DIR]
#include "BuiltInWords.h"
#include "CrossPuzzle.h"
#include "FindPuzzle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

const QStringList kThirtyWords = {
    "apple", "banana", "cherry", "dragon", "eagle", "forest", "garden", "harbor", "island", "jungle",
    "kitten", "lemon", "market", "needle", "orange", "pencil", "quiet", "rabbit", "silver", "turtle",
    "umbrella", "violin", "window", "yellow", "zebra", "basket", "candle", "doctor", "finger", "hammer"};

void BM_BuildCrossPuzzle(benchmark::State& state)
{
    lexaroo::MtRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(lexaroo::BuildCrossPuzzle(random, kThirtyWords));
}
BENCHMARK(BM_BuildCrossPuzzle)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Most searches on this list end at the first build that places 15 words.
void BM_BuildFullestCrossPuzzle(benchmark::State& state)
{
    lexaroo::MtRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(lexaroo::BuildFullestCrossPuzzle(random, kThirtyWords));
}
BENCHMARK(BM_BuildFullestCrossPuzzle)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The longest search: 32 builds, none of them full.
void BM_ThirtyTwoCrossBuilds(benchmark::State& state)
{
    lexaroo::MtRandom random(1);
    for (auto _ : state)
        for (int build = 0; build < lexaroo::kCrossBuilds; ++build)
            benchmark::DoNotOptimize(lexaroo::BuildCrossPuzzle(random, kThirtyWords));
}
BENCHMARK(BM_ThirtyTwoCrossBuilds)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

QString g_programDir = QStringLiteral(LEXAROO_PROGRAM_DIR);

// Shares of puzzles with few and with many words over every built-in list.
template <lexaroo::CrossPuzzle (*Build)(lexaroo::Random&, const QStringList&)>
void BM_CrossFill(benchmark::State& state)
{
    static const std::vector<QStringList> lists = lexaroo::bench::BuiltInLists(g_programDir);
    if (lists.empty()) {
        state.SkipWithError("the built-in lists cannot be read");
        return;
    }
    constexpr int kPuzzlesPerList = 300;
    int few = 0, many = 0, puzzles = 0;
    for (auto _ : state) {
        few = many = puzzles = 0;
        for (const QStringList& list : lists) {
            for (std::uint32_t seed = 1; seed <= kPuzzlesPerList; ++seed) {
                lexaroo::MtRandom random(seed);
                const int placed = Build(random, list).placedCount;
                few += placed <= 3;
                many += placed >= 10;
                ++puzzles;
            }
        }
    }
    state.counters["lists"] = static_cast<double>(lists.size());
    state.counters["puzzles"] = puzzles;
    state.counters["pct_le3_words"] = 100.0 * few / puzzles;
    state.counters["pct_ge10_words"] = 100.0 * many / puzzles;
}
BENCHMARK_TEMPLATE(BM_CrossFill, lexaroo::BuildCrossPuzzle)
    ->Name("CrossFill/OneBuild")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(BM_CrossFill, lexaroo::BuildFullestCrossPuzzle)
    ->Name("CrossFill/FullestOf32")->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BuildFindPuzzle(benchmark::State& state)
{
    lexaroo::MtRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(lexaroo::BuildPuzzle(random, kThirtyWords));
}
BENCHMARK(BM_BuildFindPuzzle)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        g_programDir = QString::fromLocal8Bit(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
