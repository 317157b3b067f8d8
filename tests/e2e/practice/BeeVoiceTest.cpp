// Spelling Bee with real sound and the real computer voice: a built-in
// list's word without a recording is heard at the sink, a recorded word
// plays its recording and never the voice.
#include "BuiltInList.h"
#include "FakePlatform.h"
#include "FliteVoice.h"
#include "OpenAlSound.h"
#include "SinkCapture.h"
#include "TableEntry.h"
#include "TestFiles.h"
#include "WordList.h"
#include "frmBee.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace lexaroo;
using namespace lexaroo::fakes;

namespace {

// Stretches of sound in a capture: [first, last] windows louder than the floor,
// with gaps of up to `bridge` quiet windows (pauses inside a word) joined.
struct Stretch {
    int first;
    int last;
};
std::vector<Stretch> LoudStretches(const Pcm& pcm, double windowSeconds, double floor, int bridge)
{
    const size_t window = static_cast<size_t>(windowSeconds * pcm.sampleRate);
    std::vector<Stretch> stretches;
    int quiet = 0;
    for (size_t k = 0; (k + 1) * window <= pcm.samples.size(); ++k) {
        const int index = static_cast<int>(k);
        if (Rms(pcm, k * window, (k + 1) * window) < floor) {
            ++quiet;
            continue;
        }
        if (!stretches.empty() && quiet <= bridge)
            stretches.back().last = index;
        else
            stretches.push_back({index, index});
        quiet = 0;
    }
    return stretches;
}

} // namespace

TEST(BeeComputerVoice, AWordWithoutARecordingIsHeardARecordedOneIsPlayedAsRecorded)
{
    REQUIRE_SOUND_SERVER();
    const QByteArray programDir = qgetenv("LEXAROO_PROGRAM_DIR");
    ASSERT_FALSE(programDir.isEmpty()) << "LEXAROO_PROGRAM_DIR names the built program folder";

    // Grade 2, list 3, as a parent would load it; its first word then gets a
    // recording of its own (a tone), the second has none.
    GameState state;
    state.AppFolder = QDir::toNativeSeparators(QString::fromLocal8Bit(programDir)) + QDir::separator();
    state.BuiltInGrade = 2;
    state.BuiltInList = 3;
    state.BuiltInCase = kBuiltInLower;
    QString error;
    ASSERT_TRUE(LoadBuiltInList(state, &error)) << error.toStdString();
    state.WordCount = 2;
    const QString recorded = state.Words[1];
    const QString unrecorded = state.Words[2];
    QTemporaryDir listDir;
    state.ListFolder = QDir::toNativeSeparators(listDir.path()) + QDir::separator();
    ASSERT_TRUE(WriteFile(state.ListFolder + PronunciationFileName(recorded), MakeToneWav(660, 0.6)));
    state.ListCase = ComputeListCase(state);
    state.BeeShowWord = 0;
    state.options.voiceEnabled = true;
    QTemporaryDir appDir; // no effect files: the effects play as silence
    state.AppFolder = QDir::toNativeSeparators(appDir.path()) + QDir::separator();

    OpenAlSound sound;
    ASSERT_TRUE(DefaultOutputOpens());
    sound.Play(MakeToneWav(440, 0.2, 22050, 0.0), true); // wake the idle sink
    FliteVoice voice;
    FakePlatform fake;
    fake.random.Script({0.999});
    Platform platform{fake.clock, fake.random, sound, fake.recorder, fake.printer,
                      fake.dialogs, fake.help, fake.keyboard, voice};

    QPointer<frmBee> bee = new frmBee(state, platform, uitest::TableInfo(2));
    bee->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bee.data()));
    QCoreApplication::processEvents();
    auto* say = bee->findChild<QPushButton*>("cmdFlash");
    auto* next = bee->findChild<QPushButton*>("cmdOK");
    auto* shown = bee->findChild<QLabel*>("lblWord");
    ASSERT_TRUE(say && next && shown);

    SinkCapture capture;
    ASSERT_TRUE(capture.Start());
    QTest::mouseClick(say, Qt::LeftButton);
    QTest::keyClicks(bee->focusWidget(), recorded);
    ASSERT_TRUE(next->isVisible());
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::qWait(400); // silence between the two, so they stay apart
    QTest::mouseClick(say, Qt::LeftButton);
    EXPECT_TRUE(shown->text().isEmpty()) << "heard words are not shown without Show Word";
    QTest::qWait(300);
    const auto heard = capture.Stop();
    ASSERT_TRUE(heard);
    delete bee;

    // Two sounds: the recording (the tone, for as long as it was recorded,
    // with no voice after it), then the voice's word.
    const double window = 0.05;
    const auto stretches = LoudStretches(*heard, window, 0.02, 4);
    ASSERT_EQ(stretches.size(), 2u) << "expected the recording, then the voice";
    const auto track = FrequencyTrack(*heard, window, 0.02);
    const ToneHeard tone = HeardNear(track, 660);
    EXPECT_GE(tone.windows, 7);
    EXPECT_GE(tone.first, stretches[0].first - 1);
    EXPECT_LE(stretches[0].last - stretches[0].first + 1, 14) << "the recording alone, 0.6 s";

    const double spoken = (stretches[1].last - stretches[1].first + 1) * window;
    EXPECT_GE(spoken, 0.3) << unrecorded.toStdString();
    EXPECT_LE(spoken, 2.0) << unrecorded.toStdString();
}
