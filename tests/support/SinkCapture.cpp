#include "SinkCapture.h"

#include <AL/alc.h>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cmath>

namespace lexaroo::fakes {

bool DefaultOutputOpens()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return false;
    alcCloseDevice(device);
    return true;
}

SinkCapture::SinkCapture() = default;

SinkCapture::~SinkCapture()
{
    if (parec_.state() != QProcess::NotRunning) {
        parec_.terminate();
        parec_.waitForFinished(2000);
    }
}

bool SinkCapture::Start()
{
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("-d"), QStringLiteral("out.monitor"), QStringLiteral("--channels=1"),
                  QStringLiteral("--rate=44100"), QStringLiteral("--format=s16le"),
                  QStringLiteral("--file-format=wav"), QStringLiteral("--latency-msec=100"),
                  dir_.filePath(QStringLiteral("capture.wav"))});
    if (!parec_.waitForStarted(3000))
        return false;
    // The null sink's monitor sends silence all the time: once samples reach
    // the file the stream is connected, and what is played next is heard.
    const QFileInfo file(dir_.filePath(QStringLiteral("capture.wav")));
    QElapsedTimer waited;
    waited.start();
    while (QFileInfo(file.filePath()).size() < 4096) {
        if (waited.elapsed() > 5000 || parec_.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(10);
    }
    return true;
}

std::optional<Pcm> SinkCapture::Stop()
{
    QThread::msleep(300);
    parec_.terminate();
    parec_.waitForFinished(3000);
    QFile f(dir_.filePath(QStringLiteral("capture.wav")));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    // parec cannot rewrite the header's length when it is stopped: fix the
    // RIFF and data sizes so the decoder reads every sample.
    if (bytes.size() > 44 && bytes.startsWith("RIFF")) {
        const int data = bytes.indexOf("data");
        if (data > 0) {
            const quint32 riff = static_cast<quint32>(bytes.size() - 8);
            const quint32 len = static_cast<quint32>(bytes.size() - data - 8);
            for (int i = 0; i < 4; ++i) {
                bytes[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xff);
                bytes[data + 4 + i] = static_cast<char>((len >> (8 * i)) & 0xff);
            }
        }
    }
    return DecodeWav(bytes);
}

double Rms(const Pcm& pcm, size_t begin, size_t end)
{
    end = std::min(end, pcm.samples.size());
    if (begin >= end)
        return 0;
    double sum = 0;
    for (size_t i = begin; i < end; ++i)
        sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
    return std::sqrt(sum / static_cast<double>(end - begin)) / 32768.0;
}

double ZeroCrossingFrequency(const Pcm& pcm, size_t begin, size_t end)
{
    end = std::min(end, pcm.samples.size());
    if (begin + 1 >= end)
        return 0;
    int crossings = 0;
    for (size_t i = begin + 1; i < end; ++i)
        if ((pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0))
            ++crossings;
    const double seconds = static_cast<double>(end - begin) / pcm.sampleRate / pcm.channels;
    return crossings / 2.0 / seconds;
}

std::vector<double> FrequencyTrack(const Pcm& pcm, double windowSeconds, double floor)
{
    std::vector<double> track;
    const size_t window = static_cast<size_t>(windowSeconds * pcm.sampleRate) * pcm.channels;
    for (size_t b = 0; b + window <= pcm.samples.size(); b += window)
        track.push_back(Rms(pcm, b, b + window) > floor ? ZeroCrossingFrequency(pcm, b, b + window) : 0.0);
    return track;
}

ToneHeard HeardNear(const std::vector<double>& track, double hz)
{
    // Stretches of windows near the tone, bridging gaps of up to three
    // windows; the stretch holding the most such windows is the tone. A lone
    // window elsewhere (the edge of another tone can read as this one) does
    // not move its ends.
    constexpr int kLongestGap = 3;
    ToneHeard best, stretch;
    for (int i = 0; i < static_cast<int>(track.size()); ++i) {
        if (std::abs(track[i] - hz) >= hz * 0.05)
            continue;
        if (stretch.windows > 0 && i - stretch.last - 1 > kLongestGap)
            stretch = {};
        if (stretch.windows == 0)
            stretch.first = i;
        stretch.last = i;
        ++stretch.windows;
        if (stretch.windows > best.windows)
            best = stretch;
    }
    return best;
}

} // namespace lexaroo::fakes
