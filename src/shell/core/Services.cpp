/*
 * Offers the shell's small services over Platform: sounds read whole into memory, played, or
 * spoken by the voice on demand, plus pauses, paced animation and play-order shuffling.
 * LoadWordSound reads LoadSoundFile's SoundMissing flag to decide whether a word needs the voice.
 * WordHeard then fills the image lazily, so reusing one WordSound spares a second voicing.
 */
#include "Services.h"

#include "WordList.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lexaroo {

void Pause(Platform& platform, double seconds) { platform.clock.Pause(seconds); }

SoundImage LoadSoundFile(GameState& state, const QString& path)
{
    state.SoundMissing = 0;
    const QFileInfo info(path);
    // A zero-length regular file counts as missing, just like no file. A folder of that name
    // exists but is no file, so it gets the plain empty result with SoundMissing 0.
    if (!info.exists() || (info.isFile() && info.size() == 0)) {
        state.SoundMissing = 1;
        return {};
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    char block[1024];
    for (;;) {
        const qint64 n = file.read(block, sizeof block);
        if (n < 0)
            return {};
        if (n == 0)
            break;
        bytes.append(block, n);
    }
    // A file emptied between the size check and the read is treated as missing too.
    if (bytes.isEmpty())
        state.SoundMissing = 1;
    return bytes;
}

void PlaySoundData(Platform& platform, const SoundImage& image, int waitFlag)
{
    if (image.isEmpty())
        return;
    // Stopping first is what lets a new sound cut off the one still playing.
    platform.sound.Stop();
    platform.sound.Play(image, waitFlag == kSoundWait);
}

void ShuffleOrder(Random& random, int n, std::span<int> order)
{
    // Index 0 is never filled, so an array of size kMaxWords + 1 holds at most kMaxWords. A zero
    // or negative n leaves order untouched.
    n = std::min(n, static_cast<int>(order.size()) - 1);
    for (int i = 1; i <= n; ++i)
        order[i] = i;
    for (int i = n; i >= 2; --i) {
        const int j = PickOneTo(random, i);
        std::swap(order[i], order[j]);
    }
}

void Animate(Platform& platform, int steps, double secondsPerStep,
             const std::function<void(int)>& step)
{
    platform.clock.Animate(steps, secondsPerStep, step);
}

SoundImage LoadEffect(GameState& state, const QString& name)
{
    return LoadSoundFile(state, state.AppFolder + name);
}

EffectSounds LoadEffectSounds(GameState& state)
{
    EffectSounds effects;
    effects.ding = LoadEffect(state, QStringLiteral("xding.wav"));
    effects.uhoh = LoadEffect(state, QStringLiteral("xuhoh.wav"));
    effects.tada = LoadEffect(state, QStringLiteral("xtada.wav"));
    effects.chimes = LoadEffect(state, QStringLiteral("xchimes.wav"));
    return effects;
}

WordSound LoadWordSound(GameState& state, const QString& word)
{
    WordSound sound;
    sound.word = word;
    sound.image = LoadSoundFile(state, PronunciationPath(state, word));
    sound.missing = state.SoundMissing == 1;
    sound.voiced = sound.missing && state.options.voiceEnabled;
    sound.voiceName = state.options.voiceName;
    return sound;
}

bool WordHeard(Platform& platform, WordSound& sound)
{
    if (sound.voiced && sound.image.isEmpty()) {
        sound.image = platform.voice.Say(sound.word, sound.voiceName);
        // Nothing could be said: the word keeps the silence of a word
        // without a recording.
        sound.voiced = !sound.image.isEmpty();
    }
    return !sound.image.isEmpty();
}

void SayWord(Platform& platform, WordSound& sound)
{
    // A recording that exists but could not be read (missing false, empty image) is neither played
    // nor paused for.
    if (WordHeard(platform, sound))
        PlaySoundData(platform, sound.image, kSoundWait);
    else if (sound.missing)
        Pause(platform, 0.5);
}

} // namespace lexaroo
