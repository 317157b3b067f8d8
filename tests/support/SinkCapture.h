#pragma once
#include "EndToEnd.h"
#include "WavCodec.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <vector>

namespace lexaroo::fakes {

// True when OpenAL Soft can open the default output device.
bool DefaultOutputOpens();

// Records what reaches the private server's null sink ("out.monitor") with
// parec, for as long as the object is capturing.
class SinkCapture {
public:
    SinkCapture();
    ~SinkCapture();
    bool Start();
    // Stops recording and returns what was heard (mono, 16-bit).
    std::optional<Pcm> Stop();

private:
    QTemporaryDir dir_;
    QProcess parec_;
};

// Measurements over a stretch of samples.
double Rms(const Pcm& pcm, size_t begin, size_t end);
// Frequency from zero crossings (good enough for pure tones).
double ZeroCrossingFrequency(const Pcm& pcm, size_t begin, size_t end);

// Windows of `windowSeconds` over the whole capture: the dominant frequency
// of each window whose RMS is above `floor`, or 0 for quiet windows.
std::vector<double> FrequencyTrack(const Pcm& pcm, double windowSeconds, double floor);

// Where a tone was heard in a track: the first and last windows within 5 %
// of `hz` of the stretch where it sounds, and how many windows of it were.
// Gaps of a window or three are bridged, so a check stays steady when the
// capture falls behind under load and drops windows out of a tone.
struct ToneHeard {
    int first = -1;
    int last = -1;
    int windows = 0;
};
ToneHeard HeardNear(const std::vector<double>& track, double hz);

} // namespace lexaroo::fakes
