// How long the computer voice takes to say a word: the synthesis alone over
// every built-in word, and from asking for the word until OpenAL has started
// playing it. Each word is one iteration; the median of the words is the
// figure that counts (median_ms), with the 90th percentile and the slowest
// beside it. The device benchmark needs the private sound server
// (scripts/sound-server); without it, it is skipped.
//
//   lexaroo_voice_bench [PROGRAM_DIR]   (default: the build's program folder)
#include "BuiltInWords.h"
#include "FirstSample.h"
#include "FliteVoice.h"
#include "OpenAlSound.h"
#include "SinkCapture.h"
#include "TestFiles.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>

using namespace lexaroo;

namespace {

QStringList gWords;

// Sets the counters of the words' times: median, 90th percentile, slowest.
void ReportTimes(benchmark::State& st, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<size_t>(q * (ms.size() - 1) + 0.5)]; };
    st.counters["median_ms"] = at(0.5);
    st.counters["p90_ms"] = at(0.9);
    st.counters["max_ms"] = ms.back();
    st.counters["words"] = static_cast<double>(ms.size());
}

// One word with the default voice, the voice already loaded.
void BM_SayWord(benchmark::State& st)
{
    FliteVoice voice;
    voice.Say(QStringLiteral("warm"), QString());
    std::vector<double> ms;
    size_t next = 0;
    for (auto _ : st) {
        const QString& word = gWords[static_cast<qsizetype>(next++ % gWords.size())];
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(voice.Say(word, QString()));
        const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
        st.SetIterationTime(seconds);
        ms.push_back(seconds * 1e3);
    }
    ReportTimes(st, ms);
}

// The first word of each voice: loading the voice comes with it.
void BM_FirstWordOfAVoice(benchmark::State& st)
{
    const QString name = FliteVoice().Voices().at(static_cast<size_t>(st.range(0))).name;
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        FliteVoice voice;
        benchmark::DoNotOptimize(voice.Say(QStringLiteral("cat"), name));
        st.SetIterationTime(static_cast<double>(t.nsecsElapsed()) / 1e9);
    }
    st.SetLabel(name.toStdString());
}

// Say, then play without waiting, until OpenAL reports the source playing
// with its sample offset past 0: what a child waits for after the word is
// asked for, less the device's own output latency.
void BM_SayToFirstSample(benchmark::State& st)
{
    OpenAlSound sound;
    if (!fakes::DefaultOutputOpens()) {
        st.SkipWithError("no sound device");
        return;
    }
    FliteVoice voice;
    voice.Say(QStringLiteral("warm"), QString());
    // The first sound after the sink has idled can start late.
    sound.Play(fakes::MakeToneWav(440, 0.2, 22050, 0.0), true);
    std::vector<double> ms;
    size_t next = 0;
    for (auto _ : st) {
        const QString& word = gWords[static_cast<qsizetype>(next++ % gWords.size())];
        QElapsedTimer t;
        t.start();
        sound.Play(voice.Say(word, QString()), false);
        bench::WaitForFirstSample(t);
        const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
        st.SetIterationTime(seconds);
        ms.push_back(seconds * 1e3);
        st.PauseTiming();
        sound.Stop();
        st.ResumeTiming();
    }
    ReportTimes(st, ms);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    gWords = bench::BuiltInWords(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                           : QStringLiteral(LEXAROO_PROGRAM_DIR));
    if (gWords.isEmpty())
        return 1;
    const auto words = static_cast<benchmark::IterationCount>(gWords.size());
    benchmark::RegisterBenchmark("BM_SayWord/all_builtin_words", BM_SayWord)
        ->UseManualTime()
        ->Iterations(words)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FirstWordOfAVoice", BM_FirstWordOfAVoice)
        ->DenseRange(0, FliteVoice::kVoiceCount - 1)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SayToFirstSample", BM_SayToFirstSample)
        ->UseManualTime()
        ->Iterations(100)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
