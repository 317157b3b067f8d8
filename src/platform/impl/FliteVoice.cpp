#include "FliteVoice.h"

#include "WavCodec.h"

#include <flite/flite.h>
#include <sndfile.h>

#include <QChar>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdlib>

// Each voice library exports its registration; Flite ships no header for them.
extern "C" {
cst_voice* register_cmu_us_rms(const char* voxdir);
void unregister_cmu_us_rms(cst_voice* v);
cst_voice* register_cmu_us_awb(const char* voxdir);
void unregister_cmu_us_awb(cst_voice* v);
cst_voice* register_cmu_us_slt(const char* voxdir);
void unregister_cmu_us_slt(cst_voice* v);
cst_voice* register_cmu_us_kal16(const char* voxdir);
void unregister_cmu_us_kal16(cst_voice* v);
}

namespace lexaroo {

namespace {

struct VoiceEntry {
    const char* name;
    const char* friendlyName;
    cst_voice* (*load)(const char*);
    void (*unload)(cst_voice*);
};

// Best understood first, as a speech recogniser heard them over every
// built-in word (bench/voice_intelligibility.sh: rms 85 %, awb 79 %, slt and
// kal16 71 %); the first is the default. Flite's 8 kHz kal (57 %) is left
// out: too hard to make out.
const std::array<VoiceEntry, FliteVoice::kVoiceCount> kVoices{{
    {"rms", "Man, clear (rms)", register_cmu_us_rms, unregister_cmu_us_rms},
    {"awb", "Man, Scottish (awb)", register_cmu_us_awb, unregister_cmu_us_awb},
    {"slt", "Woman (slt)", register_cmu_us_slt, unregister_cmu_us_slt},
    {"kal16", "Man, plain (kal16)", register_cmu_us_kal16, unregister_cmu_us_kal16},
}};

// Around the voice, so a soft first consonant or a fading end is kept.
constexpr double kLeadIn = 0.015;
constexpr double kTail = 0.050;
// The voice is found in frames of 10 ms: a frame holds voice when its RMS
// is at least 1 % of the loudest frame's (-40 dB: a soft "f" or "h" counts)
// and 10 dB over the hiss Flite leaves around a word (some voices' hiss is
// only 30 dB under the word). The hiss is the level of the quietest tenth of
// the frames: Flite puts a good tenth of silence before and after a word.
constexpr double kFrame = 0.010;
constexpr double kSilence = 0.01;
constexpr double kOverHiss = 3.16;
constexpr double kHissShare = 0.1;
// Raised-cosine ramps at the cut ends, so the word never starts with a click.
constexpr double kFadeIn = 0.005;
constexpr double kFadeOut = 0.020;

// What the US English voices can read: the word's letters without accents,
// anything else outside printable ASCII made a space. Empty when no letter or
// digit is left (punctuation alone is nothing to say).
QByteArray SpeakableText(const QString& word)
{
    QByteArray text;
    bool anything = false;
    for (const QChar c : word.normalized(QString::NormalizationForm_KD)) {
        const char16_t u = c.unicode();
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (u >= 0x20 && u < 0x7f) {
            text += static_cast<char>(u);
            anything = anything || c.isLetterOrNumber();
        } else {
            text += ' ';
        }
    }
    return anything ? text : QByteArray();
}

// Flite reports a fault by jumping to cst_errjmp, or ends the process when
// none is set; a word must never end the program. Nothing here has a
// destructor to skip, and a jump leaves at most the utterance unfreed.
cst_wave* SynthesiseGuarded(const char* text, cst_voice* voice)
{
    std::jmp_buf here;
    std::jmp_buf* const previous = cst_errjmp;
    cst_wave* volatile wave = nullptr;
    if (setjmp(here) == 0) {
        cst_errjmp = &here;
        wave = flite_text_to_wave(text, voice);
    }
    cst_errjmp = previous;
    return wave;
}

// The wave as mono samples in -1..1.
std::vector<double> MonoSamples(const cst_wave* wave)
{
    const int channels = std::max(1, wave->num_channels);
    const int frames = std::max(0, wave->num_samples);
    std::vector<double> mono(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += wave->samples[static_cast<size_t>(i) * channels + c];
        mono[static_cast<size_t>(i)] = sum / channels / 32768.0;
    }
    return mono;
}

// Drops the silence before and after the voice, keeping a short margin.
// Empty when there is no voice at all.
std::vector<double> CutToVoice(const std::vector<double>& s, int rate)
{
    const size_t frame = std::max<size_t>(1, static_cast<size_t>(kFrame * rate));
    std::vector<double> frameRms;
    for (size_t at = 0; at < s.size(); at += frame) {
        const size_t end = std::min(s.size(), at + frame);
        double energy = 0;
        for (size_t i = at; i < end; ++i)
            energy += s[i] * s[i];
        frameRms.push_back(std::sqrt(energy / static_cast<double>(end - at)));
    }
    if (frameRms.empty())
        return {};
    std::vector<double> sorted = frameRms;
    std::sort(sorted.begin(), sorted.end());
    const double loudest = sorted.back();
    const double hiss =
        sorted[static_cast<size_t>(kHissShare * static_cast<double>(sorted.size() - 1))];
    if (loudest <= 0)
        return {};
    // The loudest frame is voice whatever the hiss.
    const double threshold = std::min(loudest, std::max(kSilence * loudest, kOverHiss * hiss));
    const auto voiced = [&](double rms) { return rms >= threshold; };
    const auto firstVoiced = std::find_if(frameRms.begin(), frameRms.end(), voiced);
    const auto lastVoiced = std::find_if(frameRms.rbegin(), frameRms.rend(), voiced);
    const size_t firstFrame = static_cast<size_t>(firstVoiced - frameRms.begin());
    const size_t lastFrame = static_cast<size_t>(frameRms.rend() - lastVoiced) - 1;
    const auto margin = [rate](double seconds) { return static_cast<size_t>(seconds * rate); };
    const size_t first = firstFrame * frame;
    const size_t from = first > margin(kLeadIn) ? first - margin(kLeadIn) : 0;
    const size_t to = std::min(s.size(), (lastFrame + 1) * frame + margin(kTail));
    std::vector<double> voice(s.begin() + static_cast<long>(from),
                              s.begin() + static_cast<long>(to));

    const auto fade = [&](size_t n, auto index) {
        n = std::min(n, voice.size());
        for (size_t i = 0; i < n; ++i)
            voice[index(i)] *= 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / n);
    };
    fade(margin(kFadeIn), [](size_t i) { return i; });
    fade(margin(kFadeOut), [&](size_t i) { return voice.size() - 1 - i; });
    return voice;
}

// Brings the RMS to the target unless the peak would pass the ceiling.
std::vector<std::int16_t> Level(const std::vector<double>& s)
{
    double top = 0;
    double energy = 0;
    for (double v : s) {
        top = std::max(top, std::abs(v));
        energy += v * v;
    }
    const double rms = s.empty() ? 0 : std::sqrt(energy / static_cast<double>(s.size()));
    const double gain =
        rms > 0 ? std::min(FliteVoice::kTargetRms / rms, FliteVoice::kPeakCeiling / top) : 0;
    std::vector<std::int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(std::clamp(s[i] * gain, -1.0, 1.0) * 32767.0));
    return out;
}

} // namespace

FliteVoice::~FliteVoice()
{
    for (size_t i = 0; i < kVoices.size(); ++i)
        if (loaded_[i])
            kVoices[i].unload(loaded_[i]);
}

std::vector<VoiceChoice> FliteVoice::Voices() const
{
    std::vector<VoiceChoice> choices;
    for (const VoiceEntry& v : kVoices)
        choices.push_back({QString::fromLatin1(v.name), QString::fromUtf8(v.friendlyName)});
    return choices;
}

cst_voice* FliteVoice::Load(int index)
{
    if (!loaded_[index]) {
        static const bool started = (flite_init(), true);
        (void)started;
        loaded_[index] = kVoices[index].load(nullptr);
    }
    return loaded_[index];
}

QByteArray FliteVoice::Say(const QString& word, const QString& voiceName)
{
    if (word.size() > kLongestWord)
        return {};
    const QByteArray text = SpeakableText(word);
    if (text.isEmpty())
        return {};
    const auto named = std::find_if(kVoices.begin(), kVoices.end(), [&](const VoiceEntry& v) {
        return voiceName == QLatin1String(v.name);
    });
    cst_voice* voice = Load(named == kVoices.end() ? 0 : static_cast<int>(named - kVoices.begin()));
    if (!voice)
        return {};

    // The voices mix noise from the C library's rand() into the voice: a fixed
    // seed makes a word the same image each time it is said, so the sound
    // device's cache knows it again. Nothing else in the program uses rand().
    std::srand(1);
    cst_wave* wave = SynthesiseGuarded(text.constData(), voice);
    if (!wave)
        return {};
    const int rate = wave->sample_rate;
    const std::vector<double> said = MonoSamples(wave);
    delete_wave(wave);
    if (rate <= 0)
        return {};

    Pcm pcm;
    pcm.samples = Level(CutToVoice(said, rate));
    if (pcm.samples.empty())
        return {};
    pcm.channels = 1;
    pcm.sampleRate = rate;
    return EncodeWav(pcm, WavFormat{rate, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16}, nullptr)
        .value_or(QByteArray());
}

} // namespace lexaroo
