// From a press of Say to the word's first sample reaching the sound device,
// for words without a recording (the computer voice makes them on the
// press): List Review's Say on the built-in words, one word an iteration,
// Next between them untimed. The median of the words is the figure that
// counts (median_ms). Needs the private sound server (scripts/sound-server).
//
//   lexaroo_say_click_bench [PROGRAM_DIR]   (default: the build's program folder)
#include "BuiltInWords.h"
#include "FakePlatform.h"
#include "FirstSample.h"
#include "FliteVoice.h"
#include "OpenAlSound.h"
#include "SinkCapture.h"
#include "TableEntry.h"
#include "TestFiles.h"
#include "UiKit.h"
#include "frmRevue.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>

using namespace lexaroo;

namespace {

QStringList gWords;

// The real device, except that a sound waited for is stopped as soon as its
// first sample is out: the time counted ends there, and the press returns.
class FirstSampleSound : public SoundDevice {
public:
    void Play(const QByteArray& image, bool wait) override
    {
        if (!since) {
            device_.Play(image, wait);
            return;
        }
        device_.Play(image, false);
        if (!wait)
            return;
        heard_ = bench::WaitForFirstSample(*since);
        elapsedNs_ = since->nsecsElapsed();
        device_.Stop();
    }
    void Stop() override { device_.Stop(); }
    void PlayFile(const QString& path) override { device_.PlayFile(path); }

    const QElapsedTimer* since = nullptr; // unset: plays as the device does
    bool heard_ = false;
    qint64 elapsedNs_ = 0;

private:
    OpenAlSound device_;
};

void BM_ReviewSayClickToFirstSample(benchmark::State& st)
{
    if (!fakes::DefaultOutputOpens()) {
        st.SkipWithError("no sound device");
        return;
    }
    // A list of built-in words in a folder without recordings.
    QTemporaryDir listDir;
    GameState state;
    state.ListFolder = listDir.path() + QDir::separator();
    state.AppFolder = state.ListFolder;
    state.WordCount = static_cast<std::int16_t>(std::min<qsizetype>(gWords.size(), kMaxWords));
    for (int i = 1; i <= state.WordCount; ++i)
        state.Words[i] = gWords[i - 1];

    FirstSampleSound sound;
    FliteVoice voice;
    fakes::FakePlatform fake;
    Platform platform{fake.clock,   fake.random, sound, fake.recorder, fake.printer,
                      fake.dialogs, fake.help,   fake.keyboard, voice};
    frmRevue review(state, platform, uitest::TableInfo(10));
    review.show();
    auto* say = review.findChild<QPushButton*>(QStringLiteral("cmdSay"));
    auto* next = review.findChild<QPushButton*>(QStringLiteral("cmdNext"));
    if (!say || !next) {
        st.SkipWithError("List Review has no Say or Next");
        return;
    }
    voice.Say(QStringLiteral("warm"), QString()); // the voice loaded, as after a first word
    // The first sound after the sink has idled can start late.
    sound.Play(fakes::MakeToneWav(440, 0.2, 22050, 0.0), true);
    std::vector<double> ms;
    for (auto _ : st) {
        QElapsedTimer t;
        sound.since = &t;
        t.start();
        say->click();
        st.SetIterationTime(static_cast<double>(sound.elapsedNs_) / 1e9);
        if (!sound.heard_) {
            st.SkipWithError("a word was not heard");
            return;
        }
        ms.push_back(static_cast<double>(sound.elapsedNs_) / 1e6);
        next->click(); // the next word, no recording, not said yet
    }
    std::sort(ms.begin(), ms.end());
    st.counters["median_ms"] = ms[ms.size() / 2];
    st.counters["max_ms"] = ms.back();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    gWords = bench::BuiltInWords(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                           : QStringLiteral(LEXAROO_PROGRAM_DIR));
    if (gWords.isEmpty())
        return 1;
    benchmark::RegisterBenchmark("BM_ReviewSayClickToFirstSample", BM_ReviewSayClickToFirstSample)
        ->UseManualTime()
        ->Iterations(60)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
