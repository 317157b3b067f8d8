// The recording template, whose format every recording is made in. A format
// the recorder accepts must be one it can capture in and write: a recording
// made in it reads back in the same format, with every frame.
#include "FuzzKit.h"
#include "WavCodec.h"

#include <cmath>
#include <limits>

using namespace lexaroo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray image = fuzz::Bytes(data, size);
    QString error;
    const auto format = ReadWavFormat(image, &error);
    if (!format) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(image.startsWith("RIFF") && image.mid(8, 4) == "WAVE");
    if (!RecordingFormatProblem(*format).isEmpty())
        return 0;
    FUZZ_CHECK(format->channels == 1 || format->channels == 2);
    FUZZ_CHECK(format->sampleRate >= kMinRecordingRate && format->sampleRate <= kMaxRecordingRate);
    // The capture buffer holds seconds of frames, counted in an int.
    FUZZ_CHECK(std::int64_t(format->sampleRate) * 60 <= std::numeric_limits<int>::max());

    // A twentieth of a second, as it would come from the microphone.
    Pcm recorded;
    recorded.channels = format->channels;
    recorded.sampleRate = format->sampleRate;
    const int frames = format->sampleRate / 20;
    for (int i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(8000 * std::sin(i * 0.1));
        for (int c = 0; c < format->channels; ++c)
            recorded.samples.push_back(s);
    }
    const auto file = EncodeWav(recorded, *format, &error);
    FUZZ_CHECK(file.has_value());
    const auto reread = ReadWavFormat(*file, &error);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(reread->channels == format->channels && reread->sampleRate == format->sampleRate
               && reread->format == format->format);
    const auto played = DecodeWav(*file);
    FUZZ_CHECK(played.has_value() && played->samples.size() == recorded.samples.size());
    return 0;
}
