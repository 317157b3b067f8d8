/*
 * Plays WAV images through one OpenAL source on the default output, which is opened lazily by the
 * first play. Each image is decoded by DecodeWav into a 16-bit buffer and kept in a
 * SoundBufferCache, most recently used first, so a replayed effect is not decoded again. Play
 * detaches the source's buffer before asking the cache, and a waiting play sleeps for the sound's
 * length and then polls the source until it stops.
 */
#include "OpenAlSound.h"

#include "SystemClock.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <QElapsedTimer>
#include <QFile>

#include <functional>
#include <string_view>

namespace lexaroo {

namespace {
// At most this many decoded images are kept; past it the one least recently played is released.
constexpr size_t kCacheLimit = 48;
// How often a sound that has played its length is asked whether it stopped.
constexpr int kStopCheckMs = 5;

// Only a quick filter: Get confirms an equal hash by comparing the whole image, so a collision
// costs a comparison, never a wrong sound.
std::uint64_t ContentKey(const QByteArray& image)
{
    return std::hash<std::string_view>{}(
        std::string_view(image.constData(), static_cast<size_t>(image.size())));
}
} // namespace

SoundBufferCache::SoundBufferCache(std::size_t limit, Release release)
    : limit_(limit), release_(std::move(release))
{
}

SoundBufferCache::~SoundBufferCache() { Clear(); }

void SoundBufferCache::Clear()
{
    for (const Held& held : entries_) {
        if (held.entry.buffer != 0)
            release_(held.entry.buffer);
    }
    entries_.clear();
}

const SoundBufferCache::Entry& SoundBufferCache::Get(const QByteArray& image, const Make& make)
{
    const std::uint64_t key = ContentKey(image);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->key == key && it->image == image) {
            // Moving a hit to the front keeps the list ordered from most to least recently used.
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().entry;
        }
    }
    // A new entry, even a failed decode with buffer 0, goes in front; with a limit of 48, the 49th
    // distinct image pushes out the one least recently asked for.
    entries_.push_front(Held{key, image, make(image)});
    if (entries_.size() > limit_) {
        // The source only ever holds the front buffer, so the oldest is free.
        if (entries_.back().entry.buffer != 0)
            release_(entries_.back().entry.buffer);
        entries_.pop_back();
    }
    return entries_.front().entry;
}

// The opened output. It is stored only once the device, its context and the single source have all
// been made.
struct OpenAlSound::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
};

OpenAlSound::OpenAlSound()
    : cache_(kCacheLimit, [](unsigned int buffer) {
          const ALuint b = buffer;
          alDeleteBuffers(1, &b);
      })
{
}

OpenAlSound::~OpenAlSound()
{
    if (!device_)
        return;
    // The source lets go of its buffer before the cache deletes buffers, and the context is
    // unbound before it is destroyed.
    alSourceStop(device_->source);
    alSourcei(device_->source, AL_BUFFER, 0);
    alDeleteSources(1, &device_->source);
    cache_.Clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
}

bool OpenAlSound::Open()
{
    if (device_)
        return true;
    // A failed open is never retried, so without a device every later play returns at once.
    if (tried_)
        return false;
    tried_ = true;
    auto d = std::make_unique<Device>();
    d->device = alcOpenDevice(nullptr);
    if (!d->device)
        return false;
    d->context = alcCreateContext(d->device, nullptr);
    // On a failure, the steps already done are undone in reverse order and device_ stays empty.
    if (!d->context || !alcMakeContextCurrent(d->context)) {
        if (d->context)
            alcDestroyContext(d->context);
        alcCloseDevice(d->device);
        return false;
    }
    alGenSources(1, &d->source);
    if (alGetError() != AL_NO_ERROR) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(d->context);
        alcCloseDevice(d->device);
        return false;
    }
    device_ = std::move(d);
    return true;
}

bool OpenAlSound::IsPlaying()
{
    if (!device_)
        return false;
    ALint state = AL_STOPPED;
    alGetSourcei(device_->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

SoundBufferCache::Entry OpenAlSound::Decode(const QByteArray& image)
{
    const auto pcm = DecodeWav(image);
    if (!pcm)
        return {};
    ALuint buffer = 0;
    // Clears an error left by an earlier call, so the check below reports only this buffer's.
    alGetError();
    alGenBuffers(1, &buffer);
    // A channel count other than 2 is sent as mono; the header declares DecodeWav decodes only
    // mono or stereo.
    alBufferData(buffer, pcm->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 pcm->samples.data(), static_cast<ALsizei>(pcm->samples.size() * sizeof(std::int16_t)),
                 pcm->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return {};
    }
    // The length drives the wait, e.g. 44,100 mono samples at 22,050 Hz give 2.0 s.
    return {buffer, pcm->Seconds()};
}

void OpenAlSound::Play(const QByteArray& wavImage, bool wait)
{
    if (wavImage.isEmpty() || !Open())
        return;
    // Stopping and emptying the source first means the buffer Get may evict is never the one
    // attached to it.
    alSourceStop(device_->source);
    alSourcei(device_->source, AL_BUFFER, 0);
    const SoundBufferCache::Entry& cached =
        cache_.Get(wavImage, [this](const QByteArray& image) { return Decode(image); });
    // A remembered failure plays as silence; the previous sound has already been cut off.
    if (cached.buffer == 0)
        return;
    // Copied because the entry reference is valid only until the next Get.
    const double seconds = cached.seconds;
    alSourcei(device_->source, AL_BUFFER, static_cast<ALint>(cached.buffer));
    alSourcePlay(device_->source);
    if (wait)
        WaitUntilStopped(seconds);
}

void OpenAlSound::WaitUntilStopped(double seconds)
{
    // The sound cannot have been heard to its end before its own length has
    // passed: sleep through that. A source that started late may still be
    // mixing its last samples then; look at it every few milliseconds until
    // it reports stopped. Give up well after its length so a stalled device
    // can never hang the program.
    QElapsedTimer timer;
    timer.start();
    // For a 2.0 s sound: sleep 2,000 ms, then check every 5 ms, giving up 5,000 ms after the
    // start.
    const qint64 lengthMs = static_cast<qint64>(seconds * 1000);
    const qint64 limitMs = lengthMs + 3000;
    WaitHoldingInput(static_cast<int>(lengthMs));
    while (IsPlaying() && timer.elapsed() < limitMs)
        WaitHoldingInput(kStopCheckMs);
    ResumeInput();
}

void OpenAlSound::Stop()
{
    if (device_) {
        // Detaches the buffer as Play does, so no cached buffer stays attached to the source.
        alSourceStop(device_->source);
        alSourcei(device_->source, AL_BUFFER, 0);
    }
}

void OpenAlSound::PlayFile(const QString& path)
{
    QFile file(path);
    // A file over the decode limit is refused before it is read into memory; a missing or
    // unreadable file plays nothing.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSoundImageBytes)
        return;
    Play(file.readAll(), false);
}

} // namespace lexaroo
