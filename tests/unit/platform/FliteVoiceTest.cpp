// The real computer voice: only synthesis, no sound device.
#include "FliteVoice.h"
#include "WavCodec.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace lexaroo;

namespace {

// Loudness and silence of one decoded image; rms and peak are fractions of full scale.
struct Level {
    double rms = 0;
    double peak = 0;
    double leadSeconds = 0;  // before the first 10 ms frame within 30 dB of the loudest
    double trailSeconds = 0; // after the last one
};

// Whole-image RMS and peak use samples scaled to full scale, but frame RMS stays in raw sample
// units, which does no harm because frames are only compared with the loudest frame. A frame is
// sampleRate / 100 samples, 220 at 22050 Hz, and leftover samples at the end form no frame.
Level Measure(const Pcm& pcm)
{
    Level l;
    double energy = 0;
    for (std::int16_t s : pcm.samples) {
        const double v = s / 32768.0;
        l.peak = std::max(l.peak, std::abs(v));
        energy += v * v;
    }
    l.rms = std::sqrt(energy / static_cast<double>(pcm.samples.size()));
    const size_t frame = static_cast<size_t>(pcm.sampleRate / 100);
    std::vector<double> frames;
    for (size_t at = 0; at + frame <= pcm.samples.size(); at += frame) {
        double e = 0;
        for (size_t i = at; i < at + frame; ++i)
            e += double(pcm.samples[i]) * pcm.samples[i];
        frames.push_back(std::sqrt(e / frame));
    }
    const double loudest = *std::max_element(frames.begin(), frames.end());
    // 0.0316 is -30 dB as an amplitude ratio: with a loudest frame of 10000, frames from 316 up
    // count as voice.
    const auto voiced = [&](double rms) { return rms >= 0.0316 * loudest; };
    const auto first = std::find_if(frames.begin(), frames.end(), voiced);
    const auto last = std::find_if(frames.rbegin(), frames.rend(), voiced);
    l.leadSeconds = static_cast<double>(first - frames.begin()) / 100;
    // Trail is the whole duration less the end of the last voiced frame: in a 1.0 s image whose
    // last voiced frame has index 79, the voice ends at 0.80 s, leaving 0.2 s, leftover samples
    // included.
    l.trailSeconds = static_cast<double>(pcm.samples.size()) / pcm.sampleRate -
                     static_cast<double>(frames.rend() - last) / 100;
    return l;
}

// Amplitude ratio in decibels: 0.5 gives about -6.02 and 1.0 gives 0.
double Db(double v) { return 20 * std::log10(v); }

// A valid image of a said word: 16-bit mono, something audible, no sample
// past the ceiling.
void ExpectSaidWord(const QByteArray& image, const QString& what)
{
    // No error text is asked for; failure messages use what instead.
    const std::optional<WavFormat> format = ReadWavFormat(image, nullptr);
    ASSERT_TRUE(format) << what.toStdString();
    EXPECT_EQ(format->format, SF_FORMAT_WAV | SF_FORMAT_PCM_16) << what.toStdString();
    const std::optional<Pcm> pcm = DecodeWav(image);
    ASSERT_TRUE(pcm && !pcm->samples.empty()) << what.toStdString();
    EXPECT_EQ(pcm->channels, 1) << what.toStdString();
    const Level l = Measure(*pcm);
    // -30 dBFS RMS is about 0.0316 of full scale.
    EXPECT_GT(Db(l.rms), -30) << what.toStdString();
    // One 16-bit step of slack allows for rounding when the ceiling is turned into samples.
    EXPECT_LE(l.peak, FliteVoice::kPeakCeiling + 1.0 / 32768) << what.toStdString();
}

} // namespace

// Every voice on offer says short words promptly, for their length, at the
// effects' loudness: the RMS at the target, or lower only where the peak
// then stands at the ceiling.
TEST(FliteVoiceTest, EveryVoiceSaysShortWordsPromptlyAtTheEffectsLevel)
{
    FliteVoice voice;
    const std::vector<VoiceChoice> voices = voice.Voices();
    ASSERT_FALSE(voices.empty());
    // Only the images of yellow are kept, so a matching count means every voice gave different
    // bytes for the same word.
    std::set<QByteArray> distinct;
    for (const VoiceChoice& choice : voices) {
        EXPECT_FALSE(choice.friendlyName.isEmpty()) << choice.name.toStdString();
        for (const QString& word : {QStringLiteral("yellow"), QStringLiteral("basket"),
                                   QStringLiteral("elephant")}) {
            const std::string what = choice.name.toStdString() + " " + word.toStdString();
            const QByteArray image = voice.Say(word, choice.name);
            // A failed ASSERT inside the helper only returns from the helper; this wrapper stops
            // the test before the image is decoded and dereferenced below.
            ASSERT_NO_FATAL_FAILURE(ExpectSaidWord(image, QString::fromStdString(what)));
            if (word == QStringLiteral("yellow"))
                distinct.insert(image);
            const Pcm pcm = *DecodeWav(image);
            EXPECT_GE(pcm.Seconds(), 0.3) << what;
            EXPECT_LE(pcm.Seconds(), 2.0) << what;
            const Level l = Measure(pcm);
            // Flite leaves about 0.2 s of silence before the voice and up
            // to 0.25 s after it.
            EXPECT_LT(l.leadSeconds, 0.1) << what;
            EXPECT_LT(l.trailSeconds, 0.2) << what;
            // Either the RMS sits within 0.3 dB of the target, or the peak sits within 0.1 dB of
            // the ceiling with the RMS below target.
            const bool atTarget = std::abs(Db(l.rms) - Db(FliteVoice::kTargetRms)) < 0.3;
            const bool atCeiling = std::abs(Db(l.peak) - Db(FliteVoice::kPeakCeiling)) < 0.1;
            EXPECT_TRUE(atTarget || (atCeiling && l.rms < FliteVoice::kTargetRms))
                << what << ": rms " << Db(l.rms) << " dBFS, peak " << Db(l.peak) << " dBFS";
            // Even when held back by the ceiling, the RMS may fall no more than 8 dB under the
            // target.
            EXPECT_GT(Db(l.rms), Db(FliteVoice::kTargetRms) - 8) << what;
        }
    }
    // Each name reaches a voice of its own.
    EXPECT_EQ(distinct.size(), voices.size());
}

TEST(FliteVoiceTest, AnUnknownOrEmptyVoiceNameGivesTheFirstVoice)
{
    FliteVoice voice;
    // The call to at(1) below needs at least two voices on offer.
    const QString first = voice.Voices().front().name;
    const QByteArray byFirst = voice.Say(QStringLiteral("yellow"), first);
    ASSERT_FALSE(byFirst.isEmpty());
    // Identical bytes show that the fallback is the first voice itself, not just some working
    // voice.
    EXPECT_EQ(voice.Say(QStringLiteral("yellow"), QStringLiteral("no such voice")), byFirst);
    EXPECT_EQ(voice.Say(QStringLiteral("yellow"), QString()), byFirst);
    const QString second = voice.Voices().at(1).name;
    EXPECT_NE(voice.Say(QStringLiteral("yellow"), second), byFirst);
}

// Words come from lists made by hand: whatever they hold is said or gives
// nothing, never a crash or a damaged image.
TEST(FliteVoiceTest, OddWordsGiveAWordOrNothing)
{
    // Nothing requires an empty image and Said a valid one; Either accepts an empty image but
    // checks any non-empty one as a said word.
    enum Expect { Nothing, Said, Either };
    const struct {
        QString word;
        Expect expect;
    } cases[] = {
        {QString(), Nothing},
        {QStringLiteral("   "), Nothing},
        {QStringLiteral("---"), Nothing},
        {QStringLiteral("'"), Nothing},
        {QStringLiteral("?!.,;:"), Nothing},
        {QString(200, QLatin1Char('a')), Either},
        {QStringLiteral("abc ").repeated(25), Either},
        {QStringLiteral("don't"), Said},
        {QStringLiteral("x-ray"), Said},
        {QStringLiteral("O'Neil's"), Said},
        {QStringLiteral("CAT"), Said},
        {QStringLiteral("caf\u00e9"), Said},
        {QStringLiteral("na\u00efve\u2019s"), Said},
        {QStringLiteral("\u00df"), Either},
        {QStringLiteral("\u732b"), Either},
        {QStringLiteral("\U0001F600"), Either},
        {QStringLiteral("tab\tnew\nline\r"), Said},
        {QStringLiteral("1st"), Said},
        {QStringLiteral("$5.99"), Said},
        {QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"), Said},
        {QStringLiteral("bcdfghjklmnpqrstvwxz"), Said},
        {QStringLiteral("a\u0000b"), Either},
        {QStringLiteral("\\\"<>{}[]|`~^"), Either},
    };
    FliteVoice voice;
    for (const VoiceChoice& choice : voice.Voices()) {
        for (const auto& c : cases) {
            // The word is cut to 20 characters so that the 200-character cases keep their messages
            // short.
            const QString what = choice.name + QStringLiteral(" \"") + c.word.left(20) +
                                 QStringLiteral("\"");
            const QByteArray image = voice.Say(c.word, choice.name);
            if (c.expect == Nothing)
                EXPECT_TRUE(image.isEmpty()) << what.toStdString();
            else if (c.expect == Said || !image.isEmpty())
                ExpectSaidWord(image, what);
        }
    }
}
