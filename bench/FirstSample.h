#pragma once
// Waiting for OpenAL to start a sound: the source playing with its sample
// offset past 0, i.e. the first sample handed to the device.
#include <AL/al.h>
#include <QElapsedTimer>

namespace lexaroo::bench {

// Polls the first OpenAL source until it plays past its first sample, or a
// second has gone by; false then.
inline bool WaitForFirstSample(const QElapsedTimer& since)
{
    ALuint source = 0;
    alGetError();
    for (ALuint id = 1; id < 16 && !source; ++id)
        if (alIsSource(id))
            source = id;
    ALint state = 0;
    ALint offset = 0;
    while ((state != AL_PLAYING || offset == 0) && since.elapsed() < 1000) {
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    }
    return state == AL_PLAYING && offset > 0;
}

} // namespace lexaroo::bench
