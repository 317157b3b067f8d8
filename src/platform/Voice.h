#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

namespace lexaroo {

// One computer voice on offer: the name kept in the options file, and the
// name a parent is shown.
struct VoiceChoice {
    QString name;
    QString friendlyName;
};

// The computer voice: says one word into a WAV image, the same kind of image
// the sound device plays, levelled to the loudness of the effects.
class Voice {
public:
    virtual ~Voice() = default;
    // The voices this machine offers, the best understood first.
    virtual std::vector<VoiceChoice> Voices() const = 0;
    // The word said by the named voice (an unknown name gives the first
    // voice). Empty when nothing can be said: the caller falls back to
    // silence, as for a word without a recording.
    virtual QByteArray Say(const QString& word, const QString& voiceName) = 0;
};

} // namespace lexaroo
